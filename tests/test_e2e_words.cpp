// -words end to end: word lines from the Hanja dictionary after the line of
// a key's last syllable, in Shift-JIS and in UTF-8, from the system
// dictionary and from a small one of the test's own; bad dictionaries.
#include <pty.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2ecase.h"
#include "iconvtext.h"
#include "modernsyllables.h"

namespace {

// Syllable lines as the listing writes them, in UTF-8.
const std::string HAN = "han \t: 寒恨悍旱汗漢澣瀚罕翰閑閒限韓\n";
const std::string KUK = "kuk \t: 國局菊鞠鞫麴\n";
const std::string AN = "an  \t: 安岸按晏案眼雁鞍顔鮟\n";
const std::string NYEONG = "nyeong\t: 寧寗\n";
const std::string END = "\n\n";

// The listing of han and kuk in Shift-JIS: 麴 has no JIS character and is
// written 麹, its newer form, in both.
const std::string HANSJIS = sjis("han \t: 寒恨悍旱汗漢澣瀚罕翰閑") + "nq" + sjis("限韓\n");
const std::string KUKSJIS = sjis("kuk \t: 國局菊鞠鞫麹\n");

TEST(E2eWords, AcceptanceExamples) {
    expectruns({
        {{"-words", "-utf8", "han-kuk"}, "", HAN + KUK + "han-kuk\t: 寒國 寒菊 韓國 汗國 限局\n" + END},
        {{"-words", "-utf8", "an-nyeong"}, "", AN + NYEONG + "an-nyeong\t: 安寧\n" + END},
        // the longest key wins over 대한, and the word line follows the
        // line of its last syllable
        {{"-words", "-utf8"}, "tae-han-min-kuk\n",
         "tae \t: 代垈坮大對岱帶待戴擡玳臺袋貸隊黛\n" + HAN + "min \t: 岷悶愍憫敏旻旼民泯玟珉緡閔\n" + KUK +
             "tae-han-min-kuk\t: 大韓民國\n" + END},
        {{"-words", "han-kuk"}, "", HANSJIS + KUKSJIS + sjis("han-kuk\t: 寒國 寒菊 韓國 汗國 限局\n") + END},
        {{"-words", "-jnew", "han-kuk"}, "",
         HANSJIS + sjis("kuk \t: 国局菊鞠鞫麹\n") +
             sjis("han-kuk\t: 寒国 寒菊 韓国 汗国 限局\n") + END},
    });
}

TEST(E2eWords, RunsAreSyllablesWithOnlyDroppedDelimitersBetween) {
    const std::string word = "han-kuk\t: 寒國 寒菊 韓國 汗國 限局\n";
    expectruns({
        // without the delimiter the run is the same
        {{"-words", "-utf8", "hankuk"}, "", HAN + KUK + word + END},
        // a blank, a mark or a nath-marked jamo between two syllables
        // makes two runs of one
        {{"-words", "-utf8", "han kuk"}, "", HAN + " \n" + KUK + END},
        {{"-words", "-utf8"}, "han.kuk\n", HAN + ".\n" + KUK + END},
        {{"-words", "-utf8"}, "han*n-kuk\n", HAN + "<*n>\n" + KUK + END},
        // each run of a line on its own, and every line anew
        {{"-words", "-utf8"}, "han-kuk an-nyeong\nhan\nkuk\n",
         HAN + KUK + word + " \n" + AN + NYEONG + "an-nyeong\t: 安寧\n" + END + HAN + END + KUK + END},
        // under another delimiter
        {{"-words", "-utf8", "-delim=_"}, "han_kuk\n", HAN + KUK + word + END},
    });
}

TEST(E2eWords, NothingChangesWhereNoWordIs) {
    // -silent writes nothing; -hangul writes its text alone; an unconverted
    // line passes unchanged; the trace under debug2 is that of the listing.
    expectruns({
        {{"-words", "-silent", "han-kuk"}, "", ""},
        {{"-words", "-hangul", "han-kuk"}, "", "한국\n"},
        {{"-words", "-notra"}, "han-kuk\n", "han-kuk\n"},
        {{"-words", "-utf8", "-debug2", "han-kuk"}, "", HAN + KUK + "han-kuk\t: 寒國 寒菊 韓國 汗國 限局\n" + END,
         "<han><kuk>\n"},
        // as an option line it names no option, and is dropped
        {{"-utf8"}, "//words\nhan-kuk\n", HAN + KUK + END},
    });
}

// A dictionary of the test's own, in a temporary file.
struct Dictionary {
    std::string path;
    explicit Dictionary(const std::string& text) {
        char name[] = "/tmp/tarvik-words-XXXXXX";
        int fd = mkstemp(name);
        path = name;
        if (fd >= 0) {
            (void)!write(fd, text.data(), text.size());
            close(fd);
        }
    }
    ~Dictionary() { unlink(path.c_str()); }
    std::string option() const { return "-words=" + path; }
};

TEST(E2eWords, OwnDictionary) {
    // 가나다라's word is not Hanja alone,
    // so it is no key; 㐀 is no KS C 5601 Hanja; 寗 has no JIS character.
    Dictionary d(
        "# a comment\n"
        "가나:家那:\n"
        "가나:加羅:a comment: with colons\n"
        "가나:家那:the same word again\n"
        "가나다:伽那多:\n"
        "가나다라:가나다羅:\n"
        "나다:㐀多:\n"
        "다라:寗羅:\n"
        "다라:多羅:\n"
        "뻁가:加可:\n");
    const std::string KA = "ka  \t: ", NA = "na  \t: ", TA = "ta  \t: ", RA = "ra  \t: ";
    auto listing = [](std::vector<std::string> args, const std::string& in) {
        return runtarvik(args, in).out;
    };
    const std::string ka = listing({"-utf8"}, "ka"), na = listing({"-utf8"}, "na"), ta = listing({"-utf8"}, "ta"),
                      ra = listing({"-utf8"}, "ra");
    auto line = [](const std::string& listing) { return listing.substr(0, listing.size() - 2); };
    expectruns({
        {{d.option(), "-utf8", "ka-na"}, "", line(ka) + line(na) + "ka-na\t: 家那 加羅\n" + END},
        // a syllable of the longest spelling, eight letters
        {{d.option(), "-utf8", "ppyaelth-ka"}, "",
         line(listing({"-utf8"}, "ppyaelth")) + line(ka) + "ppyaelth-ka\t: 加可\n" + END},
        // the longest key that counts, then on after it
        {{d.option(), "-utf8", "ka-na-ta-ra"}, "",
         line(ka) + line(na) + line(ta) + "ka-na-ta\t: 伽那多\n" + line(ra) + END},
        // a key whose words Shift-JIS cannot write takes its syllables all
        // the same, so 다라 is not tried in na-ta-ra in either mode
        {{d.option(), "-utf8", "na-ta-ra"}, "", line(na) + line(ta) + "na-ta\t: 㐀多\n" + line(ra) + END},
        {{d.option(), "na-ta-ra"}, "", listing({}, "na-ta-ra")},
        // a Hanja without a JIS character as the candidate lists write it
        {{d.option(), "ta-ra"}, "", line(listing({}, "ta")) + line(listing({}, "ra")) +
                                        sjis("ta-ra\t: ") + "nq" + sjis("羅 多羅\n") + END},
        {{d.option(), "-dump", "ta-ra"}, "", line(listing({"-dump"}, "ta")) + line(listing({"-dump"}, "ra")) +
                                                 sjis("ta-ra\t: ") + "<ks:d2bc>" + sjis("羅 多羅\n") + END},
        // -dump set by an option line from the next line on
        {{d.option()}, "ta-ra\n//dump\nta-ra\n",
         line(listing({}, "ta")) + line(listing({}, "ra")) + sjis("ta-ra\t: ") + "nq" + sjis("羅 多羅\n") + END +
             line(listing({"-dump"}, "ta")) + line(listing({"-dump"}, "ra")) + sjis("ta-ra\t: ") + "<ks:d2bc>" +
             sjis("羅 多羅\n") + END},
    });
}

TEST(E2eWords, SmallDictionaries) {
    // One key alone; a key longer than the run with a shorter one that
    // begins it; an unsorted file; comments, blank lines and CR LF ends; a
    // key of more syllables than are looked up.
    Dictionary one("한국:韓國:\n"), longer("한국어사전:韓國語辭典:\n한국:韓國:\n"),
        unsorted("한국어:韓國語:\n가나:家那:\n한국:韓國:\n가나:加羅:\n"),
        comments("# words\n\n한국:韓國:\r\n#한국:漢局:\n\n  \n가나:家那\n");
    std::string a25;
    for (int k = 0; k < 25; ++k) a25 += "가";
    Dictionary many(a25 + ":" + std::string("家") + ":\n" + a25.substr(0, 24 * 3) + ":加:\n");
    auto listing = [](const std::string& text) { return runtarvik({"-utf8"}, text).out; };
    auto line = [](const std::string& listing) { return listing.substr(0, listing.size() - 2); };
    const std::string KA = line(listing("ka")), NA = line(listing("na")), EO = line(listing("eo"));
    std::string ka25, ka25lines;
    for (int k = 0; k < 25; ++k) ka25 += k ? "-ka" : "ka", ka25lines += KA;
    expectruns({
        {{one.option(), "-utf8", "han-kuk"}, "", HAN + KUK + "han-kuk\t: 韓國\n" + END},
        {{one.option(), "-utf8", "kuk-han"}, "", KUK + HAN + END},
        {{longer.option(), "-utf8", "han-kuk-eo"}, "", HAN + KUK + "han-kuk\t: 韓國\n" + EO + END},
        {{unsorted.option(), "-utf8", "ka-na han-kuk-eo han-kuk"}, "",
         KA + NA + "ka-na\t: 家那 加羅\n" + " \n" + HAN + KUK + EO + "han-kuk-eo\t: 韓國語\n" + " \n" + HAN + KUK +
             "han-kuk\t: 韓國\n" + END},
        // the CR is no part of the word; a line without a colon after its
        // word counts as well
        {{comments.option(), "-utf8", "han-kuk ka-na"}, "",
         HAN + KUK + "han-kuk\t: 韓國\n" + " \n" + KA + NA + "ka-na\t: 家那\n" + END},
        // 24 syllables are looked up, no more
        {{many.option(), "-utf8", ka25}, "", ka25lines.substr(0, ka25lines.size() - KA.size()) +
                                                 ka25.substr(0, ka25.size() - 3) + "\t: 加\n" + KA + END},
    });
}

TEST(E2eWords, SeveralDictionariesInTheOrderGiven) {
    Dictionary a("한국:韓國:\n"), b("한국:漢局:\n한국:韓國:\n"), own("한국:漢局:\n민국:民國:\n");
    expectruns({
        {{a.option(), b.option(), "-utf8", "han-kuk"}, "", HAN + KUK + "han-kuk\t: 韓國 漢局\n" + END},
        {{b.option(), a.option(), "-utf8", "han-kuk"}, "", HAN + KUK + "han-kuk\t: 漢局 韓國\n" + END},
        // the system dictionary where -words stands
        {{"-words", own.option(), "-utf8", "han-kuk"}, "",
         HAN + KUK + "han-kuk\t: 寒國 寒菊 韓國 汗國 限局 漢局\n" + END},
        {{own.option(), "-words", "-utf8", "han-kuk"}, "",
         HAN + KUK + "han-kuk\t: 漢局 寒國 寒菊 韓國 汗國 限局\n" + END},
        // a key of one file alone, and one named twice is read once
        {{"-words", own.option(), own.option(), "-utf8", "min-kuk"}, "",
         "min \t: 岷悶愍憫敏旻旼民泯玟珉緡閔\n" + KUK + "min-kuk\t: 民國\n" + END},
        // a bad file among good ones
        {{a.option(), "-words=/nonexistent/b.txt", "han-kuk"}, "",
         "", "cannot read the dictionary \"/nonexistent/b.txt\": No such file or directory\n", 1},
    });
}

TEST(E2eWords, BadDictionariesAreFatalBeforeAnyOutput) {
    Dictionary empty(""), comments("# only\n# comments\n\n"), nocolon("가나\n");
    const std::string dir = "/tmp";
    expectruns({
        {{"-words=/nonexistent/hanja.txt", "han-kuk"}, "",
         "", "cannot read the dictionary \"/nonexistent/hanja.txt\": No such file or directory\n", 1},
        {{"-words=" + dir}, "han-kuk\n", "", "cannot read the dictionary \"/tmp\": it is a directory\n", 1},
        {{empty.option()}, "han-kuk\n", "", "the dictionary \"" + empty.path + "\" holds no entry\n", 1},
        {{comments.option()}, "han-kuk\n", "", "the dictionary \"" + comments.path + "\" holds no entry\n", 1},
        {{nocolon.option()}, "han-kuk\n", "", "the dictionary \"" + nocolon.path + "\" holds no entry\n", 1},
        {{"-words="}, "han-kuk\n", "", "cannot read the dictionary \"\": No such file or directory\n", 1},
        // not under -hangul, where it is never read
        {{"-words=/nonexistent/hanja.txt", "-hangul", "han-kuk"}, "", "한국\n"},
        {{"-wordsx"}, "", "", "unknown or illegal option \"wordsx\"\n", 1},
    });
    // A file of more than 4 GiB, which an entry's offset could not reach,
    // is refused before a byte of it is read: here one with no data.
    Dictionary huge("");
    ASSERT_EQ(truncate(huge.path.c_str(), (off_t{1} << 32) + 10), 0);
    expectruns({
        {{huge.option(), "han-kuk"}, "", "", "the dictionary \"" + huge.path + "\" is too large\n", 1},
    });
}

// The code points of a UTF-8 text, or nothing when it is ill-formed.
std::vector<char32_t> codepoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return {};
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// The dictionary as this test reads its lines: "key:word:comment", lines
// beginning with '#' are comments.  Kept: entries whose key is modern
// Hangul syllables and whose word is CJK ideographs (unified, their
// extensions, compatibility), each word once per key, in the file's order.
struct OwnReading {
    std::map<std::string, std::vector<std::string>> words;
    std::size_t longest = 0;  // syllables of the longest key
};

OwnReading readdictionary(const char* path) {
    OwnReading d;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::size_t second = line.find(':', colon + 1);
        const std::string key = line.substr(0, colon);
        const std::string word = line.substr(colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1);
        const std::vector<char32_t> k = codepoints(key), w = codepoints(word);
        bool counts = !k.empty() && !w.empty();
        for (char32_t c : k) counts = counts && c >= 0xAC00 && c <= 0xD7A3;
        for (char32_t c : w)
            counts = counts && ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
                                (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF));
        if (!counts) continue;
        std::vector<std::string>& list = d.words[key];
        bool earlier = false;
        for (const std::string& e : list) earlier = earlier || e == word;
        if (!earlier) list.push_back(word);
        d.longest = std::max(d.longest, k.size());
    }
    return d;
}

