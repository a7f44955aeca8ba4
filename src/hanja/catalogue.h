// The 2350 Hangul syllables of KS C 5601 by romanized spelling.
#pragma once

#include <cstdint>

#include "hangul/syllable.h"  // MODERNSYLLABLES, of which these are a part

constexpr int SYLLABLES = 2350;


// Entry i is KS code 0xB0A1 + (i / 94) * 256 + i % 94; a nullptr ends it.
extern const char* const SyllableCatalogue[SYLLABLES + 1];

// Catalogue index of the spelling, or -1.
std::int16_t syllableindex(const char* text);
