// The syllable parser: one romanized Hangul syllable at a position.
#pragma once

#include <cstdint>

#include "roman/jamo.h"

// Gives the spelling of the first row whose spelling or alternative begins
// text, and sets matched to that string's length; nullptr and 0 otherwise.
const char* jamomatch(const char* text, const JamoSpelling* table, int& matched);

// 1 when the character at p ends a syllable.
int isboundary(const char* p, int capon, int atsign);

// Parses a syllable at text (length characters to the end of the line).
// Gives the canonical spelling in the parser's own buffer, valid until the
// next call, or nullptr.  consumed is the number of input characters taken.
const char* zvsyllable(const char* text, std::int16_t length, std::int16_t& consumed,
                       std::int16_t& vowelseen, int mustinitial);

// A standalone jamo after the nath character, or nullptr.
const char* nathsyllable(const char* text, std::int16_t& consumed, std::int16_t& vowelseen);

// Forgets what the parser remembers of the current line.  Call it when a new
// line begins and whenever seox, capon or delim change.
void syllablereset();
