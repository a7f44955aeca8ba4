// The Hanja reading index: every reading of the KS C 5601 Hanja with the
// first code of its run, in KS order.
#include "hanja/reading.h"

#include "hanja/catalogue.h"

// Maps a romanized syllable to the run of Hanja that share it, by a hash table worked out entirely
// at compile time from the sorted index here. An exact text lookup packs the spelling into an
// integer, probes the table for an entry number and gives a pointer into the index. The lookup by
// syllable number goes through the text lookup once, then answers from a small cache. A run's end
// is the next entry's first code, so entries must stay in ascending code order with the terminator
// last: "ka" runs from 0xCAA1 up to 0xCABE, which is 29 Hanja.
extern constexpr ReadingEntry ReadingIndex[READINGS + 1] = {
    // ㄱ
    {"ka", 0xCAA1}, {"kak", 0xCABE}, {"kan", 0xCAC9}, {"kal", 0xCAE1},
    {"kam", 0xCAEB}, {"kap", 0xCBA1}, {"kang", 0xCBA7}, {"kae", 0xCBBF},
    {"kaek", 0xCBD3}, {"kaeng", 0xCBD5}, {"kyak", 0xCBD9}, {"keo", 0xCBDA},
    {"keon", 0xCBEB}, {"keol", 0xCBF7}, {"keom", 0xCBFB}, {"keop", 0xCCA4},
    {"ke", 0xCCA7}, {"kyeok", 0xCCAA}, {"kyeon", 0xCCB1}, {"kyeol", 0xCCBC},
    {"kyeom", 0xCCC2}, {"kyeong", 0xCCC8}, {"kye", 0xCCF5}, {"ko", 0xCDAF},
    {"kok", 0xCDD6}, {"kon", 0xCDDD}, {"kol", 0xCDE7}, {"kong", 0xCDEA},
    {"koj", 0xCDFA}, {"kwa", 0xCDFB}, {"kwak", 0xCEA9}, {"kwan", 0xCEAD},
    {"kwal", 0xCEBE}, {"kwang", 0xCEC2}, {"kwae", 0xCECF}, {"koe", 0xCED2},
    {"koeng", 0xCEDB}, {"kyo", 0xCEDF}, {"ku", 0xCEF8}, {"kuk", 0xCFD0},
    {"kun", 0xCFD6}, {"kul", 0xCFDC}, {"kung", 0xCFE0}, {"kwon", 0xCFE6},
    {"kwol", 0xCFF0}, {"kwe", 0xCFF5}, {"kwi", 0xCFFB}, {"kyu", 0xD0A3},
    {"kyun", 0xD0B2}, {"kyul", 0xD0B9}, {"keuk", 0xD0BA}, {"keun", 0xD0C1},
    {"keul", 0xD0D0}, {"keum", 0xD0D1}, {"keup", 0xD0DF}, {"keung", 0xD0E6},
    {"ki", 0xD0EA}, {"kin", 0xD1CC}, {"kil", 0xD1CD}, {"kim", 0xD1D1},
    // ㄲ
    {"kkik", 0xD1D2},
    // ㄴ
    {"na", 0xD1D3}, {"nak", 0xD1E2}, {"nan", 0xD1EA}, {"nal", 0xD1F3},
    {"nam", 0xD1F5}, {"nap", 0xD1FE}, {"nang", 0xD2A5}, {"nae", 0xD2AC},
    {"naeng", 0xD2B2}, {"nyeo", 0xD2B3}, {"nyeon", 0xD2B4}, {"nyeom", 0xD2B7},
    {"nyeong", 0xD2BB}, {"no", 0xD2BD}, {"nok", 0xD2CF}, {"non", 0xD2D5},
    {"nong", 0xD2D6}, {"noe", 0xD2DD}, {"nyo", 0xD2E3}, {"nu", 0xD2E4},
    {"nun", 0xD2EC}, {"nul", 0xD2ED}, {"nyu", 0xD2EE}, {"neuk", 0xD2F0},
    {"neum", 0xD2F2}, {"neung", 0xD2F3}, {"ni", 0xD2F9}, {"nik", 0xD2FB},
    // ㄷ
    {"ta", 0xD2FD}, {"tan", 0xD3A1}, {"tal", 0xD3B5}, {"tam", 0xD3BA},
    {"tap", 0xD3CB}, {"tang", 0xD3D0}, {"tae", 0xD3DB}, {"taek", 0xD3EB},
    {"teok", 0xD3EC}, {"to", 0xD3EE}, {"tok", 0xD4B8}, {"ton", 0xD4C2},
    {"tol", 0xD4CC}, {"tong", 0xD4CE}, {"tu", 0xD4DF}, {"tun", 0xD4EA},
    {"teuk", 0xD4F0}, {"teung", 0xD4F1},
    // ㄹ
    {"ra", 0xD4FA}, {"rak", 0xD5A5}, {"ran", 0xD5AE}, {"ral", 0xD5B7},
    {"ram", 0xD5B9}, {"rap", 0xD5C3}, {"rang", 0xD5C6}, {"rae", 0xD5CE},
    {"raeng", 0xD5D2}, {"ryak", 0xD5D3}, {"ryang", 0xD5D5}, {"ryeo", 0xD5E2},
    {"ryeok", 0xD5F4}, {"ryeon", 0xD5FB}, {"ryeol", 0xD6A9}, {"ryeom", 0xD6AF},
    {"ryeop", 0xD6B4}, {"ryeong", 0xD6B5}, {"rye", 0xD6C7}, {"ro", 0xD6CC},
    {"rok", 0xD6DE}, {"ron", 0xD6E5}, {"rong", 0xD6E6}, {"roe", 0xD6ED},
    {"ryo", 0xD6F5}, {"ryong", 0xD7A3}, {"ru", 0xD7A4}, {"ryu", 0xD7B1},
    {"ryuk", 0xD7BF}, {"ryun", 0xD7C2}, {"ryul", 0xD7C8}, {"ryung", 0xD7CC},
    {"reuk", 0xD7CD}, {"reum", 0xD7CF}, {"reung", 0xD7D0}, {"ri", 0xD7D6},
    {"rin", 0xD7F0}, {"rim", 0xD7F9}, {"rip", 0xD7FE},
    // ㅁ
    {"ma", 0xD8A4}, {"mak", 0xD8AC}, {"man", 0xD8B2}, {"mal", 0xD8C5},
    {"mang", 0xD8CC}, {"mae", 0xD8D8}, {"maek", 0xD8E6}, {"maeng", 0xD8EB},
    {"myeok", 0xD8F1}, {"myeon", 0xD8F3}, {"myeol", 0xD8FE},
    {"myeong", 0xD9A2}, {"mye", 0xD9B1}, {"mo", 0xD9B2}, {"mok", 0xD9CA},
    {"mol", 0xD9D1}, {"mong", 0xD9D3}, {"myo", 0xD9D6}, {"mu", 0xD9E2},
    {"muk", 0xD9F8}, {"mun", 0xD9FA}, {"mul", 0xDAA8}, {"mi", 0xDAAB},
    {"min", 0xDABE}, {"mil", 0xDACB},
    // ㅂ
    {"pak", 0xDACE}, {"pan", 0xDAE1}, {"pal", 0xDAFA}, {"pang", 0xDBA7},
    {"pae", 0xDBC3}, {"paek", 0xDBD7}, {"peon", 0xDBDF}, {"peol", 0xDBE9},
    {"peom", 0xDBED}, {"peop", 0xDBF6}, {"pyeok", 0xDBF8}, {"pyeon", 0xDCA5},
    {"pyeol", 0xDCAC}, {"pyeong", 0xDCB0}, {"po", 0xDCC1}, {"pok", 0xDCD1},
    {"pon", 0xDCE2}, {"pol", 0xDCE3}, {"pong", 0xDCE4}, {"pu", 0xDCF4},
    {"puk", 0xDDC1}, {"pun", 0xDDC2}, {"pul", 0xDDD5}, {"pung", 0xDDDA},
    {"pi", 0xDDE0}, {"pin", 0xDEAD}, {"ping", 0xDEBB},
    // ㅅ
    {"sa", 0xDEBF}, {"sak", 0xDEFB}, {"san", 0xDFA1}, {"sal", 0xDFAD},
    {"sam", 0xDFB2}, {"sap", 0xDFBA}, {"sang", 0xDFBE}, {"sae", 0xDFDD},
    {"saek", 0xDFE0}, {"saeng", 0xDFE5}, {"seo", 0xDFEA}, {"seok", 0xE0AA},
    {"seon", 0xE0B9}, {"seol", 0xE0D9}, {"seom", 0xE0E6}, {"seop", 0xE0EE},
    {"seong", 0xE0F2}, {"se", 0xE1A6}, {"so", 0xE1AF}, {"sok", 0xE1D4},
    {"son", 0xE1DD}, {"sol", 0xE1E3}, {"song", 0xE1E4}, {"swae", 0xE1EC},
    {"soe", 0xE1F1}, {"su", 0xE1F3}, {"suk", 0xE2D2}, {"sun", 0xE2DE},
    {"sul", 0xE2F9}, {"sung", 0xE2FD}, {"seul", 0xE3A2}, {"seup", 0xE3A5},
    {"seung", 0xE3AA}, {"si", 0xE3B4}, {"sik", 0xE3D0}, {"sin", 0xE3DF},
    {"sil", 0xE3F7}, {"sim", 0xE3FB}, {"sip", 0xE4A7},
    // ㅆ
    {"ssang", 0xE4AA}, {"ssi", 0xE4AB},
    // ㅇ
    {"a", 0xE4AC}, {"ak", 0xE4BE}, {"an", 0xE4CC}, {"al", 0xE4D6},
    {"am", 0xE4DA}, {"ap", 0xE4E2}, {"ang", 0xE4E6}, {"ae", 0xE4ED},
    {"aek", 0xE4F8}, {"aeng", 0xE5A1}, {"ya", 0xE5A5}, {"yak", 0xE5B0},
    {"yang", 0xE5B9}, {"eo", 0xE5D8}, {"eok", 0xE5E2}, {"eon", 0xE5E7},
    {"eol", 0xE5ED}, {"eom", 0xE5EF}, {"eop", 0xE5F5}, {"en", 0xE5F7},
    {"yeo", 0xE5F8}, {"yeok", 0xE6B2}, {"yeon", 0xE6BF}, {"yeol", 0xE6EA},
    {"yeom", 0xE6F4}, {"yeop", 0xE7A5}, {"yeong", 0xE7A9}, {"ye", 0xE7D1},
    {"o", 0xE7E9}, {"ok", 0xE8A9}, {"on", 0xE8AE}, {"ol", 0xE8B4},
    {"ong", 0xE8B5}, {"wa", 0xE8BE}, {"wan", 0xE8C6}, {"wal", 0xE8D8},
    {"wang", 0xE8D9}, {"wae", 0xE8DE}, {"oe", 0xE8E2}, {"yo", 0xE8E7},
    {"yok", 0xE9AF}, {"yong", 0xE9B5}, {"u", 0xE9CD}, {"uk", 0xE9ED},
    {"un", 0xE9F6}, {"ul", 0xEAA5}, {"ung", 0xEAA8}, {"won", 0xEAAA},
    {"wol", 0xEAC5}, {"wi", 0xEAC8}, {"yu", 0xEAE1}, {"yuk", 0xEBBB},
    {"yun", 0xEBC2}, {"yul", 0xEBCF}, {"yung", 0xEBD4}, {"eun", 0xEBD9},
    {"eul", 0xEBE0}, {"eum", 0xEBE1}, {"eup", 0xEBE7}, {"eung", 0xEBEA},
    {"eui", 0xEBEE}, {"i", 0xECA3}, {"ik", 0xECC9}, {"in", 0xECD1},
    {"il", 0xECE9}, {"im", 0xECF2}, {"ip", 0xECFD}, {"ing", 0xEDA4},
    // ㅈ
    {"ja", 0xEDA8}, {"jak", 0xEDC2}, {"jan", 0xEDCF}, {"jam", 0xEDD4},
    {"jap", 0xEDDA}, {"jang", 0xEDDB}, {"jae", 0xEEA2}, {"jaeng", 0xEEB3},
    {"jeo", 0xEEB7}, {"jeok", 0xEED3}, {"jeon", 0xEEEC}, {"jeol", 0xEFB7},
    {"jeom", 0xEFBF}, {"jeop", 0xEFC8}, {"jeong", 0xEFCB}, {"je", 0xF0A4},
    {"jo", 0xF0BB}, {"jok", 0xF0E9}, {"jon", 0xF0ED}, {"jol", 0xF0EF},
    {"jong", 0xF0F2}, {"jwa", 0xF1A5}, {"joe", 0xF1AA}, {"ju", 0xF1AB},
    {"juk", 0xF1D3}, {"jun", 0xF1D5}, {"jul", 0xF1E8}, {"jung", 0xF1E9},
    {"jeuk", 0xF1ED}, {"jeul", 0xF1EE}, {"jeup", 0xF1EF}, {"jeung", 0xF1F2},
    {"ji", 0xF1FD}, {"jik", 0xF2C1}, {"jin", 0xF2C6}, {"jil", 0xF2E9},
    {"jim", 0xF2F8}, {"jip", 0xF2FA}, {"jing", 0xF3A3},
    // ㅊ
    {"cha", 0xF3A6}, {"chak", 0xF3B5}, {"chan", 0xF3BC}, {"chal", 0xF3CB},
    {"cham", 0xF3D0}, {"chang", 0xF3DA}, {"chae", 0xF3F0}, {"chaek", 0xF3FC},
    {"cheo", 0xF4A2}, {"cheok", 0xF4A6}, {"cheon", 0xF4B5}, {"cheol", 0xF4C8},
    {"cheom", 0xF4D2}, {"cheop", 0xF4DC}, {"cheong", 0xF4E6}, {"che", 0xF4EE},
    {"cho", 0xF4F8}, {"chok", 0xF5B5}, {"chon", 0xF5BB}, {"chong", 0xF5BF},
    {"chwal", 0xF5C9}, {"choe", 0xF5CA}, {"chu", 0xF5CD}, {"chuk", 0xF5E4},
    {"chun", 0xF5F0}, {"chul", 0xF5F3}, {"chung", 0xF5F6}, {"chwe", 0xF5FC},
    {"chwi", 0xF6A2}, {"cheuk", 0xF6B0}, {"cheung", 0xF6B5}, {"chi", 0xF6B6},
    {"chik", 0xF6CE}, {"chin", 0xF6D1}, {"chil", 0xF6D2}, {"chim", 0xF6D5},
    {"chip", 0xF6DE}, {"ching", 0xF6DF},
    // ㅋ
    {"khwae", 0xF6E1},
    // ㅌ
    {"tha", 0xF6E2}, {"thak", 0xF6F0}, {"than", 0xF7A2}, {"thal", 0xF7AC},
    {"tham", 0xF7AE}, {"thap", 0xF7B2}, {"thang", 0xF7B5}, {"thae", 0xF7BA},
    {"thaek", 0xF7C8}, {"thaeng", 0xF7CB}, {"theo", 0xF7CC}, {"tho", 0xF7CD},
    {"thong", 0xF7D1}, {"thoe", 0xF7D8}, {"thu", 0xF7DE}, {"theuk", 0xF7E4},
    {"theum", 0xF7E6},
    // ㅍ
    {"pha", 0xF7E7}, {"phan", 0xF7F7}, {"phal", 0xF8A2}, {"phae", 0xF8A5},
    {"phaeng", 0xF8B0}, {"phyak", 0xF8B4}, {"phyeon", 0xF8B5},
    {"phyeom", 0xF8BF}, {"phyeong", 0xF8C0}, {"phye", 0xF8C5}, {"pho", 0xF8CF},
    {"phok", 0xF8EB}, {"phyo", 0xF8F1}, {"phum", 0xF9A1}, {"phung", 0xF9A3},
    {"phi", 0xF9A8}, {"phil", 0xF9AF}, {"phip", 0xF9B9},
    // ㅎ
    {"ha", 0xF9BB}, {"hak", 0xF9C9}, {"han", 0xF9CE}, {"hal", 0xF9DC},
    {"ham", 0xF9DE}, {"hap", 0xF9EA}, {"hang", 0xF9F1}, {"hae", 0xFAA4},
    {"haek", 0xFAB6}, {"haeng", 0xFAB8}, {"hyang", 0xFABD}, {"heo", 0xFAC6},
    {"heon", 0xFACA}, {"heol", 0xFACE}, {"heom", 0xFACF}, {"hyeok", 0xFAD1},
    {"hyeon", 0xFAD5}, {"hyeol", 0xFAEA}, {"hyeom", 0xFAEE}, {"hyeop", 0xFAEF},
    {"hyeong", 0xFAFB}, {"hye", 0xFBB1}, {"ho", 0xFBBA}, {"hok", 0xFBE3},
    {"hon", 0xFBE6}, {"hol", 0xFBEC}, {"hong", 0xFBEF}, {"hwa", 0xFBF9},
    {"hwak", 0xFCA9}, {"hwan", 0xFCAF}, {"hwal", 0xFCC0}, {"hwang", 0xFCC5},
    {"hoe", 0xFCDD}, {"hoek", 0xFCF1}, {"hoeng", 0xFCF3}, {"hyo", 0xFCF6},
    {"hu", 0xFDA5}, {"hun", 0xFDB2}, {"hung", 0xFDBC}, {"hwon", 0xFDBD},
    {"hwe", 0xFDC1}, {"hwi", 0xFDC4}, {"hyu", 0xFDCC}, {"hyul", 0xFDD1},
    {"hyung", 0xFDD4}, {"heuk", 0xFDD9}, {"heun", 0xFDDA}, {"heul", 0xFDDE},
    {"heum", 0xFDE2}, {"heup", 0xFDE5}, {"heung", 0xFDE9}, {"heui", 0xFDEA},
    {"hil", 0xFDFE},
    // The last reading, "hil", starts and ends at 0xFDFE: the first code of a
    // run is always listed.
    {nullptr, 0xFDFE},
};

