// KS C 5601 Hanja to JIS X 0208 (Shift-JIS), and the candidate list.
#pragma once

#include <cstdint>

#include "hanja/jisdata.h"  // jiscell(): the cells' numbers

// The texts of one cell: oldjis is always two characters (Shift-JIS bytes,
// "nq" or the placeholder "xx"); newjis is nullptr or two Shift-JIS bytes.
const char* oldjis(int cell);
const char* newjis(int cell);

// The candidate list of the run from start up to (not including) end, the
// first code always listed; in the builder's own buffer, valid until the
// next call.  Reads Settings.jnew, Settings.dump and Settings.utf8.
const char* hanjalist(std::uint16_t start, std::uint16_t end);

// Writes at out the Shift-JIS text of the one Hanja of that KS code, as a
// candidate list writes it (under jnew and dump, never in UTF-8), at most
// nine bytes without a NUL; gives the end.  Nothing for a code that is no
// Hanja.
char* hanjatext(char* out, std::uint16_t code);
