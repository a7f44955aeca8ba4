// The index of the word dictionary in-process: the walk one syllable at a
// time, the longest key that begins a run, and the words of the key found.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ground/settings.h"
#include "hanja/words.h"
#include "owndictionary.h"

namespace {

// The syllable numbers of a text of modern Hangul syllables in UTF-8.
std::vector<std::uint16_t> numbers(const std::string& hangul) {
    std::vector<std::uint16_t> out;
    for (std::size_t i = 0; i + 2 < hangul.size(); i += 3) {
        const auto* h = reinterpret_cast<const unsigned char*>(hangul.data() + i);
        out.push_back(static_cast<std::uint16_t>(((h[0] & 0x0F) << 12 | (h[1] & 0x3F) << 6 | (h[2] & 0x3F)) - 0xAC00));
    }
    return out;
}

struct Words : testing::Test, OwnDictionary {
    void SetUp() override {
        Settings = SettingsRecord{};
        Settings.utf8 = 1;
        // out of order, a key of one syllable, keys that share a beginning,
        // and an entry whose word is no Hanja (not a key)
        load("한국어:韓國語:\n한:韓:\n가나다라:가나다羅:\n한국:韓國:\n한국:漢局:\n가나:家那:\n");
    }
    WordNode walk(const std::string& hangul) {
        WordNode node = WORDROOT;
        for (std::uint16_t s : numbers(hangul)) node = wordstep(node, s);
        return node;
    }
};

TEST_F(Words, StepsGoOnWhereAKeyDoes) {
    EXPECT_FALSE(wordiskey(WORDROOT));
    EXPECT_TRUE(wordiskey(walk("한")));  // one syllable is a key to the walk
    EXPECT_TRUE(wordiskey(walk("한국")));
    EXPECT_TRUE(wordiskey(walk("한국어")));
    // on the way to a key, but none itself
    EXPECT_GE(walk("가"), 0);
    EXPECT_FALSE(wordiskey(walk("가")));
    EXPECT_EQ(walk("가나다"), -1);  // its only key's word is no Hanja
    // where no key goes on
    EXPECT_EQ(walk("국"), -1);
    EXPECT_EQ(walk("한국어사"), -1);
    EXPECT_EQ(walk("가나다라"), -1);
    EXPECT_FALSE(wordiskey(-1));
    EXPECT_EQ(wordstep(-1, numbers("한")[0]), -1);
    EXPECT_EQ(wordstep(WORDROOT, 11172), -1);
    EXPECT_EQ(wordstep(WORDROOT, 0xFFFF), -1);
    // distinct keys are distinct nodes
    EXPECT_NE(walk("한국"), walk("한국어"));
    EXPECT_NE(walk("가나"), walk("한국"));
}

TEST_F(Words, BeginsIsForKeysOfTwoOrMore) {
    EXPECT_TRUE(wordbegins(numbers("한")[0]));
    EXPECT_TRUE(wordbegins(numbers("가")[0]));
    EXPECT_FALSE(wordbegins(numbers("국")[0]));  // within keys, never first
    EXPECT_FALSE(wordbegins(11172));
    EXPECT_FALSE(wordbegins(0xFFFF));
    load("한:韓:\n국:國:\n");  // keys of one alone
    EXPECT_FALSE(wordbegins(numbers("한")[0]));
    load("가나:x:\n가다:家x:\n한:韓:\n");  // lines of keys of two that do not count
    EXPECT_FALSE(wordbegins(numbers("가")[0]));
}

TEST_F(Words, MatchIsTheLongestKeyOfTwoOrMore) {
    struct Case {
        const char* hangul;
        int syllables;
        const char* words;
    } cases[] = {
        {"한국어가", 3, "韓國語"}, {"한국가나", 2, "韓國 漢局"}, {"가나다라", 2, "家那"},
        {"한가", 0, ""},           {"국한", 0, ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint16_t> s = numbers(c.hangul);
        EXPECT_EQ(wordmatch(s.data(), static_cast<int>(s.size())), c.syllables) << c.hangul;
        EXPECT_STREQ(wordlist(), c.words) << c.hangul;
    }
    // only the syllables given count
    const std::vector<std::uint16_t> s = numbers("한국어");
    EXPECT_EQ(wordmatch(s.data(), 2), 2);
}

TEST_F(Words, ShiftJisWordsAsCandidateListsWriteThem) {
    load("한국:韓國:\n한국:㐀國:\n한국:漢局:\n한국:寗:\n");
    Settings.utf8 = 0;
    wordsprepare();
    const std::vector<std::uint16_t> s = numbers("한국");
    ASSERT_EQ(wordmatch(s.data(), 2), 2);
    // 㐀 has no KS code and its word is left out; 寗 no JIS character
    EXPECT_EQ(std::string(wordlist()), "\x8a\xd8\x9a\xa0 \x8a\xbf\x8b\xc7 nq");
    Settings.dump = 1;
    wordsprepare();
    EXPECT_EQ(std::string(wordlist()), "\x8a\xd8\x9a\xa0 \x8a\xbf\x8b\xc7 <ks:d2bc>");
}

}  // namespace

namespace {

// Keys checked past the two syllables that the lines of their pair begin
// with, the order of a pair's lines, and a long list of words checked for
// repeats.
TEST_F(Words, KeysAreCheckedPastTheSyllablesOfTheirPair) {
    struct Case {
        const char* file;
        const char* hangul;
        int syllables;
        const char* words;
    } cases[] = {
        // a key that goes on from a good one into a byte that is no syllable
        {"한국:韓國:\n한국x:漢:\n한국어:韓國語:\n", "한국어", 3, "韓國語"},
        // parting in the middle of a syllable's bytes (국 and 굽), out of order
        {"한굽:漢:\n한국:韓國:\n한:韓:\n", "한국", 2, "韓國"},
        {"한굽:漢:\n한국:韓國:\n한:韓:\n", "한굽", 2, "漢"},
        // the same key after a longer one, the last line without its newline
        {"한국어:韓國語:\n한국:韓國:\n한국:漢局:", "한국", 2, "韓國 漢局"},
        // a CR before each newline
        {"한국:韓國:\r\n한국:漢局\r\n", "한국", 2, "韓國 漢局"},
    };
    for (const Case& c : cases) {
        load(c.file);
        const std::vector<std::uint16_t> s = numbers(c.hangul);
        EXPECT_EQ(wordmatch(s.data(), static_cast<int>(s.size())), c.syllables) << c.file;
        EXPECT_STREQ(wordlist(), c.words) << c.file;
    }
    load("한국:韓國:\n한국x:漢:\n");
    EXPECT_FALSE(wordiskey(wordstep(walk("한국"), numbers("어")[0])));
}

// Dictionaries as a user writes them: a pair's lines in any order or
// apart, pairs out of order, lines of no key among the others, and pairs
// and syllables none of whose lines counts.  A key's words, or that the
// syllables are on the way to keys ("" for words) or on none (nullptr),
// the same through a walk and through a lookup of the pair, whichever
// reads the pair's lines first, and the same when asked again.
TEST_F(Words, KeysAsTheLinesGiveThemInAnyOrder) {
    struct Case {
        const char* file;
        const char* hangul;
        const char* words;
    } cases[] = {
        {"가:家:\n한국어:韓國語:\n한국:韓國:\n한국:漢局:\n", "한국", "韓國 漢局"},
        {"가:家:\n한국어:韓國語:\n한국:韓國:\n한국:漢局:\n", "한국어", "韓國語"},
        {"가나:家那:\n가다:家多:\n가나:佳那:\n", "가나", "家那 佳那"},
        {"한국:韓國:\n가나:家那:\n", "가나", "家那"},
        {"가:家:\n가x:X:\n#가나:X:\n\n가나:家那:\n가\n가나다:家那多:\n", "가나다", "家那多"},
        {"가:家:\n가x:X:\n#가나:X:\n\n가나:家那:\n가\n가나다:家那多:\n", "가", "家"},
        {"가나\n가나:家那:\n", "가나", "家那"},  // an entry after a line of no colon
        {"가나:家那:\n#\n가\n가x\n가나:佳那:\n", "가나", "家那 佳那"},  // lines of no group within one
        {"가나:x:\n가나다:家那多x:\n한국:韓國:\n", "가나", nullptr},
        {"가나:x:\n가나다:家那多x:\n한국:韓國:\n", "가", nullptr},
        {"가나:x:\n가나다:家那多x:\n한국:韓國:\n", "한국", "韓國"},
        {"가:家:\n가나:x:\n", "가", "家"},
        {"가:家:\n가나:x:\n", "가나", nullptr},
        {"가:x:\n가나:家那:\n", "가", ""},
        {"가:x:\n가나:家那:\n", "가나", "家那"},
    };
    for (const Case& c : cases) {
        for (const bool pairsfirst : {false, true}) {
            load(c.file);
            const std::vector<std::uint16_t> s = numbers(c.hangul);
            WordNode pair = -2;
            const auto pairs = [&] {
                if (s.size() < 2) return;
                pair = wordpair(s[0], s[1], s.size() > 2 ? s[2] : -1);
            };
            if (pairsfirst) pairs();
            for (int round = 0; round < 2; ++round) {
                const WordNode node = walk(c.hangul);
                pairs();
                if (s.size() == 2) {
                    EXPECT_EQ(pair, node) << c.file << c.hangul;
                }
                if (!c.words) {
                    EXPECT_EQ(node, -1) << c.file << c.hangul;
                    continue;
                }
                ASSERT_GE(node, 0) << c.file << c.hangul;
                EXPECT_EQ(wordiskey(node), *c.words != 0) << c.file << c.hangul;
                EXPECT_EQ(std::string(wordsof(node)), c.words) << c.file << c.hangul;
            }
        }
    }
}

TEST_F(Words, ALongListKeepsEachWordOnceInItsOrder) {
    std::string file, expected;
    const char* hanja[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
                           "百", "千", "萬", "億", "兆", "京", "垓", "秭", "穰", "溝"};
    for (int round = 0; round < 3; ++round)
        for (const char* h : hanja) file += std::string("한국:") + h + "國:\n";
    for (const char* h : hanja) expected += (expected.empty() ? "" : " ") + std::string(h) + "國";
    load(file);
    const std::vector<std::uint16_t> s = numbers("한국");
    ASSERT_EQ(wordmatch(s.data(), 2), 2);
    EXPECT_EQ(std::string(wordlist()), expected);
}

}  // namespace

namespace {

// A file whose end leaves too little of its last page to read lines
// sixteen bytes at a time is read rather than mapped; its words are the
// same.
TEST_F(Words, FilesEndingNearAPageEndAreReadWhole) {
    const std::string entries = "한국어:韓國語:\n한국:韓國:\n";
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t size : {page, page - 3, page + 1, 2 * page - 8, 2 * page - 15, 2 * page - 16}) {
        std::string file = "#" + std::string(size - entries.size() - 2, 'x') + "\n" + entries;
        ASSERT_EQ(file.size(), size);
        load(file);
        const std::vector<std::uint16_t> s = numbers("한국어");
        EXPECT_EQ(wordmatch(s.data(), 3), 3) << size;
        EXPECT_STREQ(wordlist(), "韓國語") << size;
        EXPECT_EQ(wordmatch(s.data(), 2), 2) << size;
        EXPECT_STREQ(wordlist(), "韓國") << size;
    }
}

}  // namespace

