// The option language in-process: keymatch, the keyword table, character
// and string parameters, the command-line words and the consistency step.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.h"
#include "driver/options.h"
#include "ground/settings.h"
#include "ground/text.h"
#include "hanja/words.h"

namespace {

// setoption, argoption and checkcodes all work on the one global Settings, so each test starts
// from a default record whatever ran before it. SetUp runs once per test, not per table row: a
// test that loops over rows assigns a new record itself wherever a row must not see what the row
// before it set.
struct Fresh : testing::Test {
    void SetUp() override { Settings = SettingsRecord{}; }
};

// One call of keymatch: expected is the count of characters matched, which is the keyword's whole
// length or 0.
struct KeymatchCase {
    const char* keyword;
    const char* text;
    int keepcase;
    int expected;
};

// The keyword need only begin the text: "q" takes 1 character of "quick" and "capon" 5 of "capon
// please", but "capo" is too short for "capon" and gives 0. With keepcase the first letter still
// folds, so "kk" matches "Kka" but not "KKa", while "k" matches "KKa" because its only letter is
// the first. An empty keyword gives 0, the same as no match.
TEST(Keymatch, FoldsFirstLetterAlwaysAndTheRestOnlyWithoutKeepCase) {
    const KeymatchCase cases[] = {
        {"kw", "kw", 0, 2},           {"kw", "KW", 0, 2},         {"kw", "Kw", 0, 2},
        {"kw", "kW", 0, 2},           {"kw", "KW", 1, 0},         {"kw", "Kw", 1, 2},
        {"kw", "kW", 1, 0},           {"q", "quick", 0, 1},       {"an", "annotate", 0, 2},
        {"capon", "capon please", 0, 5}, {"capon", "capo", 0, 0}, {"kk", "Kka", 1, 2},
        {"kk", "KKa", 1, 0},          {"k", "KKa", 1, 1},         {"", "anything", 0, 0},
        {"ka", "", 0, 0},             {"a", "\xC1", 0, 0},        {"ka", "k", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keymatch(c.keyword, c.text, c.keepcase), c.expected)
            << c.keyword << " / " << c.text << " / " << c.keepcase;
}

// The two bytes differ by 0x20, as an ASCII capital and its small letter do, so folding by that
// bit alone would match them too.
TEST(Keymatch, NeverFoldsBytesAboveAscii) {
    // 0xC1 folded by a locale-aware tolower would become 0xE1.
    EXPECT_EQ(keymatch("\xE1", "\xC1", 0), 0);
}

// The pointer to member lets one table check different flags, and a keyword that sets several
// fields has a row for each, as seox and notra do.
TEST_F(Fresh, EveryKeywordSetsItsFields) {
    struct Case {
        const char* option;
        Flag SettingsRecord::*field;
        Flag value;
    };
    const Case cases[] = {
        {"kw", &SettingsRecord::kw, 1},          {"KW", &SettingsRecord::given_code, 1},
        {"jh", &SettingsRecord::jh, 1},          {"capoff", &SettingsRecord::capon, 0},
        {"capoff", &SettingsRecord::given_cap, 1}, {"jnew", &SettingsRecord::jnew, 1},
        {"dump", &SettingsRecord::dump, 1},      {"quick", &SettingsRecord::quiet, 1},
        {"vtrig", &SettingsRecord::vtrig, 1},    {"vvoice", &SettingsRecord::vvoice, 1},
        {"norm", &SettingsRecord::norm, 1},      {"seox", &SettingsRecord::seox, 1},
        {"seox", &SettingsRecord::given_seox, 1}, {"dosv", &SettingsRecord::dosv, 1},
        {"notra", &SettingsRecord::trans, 0},    {"notra", &SettingsRecord::trans2, 0},
        {"outzv", &SettingsRecord::inzv, 0},     {"an", &SettingsRecord::given_marker, 1},
    };
    for (const auto& c : cases) {
        Settings = SettingsRecord{};
        // The field starts at the opposite of the expected value, so a keyword that writes nothing
        // fails even where the default is already the value wanted.
        Settings.*c.field = !c.value;
        EXPECT_EQ(setoption(c.option), 1) << c.option;
        EXPECT_EQ(Settings.*c.field, c.value) << c.option;
    }
}

// The second keyword of a pair must bring back the default that the first one changed. All six
// fields are compared after every pair, so a keyword that writes another pair's field fails as
// well.
TEST_F(Fresh, LaterOptionsUndoEarlierOnes) {
    const char* const sequence[][3] = {
        {"jnew", "jold", nullptr}, {"vtrig", "ntrig", nullptr}, {"vvoice", "nvoice", nullptr},
        {"notra", "trans", nullptr}, {"outzv", "inzv", nullptr}, {"capoff", "capon", nullptr},
    };
    for (const auto& s : sequence) {
        Settings = SettingsRecord{};
        SettingsRecord before = Settings;
        setoption(s[0]);
        setoption(s[1]);
        EXPECT_EQ(Settings.jnew, before.jnew);
        EXPECT_EQ(Settings.vtrig, before.vtrig);
        EXPECT_EQ(Settings.vvoice, before.vvoice);
        EXPECT_EQ(Settings.trans, before.trans);
        EXPECT_EQ(Settings.inzv, before.inzv);
        EXPECT_EQ(Settings.capon, before.capon);
    }
}

// No reset between the calls: each keyword has to replace the mode the one before it left, and
// optdft comes last so that it is seen to replace OPTRM.
TEST_F(Fresh, OptionModes) {
    setoption("optthru");
    EXPECT_EQ(Settings.optmode, OPTTHRU);
    setoption("optrm");
    EXPECT_EQ(Settings.optmode, OPTRM);
    setoption("optdft");
    EXPECT_EQ(Settings.optmode, OPTDFT);
}

// Some of these, such as silent, utf8 and words, are words that argoption takes, but setoption
// must refuse them. The two fields checked are those that silent and debug1 would change. The row
// " kw" shows that a leading blank is not skipped here.
TEST_F(Fresh, UnknownTextsChangeNothing) {
    for (const char* text : {"", "?", "silent", "debug1", " kw", "x", "utf8", "words", "words=x", "-help"}) {
        Settings = SettingsRecord{};
        EXPECT_EQ(setoption(text), 0) << text;
        EXPECT_EQ(Settings.output, 1);
        EXPECT_EQ(Settings.debug1, 0);
    }
}

// After the keyword come optional blanks or tabs, at most one '=' and blanks again; the next
// character is the parameter and the rest is ignored. So "delim==" gives '=', "delim ;x" gives
// ';', and with nothing left the delimiter is a blank. given_delim is set even then.
TEST_F(Fresh, CharacterParameters) {
    struct Case {
        const char* option;
        char delim;
    };
    const Case cases[] = {
        {"delim", ' '},      {"delim=", ' '},   {"delim =", ' '}, {"delim;", ';'},
        {"delim=;", ';'},    {"delim = ;", ';'}, {"delim ;x", ';'}, {"delim==", '='},
        {"delimX", 'X'},     {"delim\t=\t+", '+'},
    };
    for (const auto& c : cases) {
        Settings = SettingsRecord{};
        EXPECT_EQ(setoption(c.option), 1) << c.option;
        EXPECT_EQ(Settings.delim, c.delim) << c.option;
        EXPECT_EQ(Settings.given_delim, 1);
    }
}

// Unlike delim, nath has no fallback: with no character after the separators the option is refused
// and the default '*' stays.
TEST_F(Fresh, NathNeedsItsCharacter) {
    EXPECT_EQ(setoption("nath=+"), 1);
    EXPECT_EQ(Settings.nath, '+');
    EXPECT_EQ(Settings.given_nath, 1);
    // Clears the '+' set above. The loop needs no reset of its own, since a refused option may
    // write nothing.
    Settings = SettingsRecord{};
    for (const char* text : {"nath", "nath=", "nath = "}) {
        EXPECT_EQ(setoption(text), 0) << text;
        EXPECT_EQ(Settings.nath, '*');
        EXPECT_EQ(Settings.given_nath, 0);
    }
}

// Separators are skipped as for a character, then the value runs to the next blank with its case
// kept: "[[ ]]" gives "[[". Only one '=' is skipped, so "zvoff==x" gives "=x". Nineteen characters
// still fit whole; a missing value gives an empty string, not a refusal.
TEST_F(Fresh, StringParameters) {
    struct Case {
        const char* option;
        char (SettingsRecord::*field)[PARAMSIZE];
        const char* value;
    };
    const Case cases[] = {
        {"zvon = <<  rest", &SettingsRecord::zvon, "<<"},
        {"zvon", &SettingsRecord::zvon, ""},
        {"zvon=", &SettingsRecord::zvon, ""},
        {"zvoff==x", &SettingsRecord::zvoff, "=x"},
        {"kson=[[ ]]", &SettingsRecord::kson, "[["},
        {"ksoff\tAbC", &SettingsRecord::ksoff, "AbC"},
        {"zvon 1234567890123456789", &SettingsRecord::zvon, "1234567890123456789"},
    };
    for (const auto& c : cases) {
        Settings = SettingsRecord{};
        EXPECT_EQ(setoption(c.option), 1) << c.option;
        EXPECT_STREQ(Settings.*c.field, c.value) << c.option;
    }
}

// The calls build on each other, so their order matters: an and kh each set both strings, kson
// only its own, and the later option wins, even kh over a kson given by name.
TEST_F(Fresh, MarkerStringsFollowAnKhAndTheirOwnKeywords) {
    setoption("an");
    EXPECT_STREQ(Settings.kson, "[:");
    EXPECT_STREQ(Settings.ksoff, ":]");
    setoption("kson=<<");
    EXPECT_STREQ(Settings.kson, "<<");
    EXPECT_STREQ(Settings.ksoff, ":]");
    EXPECT_EQ(Settings.given_kson, 1);
    setoption("kh");
    EXPECT_STREQ(Settings.kson, "{");
    EXPECT_STREQ(Settings.ksoff, "}");
}

// The trace shows the value as cut, without the text after it; an empty value still leaves the
// blank after the colon.
TEST_F(Fresh, Debug3TracesEveryStringParameter) {
    Settings.debug3 = 1;
    testing::internal::CaptureStderr();
    setoption("zvon = <<  rest");
    setoption("ksoff");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "debug3: //opt zvon: <<\ndebug3: //opt ksoff: \n");
}

// EXPECT_EXIT runs the call in a child process, so the exit does not end the test. Twenty
// characters are one too many. The message pads the line number to five digits and quotes all the
// text after the separators, the tail included.
TEST_F(Fresh, TooLongParameterIsFatalWithLineNumber) {
    EXPECT_EXIT(setoption("zvon=12345678901234567890"), testing::ExitedWithCode(1),
                "^line #00000, parameter too long: \"//opt zvon 12345678901234567890.. \"\n$");
    Settings.lineno = 42;
    EXPECT_EXIT(setoption("kson 12345678901234567890 tail"), testing::ExitedWithCode(1),
                "^line #00042, parameter too long: \"//opt kson 12345678901234567890 tail.. \"\n$");
}

// One record collects all the words. The debug level is the digit found after "debug", past a
// blank and a sign and with trailing text ignored. A file name after "words=" keeps its blanks,
// unlike a string parameter, and "words" alone stands for SystemDictionary.
TEST_F(Fresh, ArgoptionWords) {
    argoption("silent");
    EXPECT_EQ(Settings.output, 0);
    argoption("debug3x");
    EXPECT_EQ(Settings.debug3, 1);
    argoption("debug +5");
    EXPECT_EQ(Settings.debug5, 1);
    argoption("");
    argoption("utf8");
    EXPECT_EQ(Settings.utf8, 1);
    argoption("words=my dict.txt");
    EXPECT_EQ(Settings.words, 1);
    argoption("words");
    argoption("words=b.txt");
    // named again: each dictionary once, where it was first named
    argoption("words");
    argoption("words=my dict.txt");
    ASSERT_EQ(Settings.wordfilecount, 3);
    EXPECT_STREQ(Settings.wordfiles[0], "my dict.txt");
    EXPECT_EQ(Settings.wordfiles[1], SystemDictionary);
    EXPECT_STREQ(Settings.wordfiles[2], "b.txt");
}

// Names d0 to d15 fill the list, naming d3 again leaves it at 16, and d16, the one name more than
// fits, is fatal.
TEST_F(Fresh, ArgoptionWordsAtMostSixteenDictionaries) {
    static std::string names[WORDFILES + 1];
    for (int i = 0; i <= WORDFILES; ++i) names[i] = "words=d" + std::to_string(i) + ".txt";
    for (int i = 0; i < WORDFILES; ++i) argoption(names[i].c_str());
    argoption(names[3].c_str());  // once only, so no seventeenth
    EXPECT_EQ(Settings.wordfilecount, WORDFILES);
    EXPECT_EXIT(argoption(names[WORDFILES].c_str()), testing::ExitedWithCode(1), "^more than 16 dictionaries\n$");
}

// silent, words and debug must be written in small letters, and silent must be the whole word. A
// bare "debug" and the levels 0 and 9 get the range message, which quotes the word as typed.
TEST_F(Fresh, ArgoptionFailures) {
    EXPECT_EXIT(argoption("Silent"), testing::ExitedWithCode(1), "^unknown or illegal option \"Silent\"\n$");
    EXPECT_EXIT(argoption("silently"), testing::ExitedWithCode(1), "^unknown or illegal option \"silently\"\n$");
    EXPECT_EXIT(argoption("nath"), testing::ExitedWithCode(1), "^unknown or illegal option \"nath\"\n$");
    EXPECT_EXIT(argoption("Words"), testing::ExitedWithCode(1), "^unknown or illegal option \"Words\"\n$");
    EXPECT_EXIT(argoption("word"), testing::ExitedWithCode(1), "^unknown or illegal option \"word\"\n$");
    EXPECT_EXIT(argoption("x?"), testing::ExitedWithCode(1), "^unknown or illegal option \"x\\?\"\n$");
    EXPECT_EXIT(argoption("debug"), testing::ExitedWithCode(1), "^-debug opt out of range\n$");
    EXPECT_EXIT(argoption("debug9"), testing::ExitedWithCode(1), "^-debug9 opt out of range\n$");
    EXPECT_EXIT(argoption("debug0"), testing::ExitedWithCode(1), "^-debug0 opt out of range\n$");
    EXPECT_EXIT(argoption("Debug1"), testing::ExitedWithCode(1), "^unknown or illegal option \"Debug1\"\n$");
}

// Without a code given, an selects kw and kh selects jh, with a note on standard error that q
// suppresses; an decides when both are there. A code given by name is kept without a note, as with
// an and jh.
TEST_F(Fresh, ConsistencyStep) {
    struct Case {
        const char* options[3];
        Flag kw, jh;
        const char* note;
    };
    const Case cases[] = {
        {{"an", "kh", nullptr}, 1, 0, "MIRDOL/TOBRAZ: //kw is auto-set for //an\n"},
        {{"an", "jh", nullptr}, 0, 1, ""},
        {{"kh", nullptr}, 0, 1, "MIRDOL/TOBRAZ: //jh is auto-set for //kh \n"},
        {{"kh", "q", nullptr}, 0, 1, ""},
        {{"an", "q", nullptr}, 1, 0, ""},
        {{"kw", "kh", nullptr}, 1, 0, ""},
        {{nullptr}, 0, 0, ""},
    };
    for (const auto& c : cases) {
        Settings = SettingsRecord{};
        // The row's nullptr ends the options, so a row holds at most two.
        for (const char* const* o = c.options; *o; ++o) setoption(*o);
        testing::internal::CaptureStderr();
        checkcodes();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.note);
        EXPECT_EQ(Settings.kw, c.kw);
        EXPECT_EQ(Settings.jh, c.jh);
        // given_code must also be set where checkcodes chose the code itself.
        EXPECT_EQ(Settings.given_code, c.kw | c.jh);
    }
    Settings = SettingsRecord{};
    setoption("kw");
    setoption("jh");
    // setoption lets both codes stand; the conflict is fatal only at this step.
    EXPECT_EXIT(checkcodes(), testing::ExitedWithCode(1), "^MIRDOL/TOBRAZ: cannot accept both //kw AND //jh\n$");
}