// One output line of a listing of syllables: a syllable's, a word line
// (its spelling field joined with '-'), or any other piece's.
struct Item {
    enum { SYLLABLE, WORD, OTHER } kind;
    std::string spelling;  // of a syllable, or the spellings of a word
    std::string line;      // the whole output line
};

// The listing of every input line, cut at the two empty lines that end it.
std::vector<std::vector<Item>> listings(const std::string& out) {
    std::vector<std::vector<Item>> all(1);
    std::istringstream in(out);
    std::string line;
    int empty = 0;
    while (std::getline(in, line)) {
        if (line.empty()) {
            if (++empty == 2) {
                all.emplace_back();
                empty = 0;
            }
            continue;
        }
        const std::size_t field = line.find("\t: ");
        std::string spelling = field == std::string::npos ? "" : line.substr(0, field);
        while (!spelling.empty() && spelling.back() == ' ') spelling.pop_back();
        const bool named = !spelling.empty() && spelling.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos;
        all.back().push_back({!named ? Item::OTHER : spelling.find('-') != std::string::npos ? Item::WORD : Item::SYLLABLE,
                              spelling, line});
    }
    all.pop_back();
    return all;
}

// The listing with word lines where the rule puts them: in every run of
// syllables, from its first on, the longest sequence of two or more whose
// Hangul is a key takes its syllables and is followed by its word line.
std::vector<Item> withwords(const std::vector<Item>& listing, const OwnReading& d,
                            const std::map<std::string, char32_t>& syllable) {
    std::vector<Item> out;
    std::vector<Item> run;
    auto endrun = [&]() {
        std::size_t i = 0;
        while (i < run.size()) {
            std::size_t taken = 0;
            for (std::size_t n = std::min(d.longest, run.size() - i); n >= 2 && !taken; --n) {
                std::string key, spellings;
                for (std::size_t k = i; k < i + n; ++k) {
                    auto found = syllable.find(run[k].spelling);
                    key += found == syllable.end() ? "?" : utf8of(found->second);
                    spellings += (k > i ? "-" : "") + run[k].spelling;
                }
                auto entry = d.words.find(key);
                if (entry == d.words.end()) continue;
                taken = n;
                for (std::size_t k = i; k < i + n; ++k) out.push_back(run[k]);
                std::string line = spellings;
                while (line.size() < 4) line += ' ';
                line += "\t: ";
                for (std::size_t w = 0; w < entry->second.size(); ++w) line += (w ? " " : "") + entry->second[w];
                out.push_back({Item::WORD, spellings, line});
            }
            if (!taken) out.push_back(run[i]);
            i += taken ? taken : 1;
        }
        run.clear();
    };
    for (const Item& item : listing) {
        if (item.kind == Item::SYLLABLE) {
            run.push_back(item);
        } else {
            endrun();
            out.push_back(item);
        }
    }
    endrun();
    return out;
}

