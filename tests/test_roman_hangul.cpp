// The Hangul of syllables and of standalone jamo, as the parser gives them
// for their spellings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ground/settings.h"
#include "modernsyllables.h"
#include "parsing.h"

namespace {

// The Hangul of the syllable that the whole spelling parses to, with the
// extension tables where seox is set; "" where it parses to none.
std::string hangul(const char* spelling, bool seox = false) {
    Settings.seox = seox;
    newline();
    std::int16_t consumed, vowelseen;
    const std::int16_t length = static_cast<std::int16_t>(std::strlen(spelling));
    const bool whole = parsed(spelling, length, consumed, vowelseen, 0) && consumed == length;
    Settings.seox = 0;
    if (!whole) return "";
    char out[HANGULSIZE];
    const int n = keyhangul(static_cast<unsigned>(parsing::lastkey), out);
    EXPECT_EQ(n, static_cast<int>(std::string(out).size())) << spelling;
    return out;
}

std::string nath(const char* spelling) {
    Settings.seox = 1;
    std::int16_t consumed, vowelseen;
    const std::string text = std::string("*") + spelling;
    parseprepare();
    const int jamo = nathsyllable(text.c_str(), consumed);
    Settings.seox = 0;
    if (jamo < 0 || consumed != static_cast<int>(text.size())) return "";
    char out[HANGULSIZE];
    const int n = nathhangul(static_cast<unsigned>(jamo), out);
    EXPECT_EQ(n, static_cast<int>(std::string(out).size())) << spelling;
    (void)vowelseen;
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
    for (const Case& c : cases) EXPECT_EQ(hangul(c.spelling, true), c.hangul) << c.spelling;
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
