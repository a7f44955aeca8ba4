// The output writer: every byte of standard output, and the piece trace.
// It formats a whole cut line (hangul/line.h) from its pieces and word
// lines, asking the hanja tables for candidates and words.
#pragma once

#include "hangul/line.h"

// Takes in the settings that shape an output line (jnew, dump, utf8,
// hangul); made again whenever they change.
void writeprepare();

// Writes the line: under the listing a line per piece, and the word lines;
// under hangul one line of text; an unconverted line as it is.
void writeline(const Line& line);

// The end of input: what is buffered is written.
void writeend();

// The trace of a piece under debug2, on standard error, and of a line's end.
void tracepiece(const Line& line, const Piece& piece);
void tracelineend();
