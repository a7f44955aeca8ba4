// The syllable parser: syllables, standalone jamo, the boundary test and the
// debug5 trace.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ground/settings.h"
#include "parsing.h"
#include "roman/parser.h"

namespace {

// Gives each test default settings and a freshly begun line, so that neither changed settings nor
// remembered trials carry over from the test before it.
class SyllableParser : public testing::Test {
protected:
    void SetUp() override {
        Settings = SettingsRecord{};
        newline();
    }
};

// The positional constants below depend on the order of these fields. The first three are copied
// into Settings, while mustinitial is passed to parsed as an argument.
struct Options {
    Flag seox = 0;
    Flag capon = 1;
    char delim = '-';
    int mustinitial = 0;
};

// A row without options gets the defaults. consumed counts characters of text, not of result, so
// "weon" gives "won" with 4 consumed, and it goes unchecked where result is nullptr.
struct SyllableCase {
    const char* text;
    const char* result;  // nullptr: no syllable
    int consumed;
    Options options = {};
};

constexpr Options mustinitial{0, 1, '-', 1};
constexpr Options capoff{0, 0, '-', 0};
constexpr Options seox{1, 1, '-', 0};
constexpr Options delimk{0, 1, 'k', 0};

// Parses the whole text but expects only its first syllable. The settings are stored before
// newline(), because remembered trials hold only for the settings under which the line was begun.
void expectsyllable(const SyllableCase& c) {
    Settings.seox = c.options.seox;
    Settings.capon = c.options.capon;
    Settings.delim = c.options.delim;
    newline();
    // -1 is no valid output, so a value that parsed leaves unset fails the checks below.
    std::int16_t consumed = -1, vowelseen = -1;
    const char* s = parsed(c.text, static_cast<std::int16_t>(std::strlen(c.text)), consumed, vowelseen,
                               c.options.mustinitial);
    SCOPED_TRACE(std::string("\"") + c.text + "\" seox " + std::to_string(c.options.seox) + " capon " +
                 std::to_string(c.options.capon) + " delim '" + c.options.delim + "' mustinitial " +
                 std::to_string(c.options.mustinitial));
    if (!c.result) {
        EXPECT_EQ(s, nullptr) << s;
        return;
    }
    // A failed assertion leaves only this helper, before the null pointer is compared as a string;
    // the caller's loop goes on to its next row.
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, c.result);
    EXPECT_EQ(consumed, c.consumed);
    EXPECT_EQ(vowelseen, 1);
}

// A consonant goes to the next syllable where the rest can then be parsed: "dalgi" stops at "tal"
// because "gi" follows, while "dalk" keeps both consonants. Under capon only the first letter of a
// spelling may be a capital, so "Kka" parses and "KKa" does not, and "aE" ends before the capital.
TEST_F(SyllableParser, DefaultSettings) {
    const SyllableCase cases[] = {
        {"annyeong", "an", 2}, {"an-nyeong", "an", 2}, {"nyeong", "nyeong", 6}, {"hangeul", "han", 3},
        {"geul", "keul", 4},   {"kkachi", "kka", 3},   {"dalk", "talk", 4},     {"dalgi", "tal", 3},
        {"weon", "won", 4},    {"gim", "kim", 3},      {"seoul", "seo", 3},     {"Ae", "ae", 2},
        {"aE", "a", 1},        {"HanGeul", "han", 3},  {"HANGEUL", nullptr, 0}, {"KKa", nullptr, 0},
        {"hanx", nullptr, 0},  {"kans", nullptr, 0},   {"kim@", "kim", 3},      {"ka@", nullptr, 0},
        {"x", nullptr, 0},     {"@", nullptr, 0},      {"ng", nullptr, 0},
        // what follows the first syllable
        {"ul", "ul", 2}, {"nyeong-x", "nyeong", 6}, {"hana", "ha", 2}, {"hanak", "ha", 2}, {"nak", "nak", 3},
        {"Kka", "kka", 3}, {"", nullptr, 0}, {"-an", nullptr, 0}, {"a\xb0", "a", 1}, {"kim-", "kim", 3},
    };
    for (const SyllableCase& c : cases) expectsyllable(c);
}

// mustinitial refuses a syllable that begins with its vowel, such as "eul". A delimiter letter can
// still be an initial: with delim 'k', "kan" parses whole.
TEST_F(SyllableParser, MustinitialCaponAndSeox) {
    const SyllableCase cases[] = {
        {"eul", nullptr, 0, mustinitial}, {"keul", "keul", 4, mustinitial}, {"annyeong", nullptr, 0, mustinitial},
        {"HANGEUL", "han", 3, capoff},    {"GEUL", "keul", 4, capoff},      {"AE", "ae", 2, capoff},
        {"KKa", "kka", 3, capoff},        {"sta", "sta", 3, seox},          {"sta", nullptr, 0},
        {"kans", "kans", 4, seox},        {"ka@", "ka", 2, seox},           {"@", "@", 1, seox},
        {"@ika", "@i", 2, seox},          {"akan", "a", 1, delimk},         {"kan", "kan", 3, delimk},
    };
    for (const SyllableCase& c : cases) expectsyllable(c);
}

