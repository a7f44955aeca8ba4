// Candidate lists in UTF-8, checked against the C library's iconv.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "ground/settings.h"
#include "hanja/jistable.h"
#include "hanja/reading.h"
#include "hanjarun.h"
#include "iconvtext.h"

namespace {

std::string convert(const char* from, const std::string& text) { return converted("UTF-8", from, text); }

class Utf8List : public testing::Test {
protected:
    void SetUp() override {
        Settings = SettingsRecord{};
        Settings.utf8 = 1;
    }
    void TearDown() override { Settings = SettingsRecord{}; }
};

TEST_F(Utf8List, GivesTheHanjaThemselves) {
    EXPECT_EQ(list("an"), "安岸按晏案眼雁鞍顔鮟");
    EXPECT_EQ(list("ka"), "伽佳假價加可呵哥嘉嫁家暇架枷柯歌珂痂稼苛茄街袈訶賈跏軻迦駕");
    // 寗 and 珏 have no Shift-JIS form; 慤 stays itself where Shift-JIS has 愨.
    EXPECT_EQ(list("nyeong"), "寧寗");
    EXPECT_EQ(list("kak"), "刻却各恪慤殼珏脚覺角閣");
    EXPECT_EQ(list("hil"), "詰");
}

TEST_F(Utf8List, JnewGivesTheNewForm) {
    Settings.jnew = 1;
    EXPECT_EQ(list("ka"), "伽佳仮価加可呵哥嘉嫁家暇架枷柯歌珂痂稼苛茄街袈訶賈跏軻迦駕");
    // 劒 has no newjis, so it stays 劒 where Shift-JIS holds 劔.
    EXPECT_EQ(list("keom"), "倹剣劒検瞼鈐黔");
}

TEST_F(Utf8List, DumpChangesNothing) {
    for (const char* reading : {"kak", "pol", "ki", "keom"}) {
        Settings.dump = 0;
        const std::string plain = list(reading);
        Settings.dump = 1;
        EXPECT_EQ(list(reading), plain) << reading;
        EXPECT_EQ(plain.find("<ks:"), std::string::npos) << reading;
        EXPECT_EQ(plain.find("nq"), std::string::npos) << reading;
    }
}

// Every run is the EUC-KR decoding of its KS codes, compatibility ideographs
// included (樂 of 0xD1E2 is U+F914, not U+6A02).
TEST_F(Utf8List, EveryRunIsTheEucKrDecoding) {
    Settings.dump = 1;
    for (int i = 0; i < READINGS; ++i) {
        ASSERT_EQ(list(ReadingIndex[i].reading), convert("EUC-KR", ksrun(i))) << ReadingIndex[i].reading;
    }
    EXPECT_EQ(std::string(hanjalist(0xD1E2, 0xD1E2)), "\xEF\xA4\x94");
}

// Under jnew a cell with a newjis gives the character of its Shift-JIS text
// under jnew; every other cell gives its Hanja, even where the Shift-JIS table
// holds a variant or nq.
TEST_F(Utf8List, JnewAgreesWithTheShiftJisTable) {
    int alternatives = 0;
    for (int row = 0xCA; row <= 0xFD; ++row) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            const auto code = static_cast<std::uint16_t>(row << 8 | cell);
            const std::string hanja = convert("EUC-KR", kscode(code));
            Settings.utf8 = 0;
            Settings.jnew = 1;
            const std::string sjis = hanjalist(code, code);
            Settings.utf8 = 1;
            const std::string utf8 = hanjalist(code, code);
            if (newjis(jiscell(code)) != nullptr) {
                ++alternatives;
                ASSERT_EQ(utf8, convert("SHIFT_JIS", sjis)) << std::hex << code;
            } else {
                ASSERT_EQ(utf8, hanja) << std::hex << code;
            }
        }
    }
    EXPECT_EQ(alternatives, 309);
}

}  // namespace
