// The line scanner: cuts one converted line into the line's pieces
// (hangul/line.h), every byte in one, and writes nothing.  The driver hands
// the cut line on to the stages and the writer.
#pragma once

#include "hangul/line.h"

// Takes in the settings that shape a cut (and a parse); made again whenever
// they change.
void cutprepare();

// Cuts the NUL-terminated line text of length characters (no NUL among
// them) into line, which keeps pointing at text.
void cutline(Line& line, const char* text, int length);

// The same piece by piece, for a trace of each piece as it is cut:
// cutstart, then cutpieces with one set until it gives false.  Each call
// cuts the next piece or the next few (a row of syllables), so that the
// parser's trace of the attempts for a piece comes before the piece's.
void cutstart(Line& line, const char* text, int length);
bool cutpieces(Line& line, bool one);

// A line that is not converted: its text is written as it is.
void cutunconverted(Line& line, const char* text, int length);