TEST(E2eWords, WordLinesAreThoseTheDictionaryFileGives) {
    const OwnReading d = readdictionary(TARVIK_HANJA_DICTIONARY);
    ASSERT_GT(d.words.size(), 100000u);
    ASSERT_LE(d.longest, 24u);  // the bound of the sequences tried
    std::map<std::string, char32_t> syllable;
    const std::vector<std::string> spellings = modernspellings();
    for (std::size_t i = 0; i < spellings.size(); ++i) syllable[spellings[i]] = static_cast<char32_t>(0xAC00 + i);

    // Real words, every 61st key of two or more syllables, romanized and run
    // together six to a line: with a delimiter after every syllable, and
    // with none, where the parse may cut them otherwise.
    std::string delimited, joined;
    int taken = 0, inline_ = 0;
    std::size_t seen = 0;
    for (const auto& [key, words] : d.words) {
        const std::vector<char32_t> k = codepoints(key);
        if (k.size() < 2 || seen++ % 61 != 0) continue;
        for (char32_t c : k) {
            if (!delimited.empty() && delimited.back() != '\n') delimited += '-';
            delimited += spellings[c - 0xAC00];
            joined += spellings[c - 0xAC00];
        }
        ++taken;
        if (++inline_ == 6) {
            delimited += '\n';
            joined += '\n';
            inline_ = 0;
        }
    }
    ASSERT_GT(taken, 2000);
    for (const std::string& text : {delimited, joined}) {
        const RunResult plain = runtarvik({"-utf8"}, text);
        const RunResult words = runtarvik({"-utf8", "-words"}, text);
        ASSERT_EQ(words.status, 0);
        const auto before = listings(plain.out), after = listings(words.out);
        ASSERT_EQ(before.size(), after.size());
        std::size_t lines = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const std::vector<Item> expected = withwords(before[i], d, syllable);
            ASSERT_EQ(expected.size(), after[i].size()) << "input line " << i + 1;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                ASSERT_EQ(expected[k].line, after[i][k].line) << "input line " << i + 1;
                lines += expected[k].kind == Item::WORD;
            }
        }
        EXPECT_GT(lines, static_cast<std::size_t>(taken) / 2);
        // Shift-JIS: the same sequences, each line present where a word of
        // it has KS C 5601 codes for all its characters.
        const auto sjislistings = listings(runtarvik({"-words"}, text).out);
        ASSERT_EQ(sjislistings.size(), after.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            std::vector<std::string> wanted, got;
            for (const Item& item : after[i]) {
                if (item.kind != Item::WORD) continue;
                const auto& list = d.words.at([&] {
                    std::string key;
                    for (std::size_t at = 0, next; at <= item.spelling.size(); at = next + 1) {
                        next = item.spelling.find('-', at);
                        if (next == std::string::npos) next = item.spelling.size();
                        key += utf8of(syllable.at(item.spelling.substr(at, next - at)));
                    }
                    return key;
                }());
                bool writable = false;
                for (const std::string& w : list) writable = writable || converted("EUC-KR", "UTF-8", w) != "<iconv failed>";
                if (writable) wanted.push_back(item.spelling);
            }
            for (const Item& item : sjislistings[i])
                if (item.kind == Item::WORD) got.push_back(item.spelling);
            ASSERT_EQ(wanted, got) << "input line " << i + 1;
        }
    }
}

