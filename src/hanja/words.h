// Hanja words of runs of syllables, from libhangul's Hanja dictionary.
#pragma once

#include <cstdint>

// The longest sequence of syllables looked up.  No key of the system
// dictionary is longer than 18 syllables; a longer key of another
// dictionary is never found.
constexpr int WORDSYLLABLES = 24;

// The system dictionary, libhangul's own.
extern const char* const SystemDictionary;

// Loads the dictionary file (the system one for nullptr) once, before any
// input is read.  A file that is missing, unreadable, a directory or holds
// no entry is fatal.
void wordsload(const char* file);

// syllables: count (2 to WORDSYLLABLES) modern syllable numbers (offsets
// from U+AC00).  Gives the number of syllables of the longest key of two or
// more syllables that begins them, 0 for none.  Only entries whose key is Hangul syllables
// and whose word is CJK ideographs alone count.  One prefix query of the
// dictionary, or none for a text asked for a little while before.
int wordmatch(const std::uint16_t* syllables, int count);

// The words of the key that the last wordmatch() found, in the dictionary's
// order, each once, separated by one blank: in Shift-JIS as candidate
// lists write Hanja (a word with a character that KS C 5601 lacks left
// out), or under utf8 as the dictionary has them.  Empty when no word is
// left.  Valid until the next wordmatch().
const char* wordlist();
