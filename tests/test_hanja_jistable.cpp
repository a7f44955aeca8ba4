// The KS-to-JIS table and the Shift-JIS candidate lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ground/settings.h"
#include "hanja/jistable.h"
#include "hanja/reading.h"
#include "hanjarun.h"

namespace {

// Checks the KS-to-JIS table cell by cell and the candidate lists byte by byte. The table tests
// walk the cells by number through oldjis and newjis, with ishanjacell telling the first and last
// cell of a row, which hold no Hanja, from the rest; jiscell turns a KS code into such a number.
// The list tests write jnew and dump into the global Settings and then ask for a list, so the
// settings must be in place before the call. One test rebuilds the lists from the cells and
// compares them with hanjalist.
constexpr bool ishanjacell(int cell) {
    return cell % JISROWCELLS != 0 && cell % JISROWCELLS != JISROWCELLS - 1;
}

// Settings is shared by the whole process, so it returns to its defaults before a test and again
// after it; otherwise one test's jnew or dump would change the lists of the next.
class HanjaList : public testing::Test {
protected:
    void SetUp() override { Settings = SettingsRecord{}; }
    void TearDown() override { Settings = SettingsRecord{}; }
};

TEST(JisTable, HoldsTheCodesAndMarkers) {
    int codes = 0, nq = 0, alternatives = 0;
    for (int cell = 0; cell < JISROWS * JISROWCELLS; ++cell) {
        const char* old = oldjis(cell);
        const char* alt = newjis(cell);
        ASSERT_NE(old, nullptr);
        ASSERT_EQ(std::strlen(old), 2u) << cell;
        // A margin cell holds the placeholder and no newjis, and leaves the loop here so that it
        // enters none of the three counts.
        if (!ishanjacell(cell)) {
            EXPECT_STREQ(old, "xx") << cell;
            EXPECT_EQ(alt, nullptr) << cell;
            continue;
        }
        if (std::strcmp(old, "nq") == 0) {
            ++nq;
            EXPECT_EQ(alt, nullptr) << "nq cell " << cell << " has a newjis";
            continue;
        }
        ++codes;
        // Where char is signed, a byte such as 0x88 would widen to a huge unsigned value without
        // the cast and miss the range below.
        const unsigned lead = static_cast<unsigned char>(old[0]);
        if (cell == jiscell(0xD4CE)) {
            EXPECT_STREQ(old, "\x81\x57");
        } else {
            EXPECT_TRUE(lead >= 0x88 && lead <= 0xEA) << "cell " << cell << " lead " << lead;
        }
        // The two characters that JIS X 0208 gained in 1990 are never used.
        EXPECT_STRNE(old, "\xEA\xA3");
        EXPECT_STRNE(old, "\xEA\xA4");
        if (alt != nullptr) {
            ++alternatives;
            EXPECT_EQ(std::strlen(alt), 2u) << cell;
            EXPECT_STRNE(alt, old) << cell;
            EXPECT_STRNE(alt, "nq") << cell;
        }
    }
    // 4453 codes and 435 nq cells make 4888, the 52 rows 0xCA to 0xFD of 94 Hanja each. The
    // alternatives are counted among the 4453 only.
    EXPECT_EQ(codes, 4453);
    EXPECT_EQ(nq, 435);
    EXPECT_EQ(alternatives, 309);
}

struct CellCase {
    std::uint16_t code;
    const char* oldjis;
    const char* newjis;  // nullptr for none
};

class JisCell : public testing::TestWithParam<CellCase> {};

TEST_P(JisCell, HoldsItsTexts) {
    const CellCase& c = GetParam();
    EXPECT_STREQ(oldjis(jiscell(c.code)), c.oldjis) << std::hex << c.code;
    if (c.newjis == nullptr) {
        EXPECT_EQ(newjis(jiscell(c.code)), nullptr) << std::hex << c.code;
    } else {
        EXPECT_STREQ(newjis(jiscell(c.code)), c.newjis) << std::hex << c.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JisCell, testing::Values(
    // Variants of a Hanja that JIS X 0208 lacks.
    CellCase{0xCAC2, "\x9C\xC0", nullptr}, CellCase{0xCBAD, "\x8B\xAD", nullptr},
    CellCase{0xD2AE, "\x93\xE0", nullptr}, CellCase{0xFDD9, "\x8D\x95", nullptr},
    CellCase{0xFBFE, "\xE1\x60", "\x89\xE6"}, CellCase{0xFDF4, "\x9D\x45", "\x8B\x59"},
    // Another code than the standard mapping's, 凜 and 熙 among them.
    CellCase{0xD2F2, "\x99\x7A", nullptr}, CellCase{0xD7CF, "\x99\x7A", nullptr},
    CellCase{0xFDF7, "\xE0\x86", nullptr}, CellCase{0xCFE7, "\x99\xA3", "\x8C\x94"},
    CellCase{0xEDE1, "\xE0\xD0", "\x8F\xA7"}, CellCase{0xF6CF, "\x9D\xC3", "\x92\xBA"},
    // 卉 holds nq; 琦 has only a vendor code.
    CellCase{0xFDC1, "nq", nullptr}, CellCase{0xD1AD, "nq", nullptr},
    // The one code outside the lead bytes 0x88 to 0xEA.
    CellCase{0xD4CE, "\x81\x57", nullptr},
    // Alternative forms.
    CellCase{0xCFD0, "\x9A\xA0", "\x8D\x91"}, CellCase{0xD1E2, "\x9E\xD9", "\x8A\x79"},
    CellCase{0xE8F9, "\x9E\xD9", "\x8A\x79"}, CellCase{0xD0B8, "\xEA\x9D", "\x8B\x54"},
    CellCase{0xCEBD, "\x8A\xD9", "\x8A\xDA"}, CellCase{0xDDFA, "\x94\xE9", "\xE2\x4F"},
    CellCase{0xEADB, "\x89\x71", "\xE5\xCA"}, CellCase{0xE5A3, "\xE9\xF2", "\x89\xA7"}));

TEST(JisTable, UsesTheCodesThat1983AddedToTheSecondLevel) {
    int found = 0;
    for (int cell = 0; cell < JISROWS * JISROWCELLS; ++cell) {
        const char* old = oldjis(cell);
        // Each code has its own bit, so one that stands in several cells still counts once, and
        // all three together give 1 + 2 + 4 = 7.
        found |= (std::strcmp(old, "\xEA\x9F") == 0) << 0;  // 堯
        found |= (std::strcmp(old, "\xEA\xA1") == 0) << 1;  // 遙
        found |= (std::strcmp(old, "\xEA\xA2") == 0) << 2;  // 瑤
    }
    EXPECT_EQ(found, 7);
}

struct ListCase {
    const char* reading;
    bool jnew, dump;
    const char* expected;
};

// TestWithParam would bring in a second testing::Test beside the one of HanjaList, so only the
// parameter interface is added. The reset of Settings still runs around each case.
class CandidateList : public HanjaList, public testing::WithParamInterface<ListCase> {};

TEST_P(CandidateList, IsByteForByte) {
    const ListCase& c = GetParam();
    Settings.jnew = c.jnew;
    Settings.dump = c.dump;
    EXPECT_EQ(list(c.reading), c.expected) << c.reading;
}

// 伽佳假價加可呵哥嘉嫁家暇架枷柯歌珂痂稼苛茄街袈訶賈跏軻迦駕, and with jnew 仮 and 価.
#define KA_HEAD "\x89\xBE\x89\xC0"
// These 25 characters follow the two of KA_HEAD and the two that jnew changes, 29 in all. Adjacent
// literals are joined, so 0x9E68 may be split between two lines.
#define KA_TAIL                                                                            \
    "\x89\xC1\x89\xC2\x99\xE8\x9A\x46\x89\xC3\x89\xC5\x89\xC6\x89\xC9\x89\xCB\x9E\x67\x9E" \
    "\x68\x89\xCC\x89\xCF\xE1\x6F\x89\xD2\x89\xD5\x89\xD6\x8A\x58\x8C\x55\xE6\x64\xE6\xC9" \
    "\xE6\xE6\xE7\x65\x89\xDE\x89\xED"
// 刻却各恪愨 殼/殻 (0xCAC4) 脚 覺/覚 角閣
#define KAK_HEAD "\x8D\x8F\x8B\x70\x8A\x65\x9C\x8D\x9C\xC0"

INSTANTIATE_TEST_SUITE_P(Cases, CandidateList, testing::Values(
    ListCase{"ka", false, false, KA_HEAD "\x98\xEF\x99\x4A" KA_TAIL},
    ListCase{"ka", true, false, KA_HEAD "\x89\xBC\x89\xBF" KA_TAIL},
    ListCase{"ka", true, true, KA_HEAD "\x89\xBC\x89\xBF" KA_TAIL},
    ListCase{"kak", false, false, KAK_HEAD "\x9F\x76" "nq" "\x8B\x72\xE6\x53\x8A\x70\x8A\x74"},
    ListCase{"kak", false, true, KAK_HEAD "\x9F\x76" "<ks:cac4>" "\x8B\x72\xE6\x53\x8A\x70\x8A\x74"},
    ListCase{"kak", true, false, KAK_HEAD "\x8A\x6B" "nq" "\x8B\x72\x8A\x6F\x8A\x70\x8A\x74"},
    ListCase{"kak", true, true, KAK_HEAD "\x8A\x6B" "<ks:cac4>" "\x8B\x72\x8A\x6F\x8A\x70\x8A\x74"},
    // 儉劍劔檢瞼nq黔, with jnew 倹剣劔検瞼nq黔: across the rows 0xCB and 0xCC.
    ListCase{"keom", false, false, "\x99\x4C\x99\x98\x99\x99\x9E\xFB\xE1\xD9" "nq" "\xEA\x77"},
    ListCase{"keom", true, false, "\x8C\x90\x8C\x95\x99\x99\x8C\x9F\xE1\xD9" "nq" "\xEA\x77"},
    ListCase{"keom", false, true, "\x99\x4C\x99\x98\x99\x99\x9E\xFB\xE1\xD9" "<ks:cca2>" "\xEA\x77"},
    ListCase{"pol", false, false, "nq"}, ListCase{"pol", false, true, "<ks:dce3>"},
    ListCase{"pol", true, true, "<ks:dce3>"}, ListCase{"jul", false, false, "nq"},
    ListCase{"thaeng", false, false, "nq"}, ListCase{"theo", false, false, "nq"},
    ListCase{"hil", false, false, "\x8B\x6C"}, ListCase{"hil", true, true, "\x8B\x6C"}));

TEST_F(HanjaList, LongestListFitsWithDump) {
    // The 64 Hanja of ki take two bytes each. Under dump each of its 9 nq grows from two bytes to
    // the nine of a mark like <ks:cac4>, so 128 + 9 * 7 = 191.
    EXPECT_EQ(list("ki").size(), 128u);
    Settings.dump = 1;
    const std::string ki = list("ki");
    EXPECT_EQ(ki.size(), 191u);
    int marks = 0;
    for (std::size_t at = ki.find("<ks:"); at != std::string::npos; at = ki.find("<ks:", at + 1)) {
        ++marks;
    }
    EXPECT_EQ(marks, 9);
}

// Every list of the index, under every combination of jnew and dump, is the
// cells' texts in KS order: newjis where jnew asks for it, the KS code for nq
// under dump, never the placeholder.
TEST_F(HanjaList, EveryRunIsItsCellsTexts) {
    for (int mode = 0; mode < 4; ++mode) {
        Settings.jnew = mode & 1;
        Settings.dump = (mode >> 1) & 1;
        for (int i = 0; i < READINGS; ++i) {
            std::string expected;
            std::uint16_t code = ReadingIndex[i].firstcode;
            // The first Hanja is taken before the end is tested, because the run of hil starts at
            // 0xFDFE and the closing entry has that same code.
            do {
                const char* text = oldjis(jiscell(code));
                if (Settings.jnew && newjis(jiscell(code)) != nullptr) text = newjis(jiscell(code));
                // The buffer is declared outside the if because text may point into it until it is
                // appended below. A mark needs 10 bytes with its terminator.
                char ks[16];
                if (Settings.dump && std::strcmp(text, "nq") == 0) {
                    std::snprintf(ks, sizeof ks, "<ks:%02x%02x>", code >> 8, code & 0xFF);
                    text = ks;
                }
                expected += text;
                code = nextks(code);
            } while (code < ReadingIndex[i + 1].firstcode);
            const std::string got = hanjalist(ReadingIndex[i].firstcode, ReadingIndex[i + 1].firstcode);
            ASSERT_EQ(got, expected) << ReadingIndex[i].reading << " mode " << mode;
            // A Shift-JIS trail byte can itself be an x (0x78), but what follows it is a lead byte
            // of 0x81 or more, nq or a mark, so two in a row can only be the placeholder.
            ASSERT_EQ(got.find("xx"), std::string::npos);
        }
    }
}

// The reading kak has an nq cell, 0xCAC4, so dump must change its list at once, and clearing dump
// must bring the first list back.
TEST_F(HanjaList, ReadsTheSettingsAtEveryCall) {
    const std::string plain = list("kak");
    Settings.dump = 1;
    EXPECT_NE(list("kak"), plain);
    Settings.dump = 0;
    EXPECT_EQ(list("kak"), plain);
}

// The end is otherwise exclusive. 0xCAFE is also the last cell of its row, so the list must stop
// there and not run on into row 0xCB.
TEST_F(HanjaList, StartEqualToEndListsOneHanja) {
    EXPECT_EQ(std::string(hanjalist(0xCAA1, 0xCAA1)), "\x89\xBE");
    EXPECT_EQ(std::string(hanjalist(0xCAFE, 0xCAFE)), "\xEA\x9C");  // 龕
}

}  // namespace
