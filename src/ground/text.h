// The text helpers that every subsystem shares.  Text is NUL-terminated
// 8-bit characters; only A-Z and a-z are letters, a blank is 0x20 and a tab
// 0x09.
#pragma once

// A-Z folded to lower case; every other byte as it is.
constexpr char asciilower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// First character that is neither a blank nor a tab, or nullptr when the
// text holds only blanks and tabs before its NUL.
const char* skipblanks(const char* text);

// Number of characters before the first NUL, blank or tab.
int toklen(const char* text);

// Gives the keyword's length when text begins with it, else 0.  The text's
// first letter is folded to lower case, and all its letters when keepcase
// is 0; the keyword (lower case) is never folded.
int keymatch(const char* keyword, const char* text, int keepcase);

// Writes the message to standard error and ends the process with status.
[[noreturn]] void fatal(int status, const char* format, ...) __attribute__((format(printf, 2, 3)));
