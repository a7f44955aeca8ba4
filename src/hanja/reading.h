// The Hanja reading index: the first KS code of each reading's run.
#pragma once

#include <cstdint>

struct ReadingEntry {
    const char* reading;  // nullptr in the terminating entry
    std::uint16_t firstcode;
};

constexpr int READINGS = 473;

extern const ReadingEntry ReadingIndex[READINGS + 1];

// The entry whose reading equals text exactly, or nullptr.  The entry after
// it (the terminating one included) gives the end of the run.
const ReadingEntry* findreading(const char* text);

// The same for the spelling text of the modern syllable number (its offset
// from U+AC00, up to that of U+D7A3), which names it as well as its
// spelling does; for another number, findreading(text).
const ReadingEntry* findsyllablereading(int number, const char* text);
