// UTF-8 input under -utf8 and -hangul, and the Hangul text that -hangul
// writes, end to end.
#include <random>
#include <string>
#include <vector>

#include "e2ecase.h"
#include "iconvtext.h"
#include "modernsyllables.h"

namespace {

// Whether text is well-formed UTF-8, decoded code point by code point.
bool wellformed(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + k]);
            if ((t >> 6) != 2) return false;
            cp = cp << 6 | (t & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

TEST(E2eHangul, Utf8InputIsCutByCharacter) {
    const std::string seoul = "서울 seo-ul\n";
    RunResult r = runtarvik({"-utf8"}, seoul);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, 17), "서\n울\n \nseo \t: ");
    EXPECT_TRUE(wellformed(r.out));
    EXPECT_EQ(converted("UTF-8", "UTF-8", r.out), r.out);

    // Ill-formed bytes are pieces of their own, each on its own line; a
    // well-formed sequence of any length is one piece.
    expectruns({
        {{"-utf8"}, "\xC2\xA9\xF0\x9F\x98\x80\n", "\xC2\xA9\n\xF0\x9F\x98\x80\n\n\n"},
        {{"-utf8"}, "\xC0\xAF\n", "\xC0\n\xAF\n\n\n"},                      // overlong
        {{"-utf8"}, "\xE0\x80\x80\n", "\xE0\n\x80\n\x80\n\n\n"},            // overlong
        {{"-utf8"}, "\xED\xA0\x80\n", "\xED\n\xA0\n\x80\n\n\n"},            // surrogate
        {{"-utf8"}, "\xF4\x90\x80\x80\n", "\xF4\n\x90\n\x80\n\x80\n\n\n"},  // above U+10FFFF
        {{"-utf8"}, "\xF5\xFF\n", "\xF5\n\xFF\n\n\n"},
        {{"-utf8"}, "\xE3\x80" "x\n", "\xE3\n\x80\nx\n\n\n"},  // cut short
        {{"-utf8"}, "\xEC\x84", "\xEC\n\x84\n\n\n"},                        // cut by the end of input
        // without -utf8 the same bytes are cut as Shift-JIS
        {{}, "\xEC\x84\x9C\n", "\xEC\x84\n\x9C\n\n\n"},
    });
}

TEST(E2eHangul, LinesAsHangulText) {
    expectruns({
        {{"-hangul", "An-nyeong ha-se-yo, Seo-ul!"}, "", "안녕 하세요, 서울!\n"},
        {{"-hangul"}, "an-nyeong\nhangeul\nSeo-ul\n<ks:b0a1>\n", "안녕\n한글\n서울\n가\n"},
        {{"-hangul"}, "annyeong an--nyeong -an\n", "안녕 안-녕 -안\n"},
        {{"-hangul"}, "서울 seo-ul \xFF\n\n", "서울 서울 \xFF\n\n"},
        {{"-hangul"}, "an\r\nhan\r\n", "안\n한\n"},
        // KS codes: the four-digit form becomes its character where it has one
        {{"-hangul"}, "<ks:B0A1><ks:c8fe><ks:cfd0><ks:a4a1>\n", "가힝國ㄱ\n"},
        // none in KS C 5601, a code of no row, the blank that the scan
        // also accepts, and nine bytes that are not the form
        {{"-hangul"}, "<ks:a2e8> <ks:0000> <ks: b0a1> <ks:b0a1b2>\n", "<ks:a2e8> <ks:0000> <ks: b0a1> <ks:b0a1b2>\n"},
        // standalone jamo, with and without a compatibility jamo
        {{"-hangul"}, "*k *rk-*ngng *x\n", "ㄱ ㄺㆀ *x\n"},
        {{"-hangul", "-seox", "-nath=#"}, "#_ps #@ zangs\n", "<#_ps> ㆍ \u1140\u1161\u11F1\n"},
        // pieces that are no syllables, and recognition regions
        {{"-hangul"}, "xyz HAN HanGeul kim@ 1988\n", "xyz HAN 한글 김@ 1988\n"},
        {{"-hangul"}, "[an] an\nan\n", "an 안\n안\n"},
        {{"-hangul", "-zvoff=<<", "-zvon=>>"}, "an<<an>>an\n", "안an안\n"},
        {{"-hangul", "-delim"}, "an nyeong\n", "안녕\n"},
        {{"-hangul", "-capoff"}, "HANGEUL\n", "한글\n"},
        // lines that are not converted are written as they are
        {{"-hangul", "-notra"}, "an-nyeong\n", "an-nyeong\n"},
        {{"-hangul"}, "//optthru\nan\n//jnew\n", "//optthru\n안\n//jnew\n"},
        {{"-hangul"}, "//hangul\nan\n", "안\n"},  // as an option line it names no option
        {{"-hangul", "-silent"}, "an-nyeong\n", ""},
        {{"-hangul"}, "", ""},
        {{"-hangulx"}, "", "", "unknown or illegal option \"hangulx\"\n", 1},
    });
}

