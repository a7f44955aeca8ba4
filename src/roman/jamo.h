// Jamo spelling tables: how every initial, vowel and final consonant, and
// every standalone jamo, is written in Latin letters.
#pragma once

#include <cstdint>

struct JamoSpelling {
    const char* spelling;  // canonical spelling; nullptr ends a table
    const char* voiced;
    const char* alt1;
    const char* alt2;
    const char* alt3;
    std::uint16_t voiceflag;
    std::uint16_t jamoclass;
};

extern const JamoSpelling initials[];
extern const JamoSpelling seoxinitials[];
extern const JamoSpelling vowels[];
extern const JamoSpelling seoxvowels[];
extern const JamoSpelling finals1[];
extern const JamoSpelling finals2[];
extern const JamoSpelling seoxfinals[];
extern const JamoSpelling nathjamo[];
extern const JamoSpelling seoxnathjamo[];

// The strings of a table grouped by their first byte.  A string can match
// a text only when it begins with the text's first letter folded to lower
// case, so the table walk need only compare the strings of that group, in
// the order it would meet them: row by row, in a row the spelling, then
// alt1, alt2 and alt3.
struct JamoCandidate {
    const char* string;
    const char* spelling;  // the spelling of the string's row
    std::uint8_t length;
};

struct JamoIndex {
    const JamoSpelling* table;
    const std::uint16_t* first;  // candidates first[c] to first[c + 1] - 1 begin with c
    const JamoCandidate* candidates;
};

// The longest spelling of a syllable built from the tables: the longest
// initial, vowel and final spellings together.
constexpr int LONGESTSYLLABLE = 8;

// Every string of the tables is ASCII and not empty.
constexpr int JAMOFIRSTBYTES = 128;

extern const JamoIndex initialsindex;
extern const JamoIndex seoxinitialsindex;
extern const JamoIndex vowelsindex;
extern const JamoIndex seoxvowelsindex;
extern const JamoIndex finals1index;
extern const JamoIndex finals2index;
extern const JamoIndex seoxfinalsindex;
extern const JamoIndex nathjamoindex;
extern const JamoIndex seoxnathjamoindex;

// The index of one of the nine tables above, or nullptr for another table.
const JamoIndex* jamoindex(const JamoSpelling* table);
