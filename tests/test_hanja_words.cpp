// The index of the word dictionary in-process: the walk one syllable at a
// time, the longest key that begins a run, and the words of the key found.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ground/settings.h"
#include "hanja/words.h"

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

struct Words : testing::Test {
    std::string path;
    void load(const std::string& text) {
        if (!path.empty()) unlink(path.c_str());
        char name[] = "/tmp/tarvik-words-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        path = name;
        ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(fd);
        const char* files[] = {path.c_str()};
        wordsload(files, 1);
    }
    void SetUp() override {
        Settings = SettingsRecord{};
        Settings.utf8 = 1;
        // out of order, a key of one syllable, keys that share a beginning,
        // and an entry whose word is no Hanja (not a key)
        load("한국어:韓國語:\n한:韓:\n가나다라:가나다羅:\n한국:韓國:\n한국:漢局:\n가나:家那:\n");
    }
    void TearDown() override { unlink(path.c_str()); }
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

// Files that the load reads in one pass: keys checked only past what they
// share with the key before, the order found in the same pass, a long list
// of words checked for repeats.
TEST_F(Words, KeysAreCheckedPastWhatTheyShareWithTheOneBefore) {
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

// A file whose end leaves too little of its last page to read keys eight
// bytes at a time is read rather than mapped; its words are the same.
TEST_F(Words, FilesEndingNearAPageEndAreReadWhole) {
    const std::string entries = "한국어:韓國語:\n한국:韓國:\n";
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t size : {page, page - 3, page + 1, 2 * page - 8}) {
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