namespace {

// The words of each key of a dictionary text as the rules give them: the
// file's order, each word once, an entry whose key is not syllables or
// whose word is not ideographs left out.
std::map<std::string, std::vector<std::string>> ownwords(const std::string& text) {
    std::map<std::string, std::vector<std::string>> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t colon = line.find(':');
        if (line.empty() || line[0] == '#' || colon == std::string::npos || colon == 0) continue;
        const std::string key = line.substr(0, colon), word = line.substr(colon + 1, line.find(':', colon + 1) - colon - 1);
        if (key.find('x') != std::string::npos || word.empty() || word.find('x') != std::string::npos) continue;
        std::vector<std::string>& list = words[key];
        if (std::find(list.begin(), list.end(), word) == list.end()) list.push_back(word);
    }
    return words;
}

// A dictionary of a few megabytes: keys of one to five syllables of a
// small set, so that they share beginnings, repeated words, and entries
// that do not count (a byte that is no syllable, a word that is no Hanja).
// Its keys in order or not.
std::string bigdictionary(bool sorted) {
    const char* syllables[] = {"가", "나", "다", "한", "국"};
    const char* hanja[] = {"家", "那", "多", "韓", "國", "x"};
    std::mt19937 random(1996);
    std::vector<std::string> lines;
    while (lines.size() < 180000) {
        std::string key, word;
        const int length = 1 + static_cast<int>(random() % 5);
        for (int k = 0; k < length; ++k) key += syllables[random() % 5];
        if (random() % 50 == 0) key += "x";
        for (int k = 0; k < length; ++k) word += hanja[random() % (random() % 40 == 0 ? 6 : 5)];
        lines.push_back(key + ":" + word + ":comment\n");
    }
    if (sorted) std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(0, a.find(':')) < b.substr(0, b.find(':'));
    });
    std::string text = "# a dictionary made for the test\n";
    for (const std::string& line : lines) text += line;
    return text;
}

