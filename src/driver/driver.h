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

// The whole run: argument words without the program's name.  Gives the
// exit status.
int tarvikmain(int argc, char** argv);
