// The output writer: every byte of standard output, and the piece trace.
#pragma once

// text: the piece, or nullptr at the end of input.  is_syllable: a spelling
// from the parser.  lookup: list its Hanja (0 for a nath-marked jamo).
// piecewise: the piece belongs to a converted line.
void writepiece(const char* text, int is_syllable, int lookup, int piecewise);

// The word line of a sequence of syllables: their spellings joined with
// "-", padded as a syllable's, then the words.  Nothing when words is
// empty.
void writewords(const char* spellings, const char* words);