TEST_F(Words, ALargeFileGivesEveryKeyItsWords) {
    for (const bool sorted : {true, false}) {
        const std::string text = bigdictionary(sorted);
        ASSERT_GT(text.size(), 3u << 20);
        load(text);
        const auto words = ownwords(text);
        std::size_t keys = 0;
        for (const auto& [key, list] : words) {
            std::string joined;
            for (const std::string& w : list) joined += (joined.empty() ? "" : " ") + w;
            const WordNode node = walk(key);
            ASSERT_TRUE(wordiskey(node)) << key;
            ASSERT_TRUE(wordsof(node) == joined) << key;
            ++keys;
        }
        // every sequence of up to four of the syllables: a key exactly
        // where the rules have one, a node where a key goes on
        const char* syllables[] = {"가", "나", "다", "한", "국"};
        for (int n = 0; n < 5 * 5 * 5 * 5; ++n) {
            std::string text4;
            for (int k = 0, m = n; k < 4; ++k, m /= 5) text4 += syllables[m % 5];
            for (std::size_t length = 3; length <= text4.size(); length += 3) {
                const std::string prefix = text4.substr(0, length);
                const auto after = words.lower_bound(prefix);
                const bool goeson = after != words.end() && after->first.compare(0, prefix.size(), prefix) == 0;
                EXPECT_EQ(wordiskey(walk(prefix)), words.count(prefix) == 1) << prefix;
                EXPECT_EQ(walk(prefix) >= 0, goeson) << prefix;
            }
        }
        EXPECT_GT(keys, 3000u);
    }
}

}  // namespace