// Alternative spellings are handed on in their canonical form.
TEST_F(SyllableParser, AlternativeSpellings) {
    // The consumed counts belong to the typed form: "hwoe" uses up 4 characters for the three of
    // "hoe". The extension tables can also lengthen a match: "yoe" gives "yo" and leaves the "e",
    // but under seox all three letters become "yoi".
    const SyllableCase cases[] = {
        {"ga", "ka", 2},       {"hwoe", "hoe", 4},   {"gweon", "kwon", 5}, {"yi", "wi", 2},
        {"dark", "talk", 4},   {"dalg", "talk", 4},  {"darg", "talk", 4},  {"lar", "ral", 3},
        {"bab", "pap", 3},     {"za", nullptr, 0},   {"za", "za", 2, seox}, {"kaz", nullptr, 0},
        {"kaz", "kaz", 3, seox}, {"yoe", "yo", 2},  {"yoe", "yoi", 3, seox},
    };
    for (const SyllableCase& c : cases) expectsyllable(c);
}

// consumed includes the leading marker, so "*kim" gives "k" with 2 consumed.
struct NathCase {
    const char* text;
    const char* result;
    int consumed;
    Flag seox = 0;
};

// The longest spelling wins, as "*ngng" gives "00" and not "ng", and no boundary is needed after
// it. Rows with an underscore need seox: "*k_" gives "k_" with it and plain "k" without.
TEST_F(SyllableParser, StandaloneJamo) {
    const NathCase cases[] = {
        {"*kim", "k", 2},    {"*ngng", "00", 5}, {"*00", "00", 3}, {"*0", "0", 2},  {"*ng", "ng", 3},
        {"*K", "k", 2},      {"*x", nullptr, 0}, {"k", nullptr, 0}, {"*", nullptr, 0}, {"*z", "z", 2},
        {"*_ps", nullptr, 0}, {"*_ps", "_ps", 4, 1}, {"*ps", "ps", 3, 1}, {"*k_", "k_", 3, 1},
        {"*k_", "k", 2},
    };
    for (const NathCase& c : cases) {
        Settings.seox = c.seox;
        std::int16_t consumed = -1, vowelseen = -1;
        const char* s = nathparsed(c.text, consumed, vowelseen);
        SCOPED_TRACE(std::string(c.text) + (c.seox ? " (seox)" : ""));
        // Checked before the result, since vowelseen must be set to 0 even where nathparsed
        // returns nullptr.
        EXPECT_EQ(vowelseen, 0);
        if (!c.result) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s, c.result);
        EXPECT_EQ(consumed, c.consumed);
    }
    // The marker is whatever Settings.nath holds, so after this change '*' no longer introduces a
    // standalone jamo.
    Settings.nath = '+';
    std::int16_t consumed, vowelseen;
    EXPECT_EQ(nathparsed("*k", consumed, vowelseen), nullptr);
    EXPECT_STREQ(nathparsed("+k", consumed, vowelseen), "k");
}

// capon makes a capital a boundary and atsign stops '@' from being one; both are arguments here,
// not read from Settings. The delimiter is compared with its case: 'k' makes "k" a boundary but
// not "K".
TEST_F(SyllableParser, Boundaries) {
    struct Case {
        const char* p;
        int capon, atsign, expected;
        char delim = '-';
    };
    const Case cases[] = {
        {"a", 1, 1, 0},  {"A", 1, 1, 1},  {"A", 0, 1, 0},    {"@", 1, 1, 0},  {"@", 1, 0, 1},
        {"", 0, 0, 1},   {" ", 0, 0, 1},  {"9", 0, 0, 1},    {"-", 0, 0, 1},  {"\xe0", 0, 0, 1},
        {"k", 0, 0, 1, 'k'}, {"K", 0, 0, 0, 'k'}, {"K", 0, 0, 1, 'K'}, {"a", 0, 0, 0, ' '},
    };
    for (const Case& c : cases) {
        Settings.delim = c.delim;
        EXPECT_EQ(isboundary(c.p, c.capon, c.atsign), c.expected)
            << "\"" << c.p << "\" capon " << c.capon << " atsign " << c.atsign << " delim '" << c.delim << "'";
    }
}

