// The line scanner end to end: which pieces a converted line yields.  Every
// piece has an output line of its own, so the pieces are read back from
// standard output: a syllable line "spelling\t: ..." stands as <spelling>,
// a nath-marked jamo line as it is written (<*k>), any other line as the
// piece itself.
#include <string>
#include <vector>

#include "e2ecase.h"

namespace {

using Pieces = std::vector<std::string>;

// Reads the pieces of the converted lines in out; a converted line ends
// with two empty lines, which stand as "|".
Pieces piecesof(const std::string& out) {
    Pieces pieces;
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t nl = out.find('\n', at);
        if (nl == std::string::npos) nl = out.size();
        std::string line = out.substr(at, nl - at);
        at = nl + 1;
        if (line.empty()) {
            pieces.push_back("|");
            at += 1;  // the second empty line
            continue;
        }
        std::size_t field = line.find("\t: ");
        if (field != std::string::npos && line[0] >= 'a' && line[0] <= 'z') {
            std::string spelling = line.substr(0, field);
            spelling.erase(spelling.find_last_not_of(' ') + 1);
            pieces.push_back("<" + spelling + ">");
        } else {
            pieces.push_back(line);
        }
    }
    return pieces;
}

struct ScanCase {
    std::vector<std::string> args;
    std::string in;
    Pieces pieces;
};

void expectpieces(const std::vector<ScanCase>& cases) {
    for (const auto& c : cases) {
        RunResult r = runtarvik(c.args, c.in);
        EXPECT_EQ(r.status, 0) << c.in;
        EXPECT_EQ(piecesof(r.out), c.pieces) << c.in;
    }
}

TEST(E2eScanner, PiecesUnderDefaultSettings) {
    expectpieces({
        {{}, "an-nyeong kka *k x\n", {"<an>", "<nyeong>", " ", "<kka>", " ", "<*k>", " ", "x", "|"}},
        {{}, "annyeong\n", {"<an>", "<nyeong>", "|"}},
        {{}, "hangeul\n", {"<han>", "<keul>", "|"}},
        {{}, "an--nyeong\n", {"<an>", "-", "<nyeong>", "|"}},
        {{}, "-an\n", {"-", "<an>", "|"}},
        {{}, "*k-a\n", {"<*k>", "<a>", "|"}},
        {{}, "HanGeulHAN\n", {"<han>", "<keul>", "HAN", "|"}},
        {{}, "ABC\n", {"ABC", "|"}},
        {{}, "AE\n", {"<a>", "<e>", "|"}},
        {{}, "xyzKim\n", {"xyzKim", "|"}},
        {{}, "xhan\n", {"xhan", "|"}},
        {{}, "hangeulx\n", {"hangeulx", "|"}},
        {{}, "hangeul-x\n", {"<han>", "<keul>", "x", "|"}},
        {{}, "kim@\n", {"<kim>", "@", "|"}},
        {{}, "ka@\n", {"ka", "@", "|"}},
        {{}, "[hangeul] hangeul\n", {"h", "a", "n", "g", "e", "u", "l", " ", "<han>", "<keul>", "|"}},
        {{}, "<ks:b0a1>an\n", {"<ks:b0a1>", "<an>", "|"}},
        {{}, "<ks:zz>\n", {"<", "ks", ":", "zz", ">", "|"}},
        {{}, "\x82\xA0" "an\n", {"\x82\xA0", "<an>", "|"}},
        {{}, "x\x80" "a\n", {"x", "\x80" "a", "|"}},
        {{}, "\n", {"|"}},
        {{}, "a1\t\n", {"<a>", "1", "\t", "|"}},
        // a nath-marked jamo ends where its spelling ends
        {{}, "*kim\n", {"<*k>", "<im>", "|"}},
    });
}

TEST(E2eScanner, RecognitionRegionsSpanLines) {
    expectpieces({
        {{}, "hangeul]x[an\nan\n]an\n",
         {"<han>", "<keul>", "]", "x", "a", "n", "|", "a", "n", "|", "<an>", "|"}},
        // an unconverted line switches nothing
        {{"-notra"}, "an [x\n//trans\nan\n", {"an [x", "<an>", "|"}},
        {{}, "//outzv\nan\n//inzv\nan\n", {"a", "n", "|", "<an>", "|"}},
        // Shift-JIS characters and KS codes pass whole also where recognition is off
        {{}, "[\x88\x9F<ks:cafe>a\n", {"\x88\x9F", "<ks:cafe>", "a", "|"}},
    });
}

TEST(E2eScanner, KsCodeAsFormattedInputReadsIt) {
    expectpieces({
        // white space before each number is skipped, the closing '>' is not looked at
        {{}, "<ks: b0 a1>\n", {"<ks: b0 a", "1", ">", "|"}},
        {{}, "<ks:b0a1b2>\n", {"<ks:b0a1b", "2", ">", "|"}},
        {{}, "<ks:b>\n", {"<", "ks", ":", "b", ">", "|"}},
        {{}, "<ks:b0a1\n", {"<ks:b0a1", "|"}},
        {{}, "<Ks:b0a1>\n", {"<", "Ks", ":", "b", "0", "<a>", "1", ">", "|"}},
    });
}

TEST(E2eScanner, BytesNearTheLineEnd) {
    expectpieces({
        {{}, "a\x82\n", {"<a>", "\x82", "|"}},
        {{}, "<ks:b0a1", {"<ks:b0a1", "|"}},
    });
}

TEST(E2eScanner, SettingsThatChangeRecognition) {
    expectpieces({
        {{"-capoff"}, "AE\nHANGEUL\n", {"<ae>", "|", "<han>", "<keul>", "|"}},
        {{"-delim"}, "an nyeong\n", {"<an>", "<nyeong>", "|"}},
        {{}, "//delim=;\nan;nyeong an-nyeong\n", {"<an>", "<nyeong>", " ", "<an>", "-", "<nyeong>", "|"}},
        {{}, "//nath=!\n!k *k\n", {"<!k>", " ", "*", "k", "|"}},
        {{"-seox"}, "sta\n", {"<sta>", "|"}},
        {{}, "sta\n", {"sta", "|"}},
        // a new zvoff/zvon pair
        {{}, "//zvoff=<<\n//zvon=>>\nan<<an>>an[an\n",
         {"<an>", "a", "n", "<an>", "[", "<an>", "|"}},
    });
}

TEST(E2eScanner, EmptySwitchStrings) {
    // zvoff empty: recognition is off at once, so nothing is converted
    expectpieces({
        {{}, "//zvoff\nan ka\n", {"a", "n", " ", "k", "a", "|"}},
        {{}, "//zvoff\nan]ka\n", {"a", "n", "k", "a", "|"}},
    });
    // both empty: recognition flips at most once at a position, the scan
    // ends, and every byte of the line comes out exactly once.  The trace
    // shows every piece in order; with the markers taken out it is the line
    // itself, since these syllables are spelled as written.
    const std::string line = "hanakim sarang xyz 123 mal\n";
    RunResult r = runtarvik({"-silent", "-debug2"}, "//zvoff\n//zvon\n" + line + line);
    EXPECT_EQ(r.status, 0);
    std::string text;
    for (char c : r.err)
        if (c != '<' && c != '>' && c != '#') text += c;
    EXPECT_EQ(text, line + line);
    EXPECT_NE(r.err.find('<'), std::string::npos);  // recognition is on at some positions
}

}  // namespace
