// The syllable parser: one romanized Hangul syllable at a position of the
// line being cut.  The scanner makes the parser's memory that of each line
// before it parses in it (parseline); a syllable comes as its key
// (hangul/syllable.h).
#pragma once

#include <cstdint>

#include "roman/jamo.h"

// 1 when the character at p ends a syllable: anything but a letter (with
// atsign set, '@' is not a boundary), the delimiter, and under capon a capital.
int isboundary(const char* p, int capon, int atsign);

// Takes in the settings that shape a parse (seox, capon, delim, debug5);
// made again whenever they change.
void parseprepare();

// Makes the parser's memory that of the line ending at end, length
// characters long (where a NUL ends its text, as it does every line the
// driver reads): what it remembered of another line is forgotten.
void parseline(const char* end, int length);

// Parses a syllable at text (length characters to the end of the line
// made with parseline).  Gives its key, or -1 for none; consumed is the
// number of input characters taken.  With mustinitial set only a syllable
// that begins with an initial consonant is accepted.
//
// The look-ahead trials are remembered for the line, so the parse of a
// whole line takes time linear in its length.  Under debug5 every parse
// attempt actually made is traced; an outcome already remembered is taken
// without one, also for a call from outside (a remembered "no").
int zvsyllable(const char* text, std::int16_t length, std::int16_t& consumed, int mustinitial);

// For the scanner's parses without debug5: linekey parses at text
// (length > 0 characters before the line's end, text[0] a byte that
// syllablemaybegins) as zvsyllable does without mustinitial, and gives the
// syllable's key, or -1 for none, and in consumed the characters it takes.
int linekey(const char* text, std::int16_t length, std::int16_t& consumed);
// What linekey gives at length where the memory knows a syllable there
// already, and -1 where it knows none or nothing: no parse is made.
int knownkey(std::int16_t length, std::int16_t& consumed);

// Whether a syllable may begin with c: some string of the initial or vowel
// tables in use begins with it.  Where none does, zvsyllable gives -1
// (and, without debug5, makes no parse).
bool syllablemaybegins(char c);

// A standalone jamo after the nath character: its row (hangul/syllable.h),
// or -1.
int nathsyllable(const char* text, std::int16_t& consumed);
