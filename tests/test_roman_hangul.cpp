// The Hangul of syllable spellings and of standalone jamo.
#include <gtest/gtest.h>

#include <string>

#include "modernsyllables.h"
#include "roman/jamo.h"

namespace {

std::string hangul(const char* spelling) {
    char out[HANGULSIZE];
    const int n = syllablehangul(spelling, out);
    EXPECT_EQ(n, static_cast<int>(std::string(out).size())) << spelling;
    return out;
}

std::string nath(const char* spelling) {
    char out[HANGULSIZE];
    const int n = nathhangul(spelling, out);
    EXPECT_EQ(n, static_cast<int>(std::string(out).size())) << spelling;
    return out;
}

TEST(SyllableHangul, EveryModernSyllableBySpelling) {
    const std::vector<std::string> spellings = modernspellings();
    ASSERT_EQ(spellings.size(), 11172u);
    for (char32_t i = 0; i < spellings.size(); ++i)
        ASSERT_EQ(hangul(spellings[i].c_str()), utf8of(0xAC00 + i)) << spellings[i];
}

TEST(SyllableHangul, ExtensionJamoAsConjoiningJamo) {
    struct Case {
        const char* spelling;
        std::string hangul;
    } cases[] = {
        {"zangs", "\u1140\u1161\u11F1"},  // pansios, a, yesieung-sios
        {"@", "\u110B\u119E"},            // no initial: ieung, then arae-a
        {"k@i", "\u1100\u11A1"},
        {"gnyoi", "\u114C\u1188"},
        {"styuins", "\u112F\u1194\u11C7"},
        {"kaz", "\u1100\u1161\u11EB"},  // a modern initial and vowel with an extension final
    };
    for (const Case& c : cases) EXPECT_EQ(hangul(c.spelling), c.hangul) << c.spelling;
}

TEST(SyllableHangul, NoneWhereNoRowsSpellIt) {
    for (const char* spelling : {"", "x", "kkk", "ng", "kar", "aaa", "k", "kaaaak", "kanx"})
        EXPECT_EQ(hangul(spelling), "") << spelling;
}

TEST(NathHangul, CompatibilityJamoOfStandaloneRows) {
    struct Case {
        const char* spelling;
        std::string jamo;
    } cases[] = {
        {"k", "ㄱ"},  {"rk", "\u313A"}, {"00", "ㆀ"}, {"ng", "ㅇ"}, {"0", "ㅇ"},  {"mng", "ㅱ"},
        {"@i", "ㆎ"}, {"@", "ㆍ"},       {"eui", "ㅢ"}, {"q", "ㆆ"}, {"hh", "ㆅ"}, {"yoyae", "ㆈ"},
        {"_ps", ""},  {"s_", ""},        {"x", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(nath(c.spelling), c.jamo) << c.spelling;
}

}  // namespace
