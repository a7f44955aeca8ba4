// The syllable catalogue and syllableindex.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

#include "hanja/catalogue.h"

namespace {

// Checks the table SyllableCatalogue and its lookup syllableindex, which maps a romanized syllable
// to its position or to -1. Fixed cases come first. The table is then compared entry by entry with
// spellings that spellingofks derives from the character code, and the lookup is compared with
// linearindex, a plain scan from the same kind of start index. Both scan and lookup depend on the
// order of the table, so the tests pin that order as well as the spellings.
struct IndexCase {
    const char* text;
    int index;
};

class SyllableIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(SyllableIndex, GivesTheEntryOrMinusOne) {
    // The quotes make an empty text or a trailing space visible in a failure message.
    EXPECT_EQ(syllableindex(GetParam().text), GetParam().index) << '"' << GetParam().text << '"';
}

// The texts that must fail include a prefix, "k", and entries with something added, "ka " and
// "hingg", so only a whole match counts. The bytes B0 A1 are the EUC-KR code of 가, which is not a
// spelling.
INSTANTIATE_TEST_SUITE_P(Cases, SyllableIndex, testing::Values(
    IndexCase{"ka", 0}, IndexCase{"kalk", 5}, IndexCase{"kaps", 9}, IndexCase{"kath", 15},
    IndexCase{"hing", 2349}, IndexCase{"an", 1355},
    // Found after the block of the plain consonant.
    IndexCase{"kka", 171}, IndexCase{"kkoch", 228}, IndexCase{"tta", 560},
    IndexCase{"ppa", 1031}, IndexCase{"ssa", 1267}, IndexCase{"jja", 1696},
    // Start indices chosen by a second letter h.
    IndexCase{"kha", 1890}, IndexCase{"tha", 1997}, IndexCase{"pha", 2103},
    IndexCase{"talk", 438}, IndexCase{"halth", 2212}, IndexCase{"heui", 2336},
    // First and last entries of the block without an initial consonant.
    IndexCase{"a", 1353}, IndexCase{"iph", 1560}, IndexCase{"eops", 1403}, IndexCase{"eui", 1542},
    // Not in the catalogue.
    IndexCase{"kkeui", -1}, IndexCase{"la", -1}, IndexCase{"ca", -1}, IndexCase{"Ka", -1},
    IndexCase{"KA", -1}, IndexCase{"", -1}, IndexCase{"k", -1}, IndexCase{"kal-", -1},
    IndexCase{"ka ", -1}, IndexCase{"\xB0\xA1", -1}, IndexCase{"hingg", -1}));

// The entry for a KS Hangul code, from the C library's EUC-KR decoding and the
// spelling rule: initial, vowel and final in Unicode's jamo order.
std::string spellingofks(int row, int cell) {
    static const char* const initials[] = {"k", "kk", "n", "t", "tt", "r", "m", "p", "pp", "s",
                                           "ss", "", "j", "jj", "ch", "kh", "th", "ph", "h"};
    static const char* const vowels[] = {"a", "ae", "ya", "yae", "eo", "e", "yeo",
                                         "ye", "o", "wa", "wae", "oe", "yo", "u",
                                         "wo", "we", "wi", "yu", "eu", "eui", "i"};
    static const char* const finals[] = {"", "k", "kk", "ks", "n", "nj", "nh", "t", "l", "lk",
                                         "lm", "lp", "ls", "lth", "lph", "lh", "m", "p", "ps",
                                         "s", "ss", "ng", "j", "ch", "kh", "th", "ph", "h"};
    char ks[2] = {static_cast<char>(row), static_cast<char>(cell)};
    unsigned char utf8[8] = {};
    // Naming the byte order keeps a byte order mark out of the output and puts the high byte first
    // on any machine.
    iconv_t cd = iconv_open("UTF-16BE", "EUC-KR");
    char* in = ks;
    char* out = reinterpret_cast<char*>(utf8);
    std::size_t inleft = 2, outleft = sizeof utf8;
    const std::size_t rc = iconv(cd, &in, &inleft, &out, &outleft);
    iconv_close(cd);
    // One syllable must give exactly two bytes of output. The texts returned on failure contain
    // characters that no spelling has, so the comparison fails and shows the cause.
    if (rc == static_cast<std::size_t>(-1) || outleft != sizeof utf8 - 2) {
        return "<iconv failed>";
    }
    const int offset = (utf8[0] << 8 | utf8[1]) - 0xAC00;
    if (offset < 0 || offset >= 11172) {
        return "<no syllable>";
    }
    // For entry 438 the code is B4 DF, which is U+B2ED, offset 1773. Then 1773 / 588 = 3 gives
    // "t", the rest 9 / 28 = 0 gives "a", and final 9 is "lk": "talk".
    return std::string(initials[offset / 588]) + vowels[offset % 588 / 28] + finals[offset % 28];
}

TEST(SyllableCatalogue, IsTheKsHangulBySpellingRule) {
    for (int i = 0; i < SYLLABLES; ++i) {
        // Comes before the comparison because a null pointer must not be compared as a string.
        ASSERT_NE(SyllableCatalogue[i], nullptr) << i;
        // A row of the character set has 94 cells, both bytes counting from their first value, so
        // entry 94 is the first cell of row B1.
        ASSERT_EQ(SyllableCatalogue[i], spellingofks(0xB0 + i / 94, 0xA1 + i % 94)) << i;
    }
    // The scan in linearindex stops at this null entry.
    EXPECT_EQ(SyllableCatalogue[SYLLABLES], nullptr);
}

// syllableindex as a search from the start index to the end of the table.
int linearindex(const char* text) {
    // Entry 1353 is "a", the first without an initial consonant. Texts whose first letter has no
    // case below also start here, among them capitals and the empty text, and run to the end
    // without a match.
    int start = 1353;
    switch (text[0]) {
    // Looking at the second letter is in bounds even for "k" alone, where it is the terminating
    // zero.
    case 'k': start = text[1] == 'h' ? 1890 : 0; break;
    case 'n': start = 291; break;
    case 't': start = text[1] == 'h' ? 1997 : 432; break;
    case 'r': start = 646; break;
    case 'm': start = 773; break;
    case 'p': start = text[1] == 'h' ? 2103 : 902; break;
    case 's': start = 1104; break;
    case 'j': start = 1561; break;
    case 'c': start = 1778; break;
    case 'h': start = 2208; break;
    default: break;
    }
    for (int i = start; SyllableCatalogue[i] != nullptr; ++i) {
        if (std::strcmp(SyllableCatalogue[i], text) == 0) {
            return i;
        }
    }
    return -1;
}

TEST(SyllableCatalogue, IndexAgreesWithTheSearchFromTheStartIndex) {
    std::vector<std::string> texts;
    for (int i = 0; i < SYLLABLES; ++i) {
        const std::string s = SyllableCatalogue[i];
        texts.push_back(s);
        // A changed spelling can be an entry itself, as "kalk" without its last letter or "kka"
        // without its first may be. The expected value therefore comes from the scan and is not
        // simply -1.
        texts.push_back(s.substr(0, s.size() - 1));
        texts.push_back(s + "a");
        texts.push_back(s.substr(1));
        std::string upper = s;
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        texts.push_back(upper);
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(syllableindex(text.c_str()), linearindex(text.c_str())) << '"' << text << '"';
    }
    // Agreement alone would also hold if both searches missed an entry. This demands that each
    // entry gives its own index, which rules out duplicates found earlier and start indices that
    // lie too late.
    for (int i = 0; i < SYLLABLES; ++i) {
        EXPECT_EQ(syllableindex(SyllableCatalogue[i]), i);
    }
}

}  // namespace