TEST(E2eHangul, TracesAreThoseOfTheListing) {
    const std::string in = "an-nyeong *k <ks:b0a1> x\xE3\x80\x80 kkeui\n";
    for (const char* debug : {"-debug2", "-debug5", "-debug1"}) {
        RunResult listing = runtarvik({"-utf8", debug}, in);
        RunResult hangul = runtarvik({"-hangul", debug}, in);
        EXPECT_EQ(hangul.err, listing.err) << debug;
        EXPECT_EQ(hangul.out, "안녕 ㄱ 가 x\xE3\x80\x80 끠\n") << debug;
    }
}

TEST(E2eHangul, EveryModernSyllableAloneOnALine) {
    const std::vector<std::string> spellings = modernspellings();
    std::string in, expected;
    for (char32_t i = 0; i < spellings.size(); ++i) {
        in += spellings[i] + "\n";
        expected += utf8of(0xAC00 + i) + "\n";
    }
    RunResult r = runtarvik({"-hangul"}, in);
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.out.size(), expected.size());
    // the first line that differs, rather than the whole text
    std::size_t line = 0, at = 0;
    while (at < r.out.size() && r.out.compare(at, 4, expected, at, 4) == 0) at += 4, ++line;
    EXPECT_EQ(line, spellings.size()) << spellings[line];
}

// Random lines of pieces whose output is known without the parser: noise
// that holds no letter and none of the characters that begin a syllable, a
// jamo, a KS code, a delimiter or a switch string (well-formed UTF-8 of
// every length, ill-formed bytes, digits and marks), runs of letters that
// begin no syllable, and syllables, jamo and KS codes with their Hangul.
struct Mixed {
    std::string in, hangul;
};

Mixed mixedline(std::mt19937& random, bool wellformedonly) {
    static const std::vector<std::string> spellings = modernspellings();
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    static const char marks[] = " !\"#$%&'()+,./0123456789:;=>?@\\^_`{|}~";
    static const char32_t characters[] = {0xE9, 0x3B1, 0x416, 0x3042, 0x4E2D, 0xAC00, 0xD55C, 0xFF21, 0x1F600, 0x10FFFF};
    static const char* const illformed[] = {"\x80", "\xBF", "\xC0\xAF", "\xC1", "\xE0\x80\x80", "\xED\xA0\x80",
                                            "\xF4\x90\x80\x80", "\xF5", "\xFF", "\xE3\x80", "\xF0\x9F\x98"};
    static const char* const letters[] = {"x", "xyz", "Xan", "qwerty", "vkim", "fHan", "XYZ", "HANX"};
    struct Known {
        const char* in;
        const char* hangul;
    };
    static const Known known[] = {{"*k", "ㄱ"}, {"*rk", "ㄺ"}, {"*_ps", "*_ps"}, {"<ks:b0a1>", "가"},
                                  {"<ks:a2e8>", "<ks:a2e8>"}, {"<ks:CFD0>", "國"}};
    Mixed m;
    const int pieces = 1 + static_cast<int>(pick(12));
    for (int i = 0; i < pieces; ++i) {
        // noise first, so that whatever comes next begins at a boundary
        for (int k = 1 + static_cast<int>(pick(3)); k > 0; --k) {
            std::string noise;
            switch (pick(wellformedonly ? 2 : 3)) {
                case 0: noise = std::string(1, marks[pick(sizeof marks - 1)]); break;
                case 1: noise = utf8of(characters[pick(std::size(characters))]); break;
                default: noise = illformed[pick(std::size(illformed))]; break;
            }
            m.in += noise;
            m.hangul += noise;
        }
        switch (pick(4)) {
            case 0: {
                const std::string& s = spellings[pick(spellings.size())];
                const std::string& t = spellings[pick(spellings.size())];
                const bool two = pick(2);
                m.in += s + (two ? "-" + t : "");
                m.hangul += utf8of(0xAC00 + static_cast<char32_t>(&s - spellings.data()));
                if (two) m.hangul += utf8of(0xAC00 + static_cast<char32_t>(&t - spellings.data()));
                break;
            }
            case 1: {
                const char* l = letters[pick(std::size(letters))];
                m.in += l;
                m.hangul += l;
                break;
            }
            case 2: {
                const Known& k = known[pick(std::size(known))];
                m.in += k.in;
                m.hangul += k.hangul;
                break;
            }
            default: break;
        }
    }
    return m;
}

TEST(E2eHangul, EveryOtherByteReachesTheOutputInOrder) {
    std::mt19937 random(20261220);
    std::string in, expected;
    for (int line = 0; line < 400; ++line) {
        Mixed m = mixedline(random, false);
        in += m.in + "\n";
        expected += m.hangul + "\n";
    }
    RunResult r = runtarvik({"-hangul"}, in);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);
}

TEST(E2eHangul, WellFormedInputGivesWellFormedOutput) {
    std::mt19937 random(1);
    std::string in;
    for (int line = 0; line < 400; ++line) in += mixedline(random, true).in + "\n";
    ASSERT_TRUE(wellformed(in));
    for (std::vector<std::string> args :
         {std::vector<std::string>{"-utf8"}, {"-utf8", "-dump"}, {"-utf8", "-seox", "-capoff"}, {"-hangul"},
          {"-hangul", "-seox"}}) {
        RunResult r = runtarvik(args, in);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(wellformed(r.out)) << args[0];
        EXPECT_EQ(converted("UTF-8", "UTF-8", r.out), r.out) << args[0];
    }
}

}  // namespace
