// -words end to end: word lines from the Hanja dictionary after the line of
// a key's last syllable, in Shift-JIS and in UTF-8, from the system
// dictionary and from a small one of the test's own; bad dictionaries.
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2ecase.h"
#include "iconvtext.h"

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
    // Sorted as LC_ALL=C sort sorts it.  가나다라's word is not Hanja alone,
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
        "다라:多羅:\n");
    const std::string KA = "ka  \t: ", NA = "na  \t: ", TA = "ta  \t: ", RA = "ra  \t: ";
    auto listing = [](std::vector<std::string> args, const std::string& in) {
        return runtarvik(args, in).out;
    };
    const std::string ka = listing({"-utf8"}, "ka"), na = listing({"-utf8"}, "na"), ta = listing({"-utf8"}, "ta"),
                      ra = listing({"-utf8"}, "ra");
    auto line = [](const std::string& listing) { return listing.substr(0, listing.size() - 2); };
    expectruns({
        {{d.option(), "-utf8", "ka-na"}, "", line(ka) + line(na) + "ka-na\t: 家那 加羅\n" + END},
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
}

}  // namespace
