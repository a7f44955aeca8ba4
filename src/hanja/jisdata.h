// The cells of the KS-to-JIS table, as tools/genjis.py generates them into
// jisdata.cpp.  Cell numbers are those of jiscell() in jistable.h.
#pragma once

#include "hanja/jistable.h"

constexpr int JISCELLS = JISROWS * JISROWCELLS;

// Every text is NUL-terminated; an empty one stands for none.
struct JisTable {
    char oldjis[JISCELLS][3];   // two Shift-JIS bytes, "nq", or "xx" in cells 0xA0 and 0xFF
    char newjis[JISCELLS][3];   // two Shift-JIS bytes of the alternative character
    char oldutf8[JISCELLS][4];  // the KS Hanja as Unicode maps it, in UTF-8
    char newutf8[JISCELLS][4];  // the alternative character in UTF-8
};

extern const JisTable HanjaJisTable;
