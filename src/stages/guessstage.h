// The guess stage: reads each stretch of a cut line's letters and
// delimiters with the Korean dictionaries (guess/guess.h) and puts the
// syllables they choose in place of the scanner's pieces there.
#pragma once

#include "hangul/line.h"

// A stretch is a row of pieces each a syllable or a run of letters, where
// recognition is on; a run of two capitals or more under capon and a
// standalone jamo end one, and are left as the scanner cut them.  Under rr
// the letters are read as the Revised Romanization, and a '-' or '\''
// between two letters is a boundary within the stretch, dropped as the
// delimiter is; a boundary that begins or ends one stays.  Where the
// reader gives a way for a stretch its syllables replace the stretch's
// pieces; elsewhere the pieces stay.  Every byte stays in one piece, in
// order.
void guesswords(Line& line);

// Makes the keys of the loaded word dictionaries words the reader knows,
// beside the spell checker's.
void guessfromwords();
