// The line scanner: cuts one line into pieces for the output writer.
#pragma once

#include <cstdint>

// text is a NUL-terminated line of length characters, or nullptr for the
// end of input.  With convert clear the line is written unchanged.
void scanline(const char* text, std::int16_t length, int convert);
