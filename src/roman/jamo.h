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
