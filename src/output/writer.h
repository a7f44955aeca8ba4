// The output writer: every byte of standard output, and the piece trace.
#pragma once

#include <cstdint>

// What the scanner hands over.
enum class Piece : std::uint8_t {
    PLAIN,        // a piece of a converted line that is no syllable
    SYLLABLE,     // a syllable's canonical spelling: its Hanja are listed
    JAMO,         // a standalone jamo's spelling, without the nath character
    LINEEND,      // the end of a converted line, text "\n"
    UNCONVERTED,  // a line that is not converted, then its "\n": written as they are
    INPUTEND,     // the end of input, text nullptr
};

// Writes one piece (and traces it under debug2).
void writepiece(const char* text, Piece kind);

// Writes the syllable of the key (jamo.h) as the piece of its spelling.
void writesyllable(unsigned key);

// The word line of a sequence of syllables: their spellings joined with
// "-", padded as a syllable's, then the words.  Nothing when words is
// empty.
void writewords(const char* spellings, const char* words);
