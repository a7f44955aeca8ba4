// The character of a KS C 5601 code, as Unicode maps it.
#pragma once

#include <cstdint>

constexpr int KSBYTES = 94;  // row and cell bytes 0xA1 to 0xFE
constexpr int KSCODES = KSBYTES * KSBYTES;

extern const char KsUtf8[KSCODES][4];

// The UTF-8 of the code's character, or nullptr where it has none (a row or
// cell byte outside 0xA1 to 0xFE included).
inline const char* ksutf8(std::uint16_t code) {
    const unsigned row = (code >> 8) - 0xA1u, cell = (code & 0xFFu) - 0xA1u;
    if (row >= KSBYTES || cell >= KSBYTES) return nullptr;
    const char* text = KsUtf8[row * KSBYTES + cell];
    return text[0] ? text : nullptr;
}
