// The syllable catalogue and its search.
#include "hanja/catalogue.h"

#include <string_view>

// The catalogue's spellings and their order by spelling (generated).
#include "hanja/syllables.inc"

namespace {

// The first entry of each initial consonant's block that a search starts at.
constexpr int KBLOCK = 0, NBLOCK = 291, TBLOCK = 432, RBLOCK = 646, MBLOCK = 773,
              PBLOCK = 902, SBLOCK = 1104, VOWELBLOCK = 1353, JBLOCK = 1561,
              CHBLOCK = 1778, KHBLOCK = 1890, THBLOCK = 1997, PHBLOCK = 2103,
              HBLOCK = 2208;

// The start index chosen by the first letter, and for k, t and p by whether h
// follows.  Letters are compared exactly: an upper-case K, like every byte
// that begins no consonant's spelling, leads to the block of the syllables
// without an initial consonant.
constexpr int startindex(const char* text) {
    const bool h = text[0] != '\0' && text[1] == 'h';
    switch (text[0]) {
    case 'k': return h ? KHBLOCK : KBLOCK;
    case 'n': return NBLOCK;
    case 't': return h ? THBLOCK : TBLOCK;
    case 'r': return RBLOCK;
    case 'm': return MBLOCK;
    case 'p': return h ? PHBLOCK : PBLOCK;
    case 's': return SBLOCK;
    case 'j': return JBLOCK;
    case 'c': return CHBLOCK;
    case 'h': return HBLOCK;
    default: return VOWELBLOCK;
    }
}

// Entry number of the spelling equal to text, by binary search, or -1.
constexpr int findspelling(std::string_view text) {
    int low = 0, high = SYLLABLES;
    while (low < high) {
        const int middle = (low + high) / 2;
        const int entry = CatalogueBySpelling[middle];
        const std::string_view spelling = SyllableCatalogue[entry];
        if (spelling == text) {
            return entry;
        }
        if (spelling < text) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return -1;
}

// The sorted order is strictly rising, so no two spellings are equal, and it
// names every entry once.
constexpr bool sortedorder() {
    bool seen[SYLLABLES] = {};
    for (int i = 0; i < SYLLABLES; ++i) {
        const int entry = CatalogueBySpelling[i];
        if (entry >= SYLLABLES || seen[entry]) {
            return false;
        }
        seen[entry] = true;
        if (i > 0 && std::string_view(SyllableCatalogue[CatalogueBySpelling[i - 1]]) >=
                         std::string_view(SyllableCatalogue[entry])) {
            return false;
        }
    }
    return SyllableCatalogue[SYLLABLES] == nullptr;
}
static_assert(sortedorder());

// No spelling stands before the start index that its own first letters
// choose, so every entry is found.
constexpr bool everyentryreachable() {
    for (int i = 0; i < SYLLABLES; ++i) {
        if (startindex(SyllableCatalogue[i]) > i) {
            return false;
        }
    }
    return true;
}
static_assert(everyentryreachable());

}  // namespace

// The search compares the text with every entry from the start index to the
// end of the table.  The spellings are distinct, so that finds the one entry
// equal to the text when it stands at or after the start index; the binary
// search finds the same entry without stepping through the table.
std::int16_t syllableindex(const char* text) {
    const int entry = findspelling(text);
    if (entry < startindex(text)) {
        return -1;
    }
    return static_cast<std::int16_t>(entry);
}