// Only the keyword counts, not its parameter, and "Capon" shows the folding. The second list holds
// mostly options that setoption accepts, for which ownoption must still give 0.
TEST(Ownoption, NamesListsCompareWithoutCase) {
    const char* const own[] = {"delim;", "Capon", "capoff", "nath+", "zvon x", "zvoff", "inzv", "outzv",
                               "vvoice", "nvoice", "norm", "trans", "notra", "optdft", "dump", "q", "quick"};
    for (const char* text : own) EXPECT_EQ(ownoption(text), 1) << text;
    const char* const passed[] = {"kw", "jh", "an", "kh", "jnew", "jold", "vtrig", "ntrig", "seox",
                                  "dosv", "optrm", "optthru", "kson x", "ksoff", " kw", "nothing", ""};
    for (const char* text : passed) EXPECT_EQ(ownoption(text), 0) << text;
}

// skipblanks gives nullptr, not a pointer to the terminating NUL, when nothing but blanks is left,
// so a caller must test for it before reading.
TEST(DriverRoutines, SkipblanksToklenStripnl) {
    EXPECT_EQ(skipblanks(""), nullptr);
    EXPECT_EQ(skipblanks(" \t "), nullptr);
    const char* text = " \tab";
    EXPECT_EQ(skipblanks(text), text + 2);
    EXPECT_EQ(toklen("abc def"), 3);
    EXPECT_EQ(toklen("abc\tdef"), 3);
    EXPECT_EQ(toklen(""), 0);
    char line[] = "abc\n";
    // stripnl cuts the newline in place and gives the new length, 4 to 3; a line without one keeps
    // its length, as the second call shows.
    EXPECT_EQ(stripnl(line, 4), 3);
    EXPECT_STREQ(line, "abc");
    EXPECT_EQ(stripnl(line, 3), 3);
}

}  // namespace