// Each attempt logs the text still ahead of it. After "a" the rest "nnyeong" fails, and after "an"
// the rest "nyeong" is tried, which in turn tries "ng" after "nyeo" and "g" after "nyeon" before
// "ng" is taken as its final.
TEST_F(SyllableParser, TracesEveryAttemptInOrder) {
    Settings.debug5 = 1;
    std::int16_t consumed, vowelseen;
    testing::internal::CaptureStderr();
    const char* s = parsed("annyeong", 8, consumed, vowelseen, 0);
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(s, "an");
    EXPECT_EQ(trace,
              "zvsyllable(\"annyeong\")zvsyllable(\"nnyeong\")zvsyllable(\"nyeong\")"
              "zvsyllable(\"ng\")zvsyllable(\"g\")");

    // Reading the first capture ended it, so a second one is needed to show that nathparsed traces
    // nothing.
    testing::internal::CaptureStderr();
    nathparsed("*k", consumed, vowelseen);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The parser's one buffer holds the longest spelling, 8 characters, and
// every result; a syllable whose final is followed by a syllable that a
// trial parsed is still the caller's syllable.
// A syllable's number is that of the modern Hangul syllable it spells, its
// offset from U+AC00; none for one with extension jamo or for other text.
TEST_F(SyllableParser, NumbersTheModernSyllables) {
    // The number is (initial * 21 + vowel) * 28 + final, counted from 0. For "han" that is (18 *
    // 21 + 0) * 28 + 4 = 10588, or 0x295C; "hih" gives the highest, 11171.
    const struct {
        const char* text;
        int number;
        Flag seox = 0;
    } cases[] = {
        {"ka", 0x0000},          // 가
        {"han", 0x295C},         // 한
        {"an-nyeong", 0x1948},   // 안
        {"kkak", 0x024D},        // 깍
        {"pwaelk", 0x1135},      // 봵
        {"hih", 0x2BA3},         // 힣
        {"ilk", 0x1B7D},         // 읽
        {"Weon", 0x1AD0},        // 원
        {"han", 0x295C, 1},      // the same rows under seox
        {"sta", -1, 1},          // an extension initial
        {"kans", -1, 1},         // an extension final
        {"@", -1, 1},            // an extension vowel
    };
    for (const auto& c : cases) {
        Settings.seox = c.seox;
        newline();
        std::int16_t consumed, vowelseen;
        const char* s = parsed(c.text, static_cast<std::int16_t>(std::strlen(c.text)), consumed, vowelseen, 0);
        ASSERT_NE(s, nullptr) << c.text;
        EXPECT_EQ(parsednumber(s), c.number) << c.text;
        // Equal text at another address has no number: parsednumber must be given the pointer that
        // parsed returned.
        const std::string copy = s;
        EXPECT_EQ(parsednumber(copy.c_str()), -1) << c.text;
    }
}

// The parser remembers its trials per line: a line read into the same
// buffer, of the same length, is a line of its own once it is begun.
TEST_F(SyllableParser, ANewLineInTheSameBufferIsParsedAnew) {
    char line[] = "kakkakka";
    // Parses from offset p to the end of the 8 characters and copies the result at once, because
    // the next parse overwrites the parser's buffer.
    const auto at = [&](int p) {
        std::int16_t consumed, vowelseen;
        const char* s = parsed(line + p, static_cast<std::int16_t>(8 - p), consumed, vowelseen, 0);
        return s ? std::string(s) + "/" + std::to_string(consumed) : std::string("none");
    };
    newline();
    EXPECT_EQ(at(0), "ka/2");
    EXPECT_EQ(at(2), "kka/3");
    // Copying 8 bytes keeps the terminating null. Address and length stay the same, so only
    // newline() tells the parser that the trials from "kakkakka" are out of date.
    std::memcpy(line, "kaksakka", 8);
    newline();
    EXPECT_EQ(at(0), "kak/3");
    EXPECT_EQ(at(2), "none");
    EXPECT_EQ(at(3), "sa/2");
    // The same line begun under other settings is parsed anew too.
    Settings.delim = 'k';
    newline();
    // The second 'k' is now a boundary, so the syllable ends at "ka" instead of taking it as the
    // final.
    EXPECT_EQ(at(0), "ka/2");
    EXPECT_EQ(at(3), "sa/2");
    Settings.delim = 's';
    newline();
    EXPECT_EQ(at(0), "kak/3");
}

// "kkwaelth" fills the longest spelling: 2 characters of initial, 3 of vowel and 3 of final.
TEST_F(SyllableParser, ResultsInTheParsersBuffer) {
    std::int16_t consumed, vowelseen;
    const char* s = parsed("kkwaelth", 8, consumed, vowelseen, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "kkwaelth");
    EXPECT_EQ(consumed, 8);
    // The same pointer comes back, so s now reads as the new result and the earlier one is gone.
    // The "r" becomes the final "l", and the trial of "thi" after it must leave "chyael" intact.
    EXPECT_EQ(parsed("chyaerthi", 9, consumed, vowelseen, 0), s);
    EXPECT_STREQ(s, "chyael");
    EXPECT_EQ(consumed, 6);
}

}  // namespace