namespace {

// findreading's lookup: every reading packed into one integer, its bytes
// from the lowest up, and an open-addressing table of the entry numbers by
// that key, built at compile time.  A reading has at most 7 letters, so a
// text of 8 bytes or more is no reading and needs no probe.
constexpr std::uint64_t NOKEY = ~std::uint64_t{0};

// Gives a text of up to 7 bytes a key that no other such text has, so comparing two keys replaces
// comparing two strings. "ka" becomes 0x616B: 'k' (0x6B) in the lowest byte, 'a' (0x61) in the
// next. The text must not be null; an empty one gives 0, which is the key of no reading.
constexpr std::uint64_t packed(const char* text) {
    std::uint64_t key = 0;
    for (int i = 0; i < 8; ++i) {
        // The end is tested before the byte is added, and nothing past the NUL is read. A NUL at
        // index 7 still gives a key, so 7 letters are the longest that fit.
        if (text[i] == '\0') return key;
        // The byte is made unsigned so that one of 0x80 or more carries no sign, and widened to 64
        // bits before the shift, which goes far past the width of an int.
        key |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
    }
    // Eight bytes without a NUL. This value can't clash with a real key, whose top byte is 0
    // because it holds at most 7 letters.
    return NOKEY;
}

constexpr int SLOTBITS = 12;  // 4096 slots for the 473 readings: few probes go past the first
constexpr int SLOTS = 1 << SLOTBITS;
// Can't be 0, since 0 is the number of a real entry, "ka".
constexpr std::int16_t EMPTY = -1;

// Multiplies modulo 2^64 and keeps the top 12 bits, so the result is 0 to 4095 and needs no
// further masking. The top bits are used because carries run upward: they depend on every letter,
// where the low bits of the product would depend on the first letters alone.
constexpr int homeslot(std::uint64_t key) {
    return static_cast<int>((key * 0x9E3779B97F4A7C15u) >> (64 - SLOTBITS));
}

struct ReadingTable {
    // By entry number, the same order as ReadingIndex, so a probe compares integers and never
    // follows a string pointer.
    std::uint64_t keys[READINGS];
    // Each used slot holds an entry number, 0 to 472, or EMPTY; the key itself is found through
    // that number.
    std::int16_t slots[SLOTS];
};

// Inserts the entries in index order, each at its home slot or the next free one after it,
// wrapping from 4095 to 0. Nothing is ever removed, so there is no gap between a key's home slot
// and its place, which is what lets lookup() stop at the first empty slot.
constexpr ReadingTable buildtable() {
    ReadingTable table{};
    for (std::int16_t& slot : table.slots) slot = EMPTY;
    // The terminating entry is left out: its reading is null and has no key. With fewer than
    // READINGS readings ahead of it, the loop would reach a null reading and the build would fail.
    for (int i = 0; i < READINGS; ++i) {
        table.keys[i] = packed(ReadingIndex[i].reading);
        int slot = homeslot(table.keys[i]);
        while (table.slots[slot] != EMPTY) slot = (slot + 1) % SLOTS;
        table.slots[slot] = static_cast<std::int16_t>(i);
    }
    return table;
}

// Being constexpr, the table needs no set-up at run time and can be searched in the static_assert
// below.
constexpr ReadingTable Readings = buildtable();

// Follows the same probe order as buildtable(), and the two must change together. The loop ends
// for every key because only 473 of the 4096 slots are filled, so an empty one is always met.
constexpr int lookup(std::uint64_t key) {
    for (int slot = homeslot(key); Readings.slots[slot] != EMPTY; slot = (slot + 1) % SLOTS) {
        const int entry = Readings.slots[slot];
        // Sharing a slot is not enough: different keys may have the same home, so the whole key
        // decides.
        if (Readings.keys[entry] == key) return entry;
    }
    return -1;
}

// Every reading has a key of its own and is found under it, so the lookup
// gives the entry the scan from the first entry on would give.
constexpr bool everyreadingfound() {
    for (int i = 0; i < READINGS; ++i) {
        // The NOKEY test is needed besides the lookup: a single reading of 8 letters would be
        // found here under NOKEY, yet findreading() never probes for that value. A reading entered
        // twice fails the second test, as the lookup gives the earlier entry.
        if (Readings.keys[i] == NOKEY || lookup(Readings.keys[i]) != i) return false;
    }
    return true;
}
// An edit of the index that adds a duplicate or an overlong reading stops the build here. Only
// spellings are checked, not the order of the codes.
static_assert(everyreadingfound());

}  // namespace

