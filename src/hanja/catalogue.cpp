// The syllable catalogue and its search.
#include "hanja/catalogue.h"

#include <string_view>

// The catalogue's spellings and their order by spelling (generated).
#include "hanja/syllables.inc"

namespace {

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

}  // namespace

// A binary search over the spellings in their sorted order.
std::int16_t syllableindex(const char* text) { return static_cast<std::int16_t>(findspelling(text)); }
