// Reads lines of TARVIK-spelled text and writes them with each stretch of
// letters and delimiters in the Hangul that -guess chooses (the
// look-ahead's reading where it gives none; with --lookahead, that alone).
//
//     guessprobe [--lookahead] < spelled.txt > hangul.txt
//     guessprobe --hunspell   (libhunspell's own load of the dictionary, and no more)
#include <hunspell.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ground/settings.h"
#include "ground/text.h"
#include "guess/guess.h"
#include "roman/jamo.h"

namespace {

bool instretch(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == Settings.delim; }

void writestretch(const char* text, int length, bool guess, std::string& out) {
    std::vector<GuessSyllable> way(static_cast<std::size_t>(length));
    int n = guess ? guessstretch(text, length, way.data(), length) : -1;
    if (n < 0) n = guesslookahead(text, length, way.data(), length);
    if (n < 0) {
        out.append(text, static_cast<std::size_t>(length));
        return;
    }
    for (int i = 0; i < n; ++i) {
        char utf8[4];
        const unsigned number = keynumber(way[i].key);
        if (number >= MODERNSYLLABLES) {
            out.append(text + way[i].at, way[i].length);
            continue;
        }
        out.append(utf8, static_cast<std::size_t>(pututf8(0xAC00 + number, utf8)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--hunspell") == 0) {
        Hunhandle* h = Hunspell_create("/usr/share/hunspell/ko.aff", "/usr/share/hunspell/ko.dic");
        return Hunspell_spell(h, "\xED\x95\x9C") ? 0 : 1;  // 한
    }
    const bool guess = !(argc > 1 && std::strcmp(argv[1], "--lookahead") == 0);
    if (guess) guessload();
    static char line[LINESIZE];
    std::string out;
    while (std::fgets(line, sizeof line, stdin)) {
        out.clear();
        for (const char* p = line; *p;) {
            const char* q = p;
            while (*q && instretch(*q)) ++q;
            if (q > p) {
                writestretch(p, static_cast<int>(q - p), guess, out);
                p = q;
            } else {
                out += *p++;
            }
        }
        std::fputs(out.c_str(), stdout);
    }
}
