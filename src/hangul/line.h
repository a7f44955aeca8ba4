// A converted line as the scanner cuts it: its pieces in order, covering
// every byte, each with what the writer needs to write it; and the word
// lines that the word stage finds among its syllables.  The scanner fills
// it, the stages read and amend it, the writer writes it whole.
#pragma once

#include <cstdint>

#include "ground/settings.h"  // LINESIZE

enum class PieceKind : std::uint8_t {
    PLAIN,     // bytes that are no syllable, written as they are
    KSCODE,    // a KS code "<ks:...>": plain, but written as its character under hangul
    SYLLABLE,  // a syllable, value its key; a delimiter dropped after it is among its bytes
    JAMO,      // a standalone jamo after the nath character, value its row (hangul/syllable.h)
    SWITCH,    // the zvon or zvoff text that switched recognition: written as nothing
};

// The code of a KSCODE piece that is not "<ks:" four hexadecimal digits ">".
constexpr std::uint16_t NOKSCODE = 0xFFFF;

struct Piece {
    std::uint16_t at;      // its first byte, from the line's start
    std::uint16_t length;  // the bytes it covers
    std::uint16_t value;
    PieceKind kind;
};

// A word line: the syllables of pieces first to first + syllables - 1 are a
// key of the word dictionary, and the line follows the last one's.
struct WordLine {
    std::uint16_t first;
    std::uint16_t syllables;
    std::int64_t key;  // where the word dictionary knows the key
};

struct Line {
    const char* text;  // NUL-terminated
    int length;
    bool converted;  // else written unchanged, without pieces
    int count;       // of pieces
    int words;       // of word lines, in the order of their pieces
    // Where the scanner goes on, while the line is cut piece by piece.
    int cutat;
    const char* switchedat;  // where an empty switch text last switched
    // Every piece covers one byte or more but a switch text that is empty,
    // which switches at most once at a position.
    Piece piece[2 * LINESIZE];
    WordLine word[LINESIZE / 2];  // a key has two syllables or more
};
