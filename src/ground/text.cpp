// The shared text helpers and the fatal report.
#include "ground/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

const char* skipblanks(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    return *text ? text : nullptr;
}

int toklen(const char* text) {
    int n = 0;
    while (text[n] && text[n] != ' ' && text[n] != '\t') ++n;
    return n;
}

int keymatch(const char* keyword, const char* text, int keepcase) {
    // Compares in place what a copy folded by the same rule would hold:
    // the first letter always folded, the others only when case is free.
    int n = 0;
    for (; keyword[n]; ++n) {
        char c = text[n];
        if (c == '\0') return 0;
        if (n == 0 || !keepcase) c = asciilower(c);
        if (c != keyword[n]) return 0;
    }
    return n;
}

void fatal(int status, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::exit(status);
}
