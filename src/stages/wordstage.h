// The word stage: finds the Hanja words of a cut line's runs of syllables
// in the word dictionary (hanja/words.h) and marks their word lines.
#pragma once

#include "hangul/line.h"

// A run is a sequence of syllable pieces, nothing between them but dropped
// delimiters.  From a run's first syllable, and at each syllable after it
// that no word has taken, the longest key of two or more modern syllables
// that begins there gets a word line after its last syllable's line; the
// run goes on after it, or at the next syllable where no key begins.
void findwords(Line& line);