// Standard output and standard error of a run on one terminal, as the
// user sees them there, the terminal's CR LF line ends included.
std::string onterminal(const std::vector<std::string>& args) {
    int master;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(TARVIK_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TARVIK_BINARY, argv.data());
        _exit(127);
    }
    std::string seen;
    char buf[4096];
    for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) seen.append(buf, static_cast<std::size_t>(n));
    close(master);
    waitpid(pid, nullptr, 0);
    return seen;
}

// The text without its word lines: lines that begin with spellings joined
// with '-' and the field's tab.
std::string withoutwordlines(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        const std::size_t field = line.find("\t: ");
        const std::string head = field == std::string::npos ? "" : line.substr(0, field);
        const bool word = head.find('-') != std::string::npos &&
                          head.find_first_not_of("abcdefghijklmnopqrstuvwxyz- ") == std::string::npos;
        if (!word) out += line;
        at = end;
    }
    return out;
}

TEST(E2eWords, TracesKeepTheirPlaceBetweenTheOutputLines) {
    // Runs with words and runs without, capitals, a jamo, a switch string.
    const std::string text =
        "Dae-han-min-kuk-eun min-ju-kong-hwa-kuk-i-ta hankukeo annyeonghaseyo HanGeul KOREA *k kka [han-kuk] "
        "an-nyeong-hi ka-se-yo i-i-i-i-i";
    for (std::vector<std::string> trace : {std::vector<std::string>{"-debug2"}, {"-debug5"}, {"-debug2", "-debug5"},
                                           {"-debug5", "-seox"}, {"-debug5", "-capoff"}}) {
        std::vector<std::string> plain = trace, words = trace;
        plain.push_back(text);
        words.push_back("-words");
        words.push_back(text);
        const RunResult a = runtarvik(plain, ""), b = runtarvik(words, "");
        EXPECT_EQ(a.err, b.err) << trace[0];
        EXPECT_EQ(a.out, withoutwordlines(b.out)) << trace[0];
        EXPECT_NE(a.out, b.out) << trace[0];
        // on a terminal, where both streams meet in the order of the writes
        const std::string together = onterminal(plain), withwords = onterminal(words);
        EXPECT_EQ(together, withoutwordlines(withwords)) << trace[0];
        EXPECT_NE(together, withwords) << trace[0];
    }
}

}  // namespace
