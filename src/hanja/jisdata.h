// The cells of the KS-to-JIS table, as tools/genjis.py generates them into
// jisdata.cpp.
#pragma once

#include <cstdint>

constexpr int KSHANJA = 4888;    // the Hanja of KS C 5601
constexpr int JISROWS = 52;      // KS rows 0xCA to 0xFD
constexpr int JISROWCELLS = 96;  // cell bytes 0xA0 to 0xFF
constexpr int JISCELLS = JISROWS * JISROWCELLS;

// Cell number of a KS Hanja code: (row - 0xCA) * 96 + (cell - 0xA0).
constexpr int jiscell(std::uint16_t code) {
    return ((code >> 8) - 0xCA) * JISROWCELLS + ((code & 0xFF) - 0xA0);
}

// Every text is NUL-terminated; an empty one stands for none.
struct JisTable {
    char oldjis[JISCELLS][3];   // two Shift-JIS bytes, "nq", or "xx" in cells 0xA0 and 0xFF
    char newjis[JISCELLS][3];   // two Shift-JIS bytes of the alternative character
    char oldutf8[JISCELLS][4];  // the KS Hanja as Unicode maps it, in UTF-8
    char newutf8[JISCELLS][4];  // the alternative character in UTF-8
};

extern const JisTable HanjaJisTable;
