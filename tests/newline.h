// Gives the text the parser is handed next a line number of its own, as
// the driver does for every line it reads: the parser's memo belongs to one
// line, known by its number and where it ends, and a test's buffers are
// reused at the same places.
#pragma once

#include "ground/settings.h"

inline void newline() {
    static long line = 0;
    Settings.lineno = --line;  // below every number the driver counts
}
