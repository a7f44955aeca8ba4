// Test helpers for runs of KS Hanja codes, written out independently of the
// candidate builder so that its results can be checked against them.
#pragma once

#include <cstdint>
#include <string>

#include "hanja/jistable.h"
#include "hanja/reading.h"

// The next code in KS order: cell 0xFE is followed by cell 0xA1 of the next row.
inline std::uint16_t nextks(std::uint16_t code) {
    return (code & 0xFF) == 0xFE ? static_cast<std::uint16_t>((code & 0xFF00) + 0x1A1)
                                 : static_cast<std::uint16_t>(code + 1);
}

// A KS code as its two bytes, row byte first (EUC-KR).
inline std::string kscode(std::uint16_t code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The EUC-KR bytes of the run of ReadingIndex entry i.
inline std::string ksrun(int i) {
    std::string run;
    std::uint16_t code = ReadingIndex[i].firstcode;
    do {
        run += kscode(code);
        code = nextks(code);
    } while (code < ReadingIndex[i + 1].firstcode);
    return run;
}

// The candidate list of a reading, or "<no reading>".
inline std::string list(const char* reading) {
    const ReadingEntry* entry = findreading(reading);
    if (entry == nullptr) return "<no reading>";
    return hanjalist(entry->firstcode, entry[1].firstcode);
}
