// The ways through the program agree: on random text with every kind of
// piece, the listing (and the Hangul text) under the parser's trace
// (-debug5), which cuts every syllable by its traced parse, and under the
// piece trace (-debug2), which cuts the line piece by piece, is the plain
// one's, byte for byte, under the settings that shape a cut.
#include <random>
#include <string>
#include <vector>

#include "e2ecase.h"

namespace {

std::string randomtext(std::mt19937& random, int lines) {
    static const char* const pieces[] = {
        "a",  "kka", "an",       "ng",        "-",       "-",      "@",      "A",     "KA",       "HanGeul",
        "*k", "*ng", "<ks:b0a1>", "<ks: b 0>", "x",       " ",      "\t",     "\x82\xa0", "\xe9",  "'",
        "]",  "[",   "annyeong", "Dae-han",   "min-kuk", "seoul",  "kkakka", "yo",    "\xed\x95\x9c", "aaaaaaaaaaaa-a"};
    std::string text;
    for (int l = 0; l < lines; ++l) {
        const int n = std::uniform_int_distribution<int>(0, 24)(random);
        for (int i = 0; i < n; ++i) {
            const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(std::size(pieces)))(random);
            if (pick == static_cast<int>(std::size(pieces)))
                text += std::string(std::uniform_int_distribution<std::size_t>(5, 90)(random), 'a') + "kka";
            else
                text += pieces[pick];
        }
        text += l % 9 == 0 ? "\r\n" : "\n";
    }
    return text;
}

TEST(E2eTraces, TracedWaysWriteThePlainOutput) {
    const std::vector<std::vector<std::string>> settings = {
        {},          {"-capoff"}, {"-seox"},  {"-delim=n"}, {"-delim=@"}, {"-nath=#"},
        {"-utf8"},   {"-hangul"}, {"-words"}, {"-outzv"},   {"-zvoff="},  {"-seox", "-capoff", "-hangul"},
    };
    std::mt19937 random(5);
    for (const auto& args : settings) {
        const std::string text = randomtext(random, 150);
        const RunResult plain = runtarvik(args, text);
        ASSERT_EQ(plain.status, 0);
        for (const char* trace : {"-debug5", "-debug2"}) {
            std::vector<std::string> traced = args;
            traced.push_back(trace);
            const RunResult r = runtarvik(traced, text);
            std::string what;
            for (const auto& a : traced) what += a + " ";
            EXPECT_EQ(r.status, 0) << what;
            EXPECT_TRUE(r.out == plain.out) << what << ": the output differs from the plain run's";
        }
    }
}

}  // namespace
