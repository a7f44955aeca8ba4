// The driver's small routines, shared with the option language.
#pragma once

#include <cstdint>

// Reads one line of standard input into buf (at most size - 1 characters,
// the newline included, then a NUL).  A CR LF pair is read as one newline.
// Gives 0 at end of input, else the length of the NUL-terminated text; a
// line of size - 1 bytes or more, counted with any NUL it holds, is fatal
// ("line #%ld too long\n"), and so is a read error.
int readline(char* buf, int size, long lineno);

// Removes a trailing newline; gives the new length.  length is at least 1.
int stripnl(char* buf, int length);

// First character that is neither a blank nor a tab, or nullptr when the
// text holds only blanks and tabs before its NUL.
const char* skipblanks(const char* text);

// Number of characters before the first NUL, blank or tab.
int toklen(const char* text);

// Writes the message to standard error and ends the process with status.
[[noreturn]] void fatal(int status, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The whole run: argument words without the program's name.  Gives the
// exit status.
int tarvikmain(int argc, char** argv);
