// The rows of each kind with their packed spellings, shares and jamo, and
// the Hangul of a key.
#include "hangul/syllable.h"

#include <cstring>

#include "ground/text.h"

namespace {

#include "hangul/jamounicode.inc"

constexpr std::uint8_t length(const char* s) {
    std::uint8_t n = 0;
    while (s[n]) ++n;
    return n;
}

// The modern jamo in the order that composes the syllables.
constexpr char32_t CHOSEONG = 0x1100, JUNGSEONG = 0x1161, JONGSEONG = 0x11A7;
constexpr char32_t IEUNG = 0x110B;  // the initial of a syllable spelled without one

// What a row shares of a modern syllable's number: its jamo's place among
// the modern jamo of its kind times the kind's weight, where it is one.
constexpr std::uint16_t share(char32_t jamo, char32_t first, int count, int weight) {
    const char32_t k = jamo - first;
    return k < static_cast<char32_t>(count) ? static_cast<std::uint16_t>(k * weight) : NOTMODERN;
}

struct KindTable {
    const JamoSpelling* table;
    const char32_t* jamo;
    int first;  // its first row's number
    bool extension;  // no modern syllable has its rows, whatever their jamo
};

constexpr JamoRows kindrows() {
    JamoRows k{};
    constexpr int weight[3] = {MODERNVOWELS * MODERNFINALS, MODERNFINALS, 1};
    constexpr char32_t first[3] = {CHOSEONG, JUNGSEONG, JONGSEONG};
    constexpr int count[3] = {MODERNINITIALS, MODERNVOWELS, MODERNFINALS};
    const KindTable kinds[3][3] = {
        {{seoxinitials, seoxinitialsunicode, SEOXINITIAL, true}, {initials, initialsunicode, INITIAL, false}, {}},
        {{seoxvowels, seoxvowelsunicode, SEOXVOWEL, true}, {vowels, vowelsunicode, VOWEL, false}, {}},
        {{seoxfinals, seoxfinalsunicode, SEOXFINAL, true},
         {finals1, finals1unicode, FINAL1, false},
         {finals2, finals2unicode, FINAL2, false}}};
    for (int kind = 0; kind < 3; ++kind)
        for (const KindTable& t : kinds[kind]) {
            if (!t.table) continue;
            for (int i = 0; t.table[i].spelling; ++i) {
                const char* s = t.table[i].spelling;
                const std::uint8_t n = length(s);
                if (n > 4) throw "a spelling longer than a row's packed form holds";
                std::uint32_t packed = 0;
                for (int c = 0; c < n; ++c) packed |= std::uint32_t{static_cast<unsigned char>(s[c])} << (8 * c);
                const std::uint16_t part =
                    t.extension ? NOTMODERN : share(t.jamo[i], first[kind], count[kind], weight[kind]);
                k.row[kind][t.first + i] = {packed, n, part, t.jamo[i]};
            }
        }
    k.row[0][0].syllablepart = NOINITIALPART;
    k.row[0][0].jamo = IEUNG;
    return k;
}

// Each standalone row's spelling is unique in its table, and its jamo the
// one of its row.
template <std::size_t N>
constexpr int rowsof(const char32_t (&)[N]) {
    return static_cast<int>(N);
}
static_assert(rowcount(nathjamo) == rowsof(nathjamounicode) && rowcount(seoxnathjamo) == rowsof(seoxnathjamounicode));

}  // namespace

extern constexpr JamoRows jamorows = kindrows();

namespace {

// No share is above NOTMODERN, so that two of them fit the sixteen bits of
// a part.
constexpr bool sharesfit(const JamoRows& rows) {
    for (const auto& kind : rows.row)
        for (const JamoRow& row : kind)
            if (row.syllablepart > NOTMODERN) return false;
    return 2 * NOTMODERN <= UINT16_MAX;
}
static_assert(sharesfit(jamorows));

// The shares of keynumber(), from the rows.
constexpr KeyNumberParts keynumberpartsof(const JamoRows& rows) {
    KeyNumberParts parts{};
    for (unsigned low = 0; low < KEYLOWROWS; ++low)
        parts.initialvowel[low] =
            static_cast<std::uint16_t>(rows.row[0][low & KEYROW].syllablepart + rows.row[1][low >> KEYVOWEL].syllablepart);
    for (unsigned row = 0; row <= KEYROW; ++row) parts.final[row] = rows.row[2][row].syllablepart;
    return parts;
}

}  // namespace

extern constexpr KeyNumberParts keynumberparts = keynumberpartsof(jamorows);

int keytext(unsigned key, char* out) {
    const std::uint64_t spelling = keyspelling(key);
    int n = 0;
    while (n < 8 && (spelling >> (8 * n) & 0xFF)) {
        out[n] = static_cast<char>(spelling >> (8 * n));
        ++n;
    }
    out[n] = '\0';
    return n;
}

int keyhangul(unsigned key, char* out) {
    out[0] = '\0';
    if (const unsigned number = keynumber(key); number < MODERNSYLLABLES) {
        const int n = pututf8(FIRSTSYLLABLE + number, out);
        out[n] = '\0';
        return n;
    }
    const char32_t initial = jamorows.row[0][key & KEYROW].jamo;
    const char32_t vowel = jamorows.row[1][key >> KEYVOWEL & KEYROW].jamo;
    const unsigned finalrow = key >> KEYFINAL & KEYROW;
    const char32_t final = jamorows.row[2][finalrow].jamo;
    if (!initial || !vowel || (finalrow && !final)) return 0;
    int n = pututf8(initial, out);
    n += pututf8(vowel, out + n);
    if (final) n += pututf8(final, out + n);
    out[n] = '\0';
    return n;
}

const char* nathspelling(unsigned jamo) {
    const JamoSpelling* table = jamo & NATHSEOX ? seoxnathjamo : nathjamo;
    return table[(jamo & ~NATHSEOX) - 1].spelling;
}

int nathhangul(unsigned jamo, char* out) {
    const char32_t* unicode = jamo & NATHSEOX ? seoxnathjamounicode : nathjamounicode;
    const char32_t c = unicode[(jamo & ~NATHSEOX) - 1];
    out[0] = '\0';
    if (!c) return 0;
    const int n = pututf8(c, out);
    out[n] = '\0';
    return n;
}
