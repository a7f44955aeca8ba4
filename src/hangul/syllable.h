// What a syllable is: its rows in the jamo tables as one number, its key,
// and what the key gives, its spelling, its number as a modern syllable and
// its Hangul; and the standalone jamo after the nath character by their
// rows.  The scanner gives syllables as keys, and every later stage and
// the writer read them from the key alone.
#pragma once

#include <cstdint>

#include "hangul/jamorows.h"

// The modern Hangul syllables of Unicode, U+AC00 to U+D7A3; a syllable's
// number is its offset from U+AC00.
constexpr int MODERNSYLLABLES = 11172;
constexpr char32_t FIRSTSYLLABLE = 0xAC00;
constexpr int MODERNINITIALS = 19, MODERNVOWELS = 21, MODERNFINALS = 28;  // finals with none

// The syllable arithmetic: the number of the modern syllable of initial i,
// vowel v and final f (0 for none), each in the jamo order of Unicode.
constexpr int syllablenumberof(int i, int v, int f) { return (i * MODERNVOWELS + v) * MODERNFINALS + f; }
constexpr int initialof(int number) { return number / (MODERNVOWELS * MODERNFINALS); }
constexpr int vowelof(int number) { return number / MODERNFINALS % MODERNVOWELS; }
constexpr int finalof(int number) { return number % MODERNFINALS; }

constexpr int rowcount(const JamoSpelling* table) {
    int n = 0;
    while (table[n].spelling) ++n;
    return n;
}

// A syllable's rows in one number, its key: the number of its initial's
// row (0 for none), its vowel's and its final's (0 for none), five bits
// each.  The rows of a kind are numbered from 1 across its tables: the
// extension initials then the initials, the extension vowels then the
// vowels, the extension finals, finals1 then finals2.
constexpr int KEYVOWEL = 5, KEYFINAL = 10;
constexpr unsigned KEYROW = 31;
constexpr int SEOXINITIAL = 1, INITIAL = SEOXINITIAL + rowcount(seoxinitials);
constexpr int SEOXVOWEL = 1, VOWEL = SEOXVOWEL + rowcount(seoxvowels);
constexpr int SEOXFINAL = 1, FINAL1 = SEOXFINAL + rowcount(seoxfinals), FINAL2 = FINAL1 + rowcount(finals1);
static_assert(INITIAL + rowcount(initials) - 1 <= static_cast<int>(KEYROW) &&
              VOWEL + rowcount(vowels) - 1 <= static_cast<int>(KEYROW) &&
              FINAL2 + rowcount(finals2) - 1 <= static_cast<int>(KEYROW));
constexpr unsigned makekey(unsigned initial, unsigned vowel, unsigned final) {
    return initial | vowel << KEYVOWEL | final << KEYFINAL;
}
constexpr unsigned KEYS = (KEYROW + 1) << KEYFINAL;  // every key is below

// What a syllable takes of a row: its spelling packed into 32 bits, the
// first byte the lowest; the spelling's length; its share of a modern
// syllable's number, initial * 588 + vowel * 28 + final in the orders of
// syllablenumberof (no initial: ieung).  A row of the extension tables,
// which no modern syllable has, shares NOTMODERN, which takes every sum out
// of the range.
struct JamoRow {
    std::uint32_t packed;
    std::uint8_t length;
    std::uint16_t syllablepart;
    char32_t jamo;  // its conjoining jamo, 0 for none
};
constexpr std::uint16_t NOTMODERN = 0x4000;
constexpr std::uint16_t NOINITIALPART = 11 * MODERNVOWELS * MODERNFINALS;

// By kind (initial, vowel, final) and row number; row 0 of the initials is
// none (ieung's share), of the finals none.
struct JamoRows {
    JamoRow row[3][KEYROW + 1];
};
extern const JamoRows jamorows;

// The longest spelling of a syllable built from the tables: the longest
// initial, vowel and final spellings together.
constexpr int LONGESTSYLLABLE = 8;

// The spelling of the syllable of the key, packed into 64 bits as a row's.
inline std::uint64_t keyspelling(unsigned key) {
    const JamoRow& i = jamorows.row[0][key & KEYROW];
    const JamoRow& v = jamorows.row[1][key >> KEYVOWEL & KEYROW];
    const JamoRow& f = jamorows.row[2][key >> KEYFINAL & KEYROW];
    return i.packed | std::uint64_t{v.packed} << (8 * i.length) | std::uint64_t{f.packed} << (8 * (i.length + v.length));
}

// The spelling as text into out (at least LONGESTSYLLABLE + 1 bytes),
// NUL-terminated; gives its length.
int keytext(unsigned key, char* out);

// The rows' shares of a key's number, the initial's and the vowel's
// summed by the key's bits below its final: two reads where the rows take
// three, for a number asked of every syllable of a line.
constexpr unsigned KEYLOWROWS = 1u << KEYFINAL;
struct KeyNumberParts {
    std::uint16_t initialvowel[KEYLOWROWS];
    std::uint16_t final[KEYROW + 1];
};
extern const KeyNumberParts keynumberparts;

// Its number as a modern syllable, MODERNSYLLABLES or more for none.
inline unsigned keynumber(unsigned key) {
    return keynumberparts.initialvowel[key & (KEYLOWROWS - 1)] + keynumberparts.final[key >> KEYFINAL & KEYROW];
}

// Room for the Hangul of a syllable: three jamo of three bytes and a NUL.
constexpr int HANGULSIZE = 16;

// The Hangul of the syllable of the key, in UTF-8 and NUL-terminated, into
// out (HANGULSIZE bytes): the modern syllable, else the conjoining jamo of
// its initial (ieung for none), vowel and final, which the extension tables
// give.  Gives the length; 0, with out empty, where a row has no jamo.
int keyhangul(unsigned key, char* out);

// A standalone jamo by its row: NATHSEOX for a row of seoxnathjamo, plus
// its row's number from 1.
constexpr unsigned NATHSEOX = 0x100;
const char* nathspelling(unsigned jamo);

// Its compatibility jamo (U+3131 to U+318E) in UTF-8 into out (HANGULSIZE
// bytes); gives its length, 0 where the row has none.
int nathhangul(unsigned jamo, char* out);