// The entry whose reading equals the text: a text of 8 bytes or more is no
// reading, and a shorter one has the key of no other text.
const ReadingEntry* findreading(const char* text) {
    const std::uint64_t key = packed(text);
    const int entry = key == NOKEY ? -1 : lookup(key);
    // Points into ReadingIndex itself, so the caller may read the entry after it; for "hil", the
    // last reading, that is the terminator.
    return entry < 0 ? nullptr : &ReadingIndex[entry];
}

namespace {

// The entries of the modern syllables' readings by the syllable's number,
// each found by its spelling when it is first asked for: 0 not yet, -1
// none, else 1 + the entry.
std::int16_t bysyllable[MODERNSYLLABLES];

}  // namespace

// Once a number's result is kept, text is no longer read, so a number must always come with its
// own spelling; a wrong one on the first call would stick for later calls.
const ReadingEntry* findsyllablereading(int number, const char* text) {
    // Numbers outside the cache, negative ones included, are looked up by text every time and
    // nothing is kept for them.
    if (number < 0 || number >= MODERNSYLLABLES) return findreading(text);
    // A reference, so that the assignment below fills the cache.
    std::int16_t& known = bysyllable[number];
    if (known == 0) {
        const ReadingEntry* entry = findreading(text);
        // One is added because 0 means not yet asked: "ka", entry 0, is kept as 1, and the last
        // reading as 473. A miss is kept as -1, so a syllable without Hanja is searched for only
        // once too.
        known = static_cast<std::int16_t>(entry ? entry - ReadingIndex + 1 : -1);
    }
    // Takes the added one off again: a kept 1 gives entry 0.
    return known > 0 ? &ReadingIndex[known - 1] : nullptr;
}
