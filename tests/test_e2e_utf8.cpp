// -utf8 end to end: candidate lists in UTF-8 (the input read as UTF-8 is in
// test_e2e_hangul.cpp).
#include <cstdint>
#include <string>

#include "e2ecase.h"
#include "hanja/reading.h"
#include "hanjarun.h"
#include "iconvtext.h"

namespace {

std::string fromeuckr(const std::string& ks) { return converted("UTF-8", "EUC-KR", ks); }

std::string field(const char* spelling) {
    std::string f = spelling;
    while (f.size() < 4) f += ' ';
    return f + "\t: ";
}

TEST(E2eUtf8, CandidatesOnly) {
    expectruns({
        {{"-utf8", "an-nyeong"}, "", "an  \t: 安岸按晏案眼雁鞍顔鮟\nnyeong\t: 寧寗\n\n\n"},
        {{"-utf8", "-dump"}, "kak kka *k\n",
         "kak \t: 刻却各恪慤殼珏脚覺角閣\n \nkka \t: hanja eops-eum\n \n<*k>\n\n\n"},
        // an unconverted line and plain pieces pass unchanged
        {{"-utf8", "-notra"}, "an \x88\x9F\n", "an \x88\x9F\n"},
        {{"-utf8"}, "\xE4\xBA\x9E\n", "\xE4\xBA\x9E\n\n\n"},
        // as an option line it names no option
        {{}, "//utf8\nan\n", "an  \t: " + sjis("安岸按晏案眼雁鞍顔鮟") + "\n\n\n"},
        {{"-utf8x"}, "", "", "unknown or illegal option \"utf8x\"\n", 1},
    });
}

TEST(E2eUtf8, EveryReadingIsTheEucKrDecodingOfItsRun) {
    std::string in, expected;
    for (int i = 0; i < READINGS; ++i) {
        in += std::string(ReadingIndex[i].reading) + "\n";
        expected += field(ReadingIndex[i].reading) + fromeuckr(ksrun(i)) + "\n\n\n";
    }
    for (const char* dump : {"-jold", "-dump"}) {
        RunResult r = runtarvik({"-utf8", dump}, in);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, expected) << dump;
    }
}

}  // namespace
