// The output writer: one output line per piece of a converted line, the
// text of an unconverted line unchanged, and the piece trace under debug2.
#include "output/writer.h"

#include <cstdio>
#include <cstring>

#include "driver/settings.h"
#include "hanja/catalogue.h"
#include "hanja/jistable.h"
#include "hanja/reading.h"

namespace {

char formatbuf[LINESIZE + 2];  // every formatted line is built here

void put(const char* text, std::size_t n) { std::fwrite(text, 1, n, stdout); }

// Appends text to formatbuf at n; gives the new length.
std::size_t append(std::size_t n, const char* text) {
    std::size_t k = std::strlen(text);
    std::memcpy(formatbuf + n, text, k);
    return n + k;
}

// "%-4s\t: " with the spelling: padded with blanks to four characters.
std::size_t spellingfield(const char* text) {
    std::size_t n = append(0, text);
    while (n < 4) formatbuf[n++] = ' ';
    return append(n, "\t: ");
}

void tracesyllable(const char* text, int lookup) {
    int index = syllableindex(text);
    const char* format = index < 0 ? "<#%s>" : lookup ? "<%s>" : "<*%s>";
    std::fprintf(stderr, format, text);
}

}  // namespace

void writepiece(const char* text, int is_syllable, int lookup, int piecewise) {
    if (Settings.output && (!text || !piecewise)) {
        if (text) std::fputs(text, stdout);
        return;
    }
    if (!is_syllable) {
        if (Settings.debug2 && text) std::fputs(text, stderr);
        if (Settings.output) {
            std::size_t n = append(0, text);
            formatbuf[n++] = '\n';
            put(formatbuf, n);
        }
        return;
    }
    if (Settings.debug2) tracesyllable(text, lookup);
    if (!Settings.output) return;
    std::size_t n;
    if (!lookup) {
        formatbuf[0] = '<';
        formatbuf[1] = Settings.nath;
        n = append(2, text);
        n = append(n, ">\n");
    } else if (const ReadingEntry* entry = findreading(text)) {
        n = spellingfield(text);
        n = append(n, hanjalist(entry->firstcode, entry[1].firstcode));
        formatbuf[n++] = '\n';
    } else {
        n = append(spellingfield(text), "hanja eops-eum\n");
    }
    put(formatbuf, n);
}
