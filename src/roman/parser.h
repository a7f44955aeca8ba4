// The syllable parser: one romanized Hangul syllable at a position.
#pragma once

#include <cstdint>

#include "roman/jamo.h"

// 1 when the character at p ends a syllable: anything but a letter (with
// atsign set, '@' is not a boundary), the delimiter, and under capon a capital.
int isboundary(const char* p, int capon, int atsign);

// Parses a syllable at text (length characters to the end of the line,
// where a NUL ends its text, as it does every line the driver reads).
// Gives the canonical spelling in the parser's own buffer, valid until the
// next call, or nullptr.  consumed is the number of input characters taken;
// vowelseen is 1 with every syllable.  With mustinitial set only a syllable
// that begins with an initial consonant is accepted.
//
// The look-ahead trials are remembered per line, so the parse of a whole
// line takes time linear in its length.  A line is known by its number
// (Settings.lineno) and where it ends (text + length): a call for another
// line, or under other settings (seox, capon, delim, debug5), forgets what
// was remembered.  A caller that parses other text at the same place under
// the same line number gives it another number first.  Under debug5 every
// parse attempt actually made is traced; an outcome already remembered is
// taken without one, also for a call from outside (a remembered "no").
const char* zvsyllable(const char* text, std::int16_t length, std::int16_t& consumed,
                       std::int16_t& vowelseen, int mustinitial);

// For a caller that parses pieces all over one line without debug5: makes
// the memo that of the line ending at end, length characters long, once;
// linekey then parses at text (length > 0 characters before end, text[0] a
// byte that syllablemaybegins) as zvsyllable does without mustinitial,
// without asking again whether the memo is the line's, and gives the
// syllable's key (jamo.h), or -1 for none, and in consumed the characters
// it takes.  Any call of zvsyllable in between leaves the memo so, unless
// it is for another line or under other settings.
void syllableline(const char* end, int length);
int linekey(const char* text, std::int16_t length, std::int16_t& consumed);
// What linekey gives at length where the memo knows a syllable there
// already, and -1 where it knows none or nothing: no parse is made.
int knownkey(std::int16_t length, std::int16_t& consumed);

// The spelling of the syllable of the key in the parser's buffer, as
// zvsyllable gives it.
const char* keysyllable(unsigned key);

// The number of the modern syllable (jamo.h: its offset from U+AC00) that
// text spells, where text is the syllable zvsyllable gave last, still in
// the parser's buffer; -1 for other text and for a syllable with extension
// jamo.
int syllablenumber(const char* text);

// The key (jamo.h) of that syllable, -1 for other text.
int syllablekey(const char* text);

// Whether a syllable may begin with c: some string of the initial or vowel
// tables in use begins with it.  Where none does, zvsyllable gives nullptr
// (and, without debug5, makes no parse).
bool syllablemaybegins(char c);

// A standalone jamo after the nath character, or nullptr.
const char* nathsyllable(const char* text, std::int16_t& consumed, std::int16_t& vowelseen);

// Sets aside what the parser remembers of the current line, and puts it
// back: parses made in between then change nothing for later calls, which
// make (and under debug5 trace) the attempts they would have made without
// them.  The syllables they found stay valid, for they depend only on
// where they begin.
void syllablekeep();
void syllablerestore();
