// The Hanja reading index and findreading.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "hanja/catalogue.h"
#include "hanja/reading.h"
#include "hanjarun.h"

namespace {

// The number of Hanja in the run from start up to end, the first always counted.
int runlength(std::uint16_t start, std::uint16_t end) {
    int n = 0;
    std::uint16_t code = start;
    // The run of hil starts and ends at 0xFDFE; a test ahead of the body would count 0 Hanja there
    // instead of 1.
    do {
        ++n;
        code = nextks(code);
    } while (code < end);
    return n;
}

TEST(ReadingIndex, HasTheReadingsInCatalogueOrder) {
    EXPECT_STREQ(ReadingIndex[0].reading, "ka");
    EXPECT_EQ(ReadingIndex[0].firstcode, 0xCAA1);
    EXPECT_EQ(ReadingIndex[READINGS].reading, nullptr);
    EXPECT_EQ(ReadingIndex[READINGS].firstcode, 0xFDFE);
    // Starting at -1 lets a first index of 0 pass, while a negative index for any reading fails
    // the comparison.
    int previous = -1;
    std::set<std::string> seen;
    for (int i = 0; i < READINGS; ++i) {
        const ReadingEntry& entry = ReadingIndex[i];
        ASSERT_NE(entry.reading, nullptr) << i;
        const int index = syllableindex(entry.reading);
        EXPECT_GT(index, previous) << entry.reading << " is not in catalogue order";
        previous = index;
        // The set holds strings, so a spelling that appears twice is caught by its letters, not by
        // its pointer.
        EXPECT_TRUE(seen.insert(entry.reading).second) << entry.reading << " twice";
        EXPECT_GE(entry.firstcode >> 8, 0xCA);
        EXPECT_LE(entry.firstcode >> 8, 0xFD);
        EXPECT_GE(entry.firstcode & 0xFF, 0xA1);
        EXPECT_LE(entry.firstcode & 0xFF, 0xFE);
        // Strictly rising codes leave no run empty. Two equal ones would make runlength count the
        // same Hanja twice, as it always counts the first.
        if (i > 0) {
            EXPECT_GT(entry.firstcode, ReadingIndex[i - 1].firstcode) << entry.reading;
        }
    }
}

TEST(ReadingIndex, RunsCoverTheHanjaOnce) {
    int total = 0, single = 0, longest = 0, acrossrows = 0;
    const char* longestreading = nullptr;
    for (int i = 0; i < READINGS; ++i) {
        const std::uint16_t start = ReadingIndex[i].firstcode, end = ReadingIndex[i + 1].firstcode;
        const int n = runlength(start, end);
        total += n;
        single += n == 1;
        if (n > longest) {
            longest = n;
            longestreading = ReadingIndex[i].reading;
        }
        // The last code of the run lies in a later row than the first.
        std::uint16_t lastcode = start;
        // Stepping n - 1 times reaches the last Hanja itself: keom starts at 0xCBFB and six steps
        // give 0xCCA3, in the next row. The end code would not do, since a run that fills its row
        // up to 0xFE also ends at a code of the next row.
        for (int k = 1; k < n; ++k) lastcode = nextks(lastcode);
        acrossrows += (lastcode >> 8) != (start >> 8);
    }
    EXPECT_EQ(total, 4888);
    EXPECT_EQ(single, 54);
    EXPECT_EQ(longest, 64);
    EXPECT_STREQ(longestreading, "ki");
    EXPECT_EQ(acrossrows, 46);
}

struct RunCase {
    const char* text;
    std::uint16_t start, end;
    int length;
};

class FindReading : public testing::TestWithParam<RunCase> {};

TEST_P(FindReading, GivesTheRun) {
    const RunCase& c = GetParam();
    const ReadingEntry* entry = findreading(c.text);
    ASSERT_NE(entry, nullptr) << c.text;
    EXPECT_STREQ(entry->reading, c.text);
    EXPECT_EQ(entry->firstcode, c.start);
    // The run ends where the next entry begins. This holds for the last reading too, since the
    // closing entry follows it in the array.
    EXPECT_EQ(entry[1].firstcode, c.end);
    EXPECT_EQ(runlength(entry->firstcode, entry[1].firstcode), c.length);
}

// The run of ki shows the step between rows: 0xD0EA to 0xD0FE are 21 Hanja and 0xD1A1 to 0xD1CB
// are 43, together 64.
INSTANTIATE_TEST_SUITE_P(Cases, FindReading, testing::Values(
    RunCase{"ka", 0xCAA1, 0xCABE, 29}, RunCase{"an", 0xE4CC, 0xE4D6, 10},
    RunCase{"hil", 0xFDFE, 0xFDFE, 1}, RunCase{"ki", 0xD0EA, 0xD1CC, 64},
    RunCase{"keom", 0xCBFB, 0xCCA4, 7}, RunCase{"nyeong", 0xD2BB, 0xD2BD, 2},
    RunCase{"kyak", 0xCBD9, 0xCBDA, 1}, RunCase{"kkik", 0xD1D2, 0xD1D3, 1},
    RunCase{"ssi", 0xE4AB, 0xE4AC, 1}, RunCase{"pol", 0xDCE3, 0xDCE4, 1},
    RunCase{"phyeong", 0xF8C0, 0xF8C5, 5}, RunCase{"heui", 0xFDEA, 0xFDFE, 20}));

class NoReading : public testing::TestWithParam<const char*> {};

TEST_P(NoReading, YieldsNone) {
    EXPECT_EQ(findreading(GetParam()), nullptr) << '"' << GetParam() << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, NoReading, testing::Values(
    "Ka", "KA", "kat", "", "k", "kal-", "ka ", " ka", "hill", "kkeui", "la"));

// findreading as a scan over the whole index.
const ReadingEntry* scanreading(const char* text) {
    // The null reading of the closing entry ends the scan before strcmp could be given it.
    for (const ReadingEntry* entry = ReadingIndex; entry->reading; ++entry)
        if (std::strcmp(entry->reading, text) == 0) return entry;
    return nullptr;
}

// findreading looks readings up by a packed key; it must give what the scan
// gives for every catalogue spelling and for texts near them.
TEST(FindReadingLookup, IsTheScanOverTheIndex) {
    // The long texts must not be cut to fit the key: phyeongg begins with the reading phyeong but
    // is none itself.
    std::vector<std::string> texts = {"", " ", "\xff", "kkkkkkkk", "phyeongg", "phyeong ", "aaaaaaaaaaaaaaaaaaa"};
    for (int i = 0; i < SYLLABLES; ++i) {
        const std::string s = SyllableCatalogue[i];
        texts.push_back(s);
        texts.push_back(s.substr(0, s.size() - 1));
        texts.push_back(s.substr(1));
        for (const char* tail : {"a", "k", "h", " ", "\x80", "\xff", "g", "kkkkk"}) texts.push_back(s + tail);
        for (const char* head : {"k", "h", " "}) texts.push_back(head + s);
        std::string upper = s;
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        texts.push_back(upper);
        upper = s;
        upper.back() = static_cast<char>(upper.back() - 'a' + 'A');
        texts.push_back(upper);
        std::string high = s;
        // Setting the top bit turns a (0x61) into 0xE1, so a key that kept only seven bits of a
        // byte would wrongly match.
        high.back() = static_cast<char>(high.back() | 0x80);
        texts.push_back(high);
    }
    int found = 0;
    for (const std::string& text : texts) {
        const ReadingEntry* expected = scanreading(text.c_str());
        // Pointers are compared, so the lookup must give the very entry that the scan finds, or
        // null where it finds none.
        ASSERT_EQ(findreading(text.c_str()), expected) << '"' << text << '"';
        found += expected != nullptr;
    }
    // More hits than readings are expected, since a changed spelling can be a reading too, as ka
    // with k added is kak.
    EXPECT_GE(found, READINGS);
    for (int i = 0; i < READINGS; ++i) EXPECT_EQ(findreading(ReadingIndex[i].reading), &ReadingIndex[i]);
}

// A modern syllable's reading by its number is the reading of its spelling,
// also when asked again; another number goes by the spelling.
TEST(FindSyllableReading, IsTheReadingOfTheSpelling) {
    // A number is (initial * 21 + vowel) * 28 + final: han has 18, 0 and 4, which gives 10588 or
    // 0x295C. The last, hih, is 11171. Adding 0x4000 leaves that range but keeps the low bits of
    // han, so the spelling must decide.
    const struct {
        int number;
        const char* text;
    } cases[] = {{0x295C, "han"}, {0x1948, "an"}, {0x0000, "ka"}, {0x024D, "kkak"}, {0x2BA3, "hih"}, {-1, "han"},
                 {0x4000 + 0x295C, "han"}, {-1, "sta"}};
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) EXPECT_EQ(findsyllablereading(c.number, c.text), findreading(c.text)) << c.text;
    // The loop would also pass if both lookups gave null, so one reading that exists and one that
    // does not are checked by themselves.
    EXPECT_STREQ(findsyllablereading(0x295C, "han")->reading, "han");
    EXPECT_EQ(findsyllablereading(0x024D, "kkak"), nullptr);
}

}  // namespace
