// The parser as the tests ask it: a parse at a text given as its spelling,
// the parser's memory made that of the text's line, as the scanner makes it
// for each line it cuts.  A line is known by where it ends; newline()
// forgets it, for a buffer reused at the same place.
#pragma once

#include <cstdint>

#include "hangul/syllable.h"
#include "roman/parser.h"

namespace parsing {
inline const char* lineend = nullptr;
inline char spelling[LONGESTSYLLABLE + 1];
inline int lastkey = -1;
}  // namespace parsing

inline void newline() { parsing::lineend = nullptr; }

// zvsyllable's syllable as its spelling (valid until the next call), or
// nullptr; vowelseen is 1 with a syllable.
inline const char* parsed(const char* text, std::int16_t length, std::int16_t& consumed, std::int16_t& vowelseen,
                          int mustinitial) {
    parseprepare();
    if (text + length != parsing::lineend) {
        parseline(text + length, length);
        parsing::lineend = text + length;
    }
    parsing::lastkey = zvsyllable(text, length, consumed, mustinitial);
    vowelseen = parsing::lastkey >= 0;
    if (parsing::lastkey < 0) return nullptr;
    keytext(static_cast<unsigned>(parsing::lastkey), parsing::spelling);
    return parsing::spelling;
}

// The modern syllable number of the syllable parsed last, where text is
// its spelling still in the buffer; -1 for other text and for a syllable
// with extension jamo.
inline int parsednumber(const char* text) {
    if (text != parsing::spelling || parsing::lastkey < 0) return -1;
    const unsigned number = keynumber(static_cast<unsigned>(parsing::lastkey));
    return number < MODERNSYLLABLES ? static_cast<int>(number) : -1;
}

// nathsyllable's jamo as its spelling, or nullptr; vowelseen is 0.
inline const char* nathparsed(const char* text, std::int16_t& consumed, std::int16_t& vowelseen) {
    parseprepare();
    vowelseen = 0;
    const int jamo = nathsyllable(text, consumed);
    return jamo < 0 ? nullptr : nathspelling(static_cast<unsigned>(jamo));
}