namespace {

// Lines of keys that begin with the syllables first and go on, in order,
// about size bytes of them.
std::string sortedlines(const std::string& first, std::size_t size, unsigned seed) {
    const char* syllables[] = {"가", "나", "다", "한", "국"};
    const char* hanja[] = {"家", "那", "多", "韓", "國"};
    std::mt19937 random(seed);
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < size;) {
        std::string key = first, word;
        for (int k = 0, more = 1 + static_cast<int>(random() % 4); k < more; ++k) key += syllables[random() % 5];
        for (std::size_t k = 0; k < key.size() / 3; ++k) word += hanja[random() % 2];  // words repeat
        lines.push_back(key + ":" + word + ":\n");
        n += lines.back().size();
    }
    std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(0, a.find(':')) < b.substr(0, b.find(':'));
    });
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// A file in order but where its second half begins, whose keys come
// before the first half's: within the lines of one pair (가가), or with
// the pairs themselves out of order.  Sorted all the same.
TEST_F(Words, AFileInOrderButForOnePlaceIsSorted) {
    const char* halves[][2] = {{"가가나", "가가가"}, {"한국", "가나"}};
    for (const auto& half : halves) {
        const std::string text = "# halves\n" + sortedlines(half[0], 200000, 1) + sortedlines(half[1], 200000, 2);
        load(text);
        for (const auto& [key, list] : ownwords(text)) {
            std::string joined;
            for (const std::string& w : list) joined += (joined.empty() ? "" : " ") + w;
            ASSERT_TRUE(wordsof(walk(key)) == joined) << key;
        }
    }
}

}  // namespace

namespace {

// A file of a few megabytes whose lines are mostly blank or comments,
// hundreds of them together, many to each block of bytes that the load
// reads at a time: each entry in it is found.
TEST_F(Words, ManyShortLinesAroundTheEntries) {
    std::string text;
    std::map<std::string, std::vector<std::string>> words;
    const char* syllables[] = {"가", "나", "다", "한", "국"};
    const char* hanja[] = {"家", "那", "多", "韓", "國"};
    for (int n = 0; text.size() < (3u << 20); ++n) {
        text += std::string(static_cast<std::size_t>(n % 7) * 300, '\n') + "#\n#\n";
        const std::string key = std::string(syllables[n % 5]) + syllables[n / 5 % 5] + syllables[n / 25 % 5];
        const std::string word = std::string(hanja[n % 5]) + hanja[n / 5 % 5] + hanja[n / 25 % 5];
        text += key + ":" + word + ":\n";
        std::vector<std::string>& list = words[key];
        if (list.empty()) list.push_back(word);
    }
    load(text);
    for (const auto& [key, list] : words) ASSERT_TRUE(wordsof(walk(key)) == list[0]) << key;
}

}  // namespace

namespace {

// A pair looked up, its reads asked for ahead or not, gives the walk's
// first two steps, and after a load what the new index gives: a pair
// looked up under one dictionary is not taken for the next.
TEST_F(Words, PairsOfALineAreTheWalksFirstTwoSteps) {
    const std::vector<std::uint16_t> text = numbers("한국어가나한국");
    std::vector<int> syllables(text.begin(), text.end());
    syllables.push_back(-1);  // no syllable after the last pair
    const auto check = [&](const char* what) {
        std::vector<int> at(text.size() - 1);
        for (std::size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int>(i);
        for (int round = 0; round < 2; ++round) {  // the same again
            if (round == 1) wordpairsahead(syllables.data(), at.data(), static_cast<int>(at.size()));
            for (std::size_t i = 0; i + 1 < text.size(); ++i)
                ASSERT_EQ(wordpair(syllables[i], syllables[i + 1], syllables[i + 2]),
                          wordstep(wordstep(WORDROOT, text[i]), text[i + 1]))
                    << what << " at " << i;
        }
    };
    check("first dictionary");
    load("가나:家那:\n나한:那韓:\n어가:語家:\n");
    check("second dictionary");
    EXPECT_GE(wordstep(walk("나"), numbers("한")[0]), 0);
}

}  // namespace
