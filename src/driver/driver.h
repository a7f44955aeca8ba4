// The driver: the line loop and its small routines, shared with the option
// language and the fuzz target.
#pragma once

#include <cstddef>

// Where lines are read from: a file descriptor through a buffer of the
// driver's own, or bytes in memory (memoryinput).
struct LineInput {
    int fd = -1;
    const char* data = nullptr;
    std::size_t pos = 0, end = 0;
    bool ended = false, error = false;
};
LineInput memoryinput(const char* data, std::size_t size);

// Reads one line into buf (at most size - 1 characters, the newline
// included, then a NUL).  A CR LF pair is read as one newline.  Gives 0 at
// end of input, else the length of the NUL-terminated text; READERROR for
// a read error, TOOLONG for a line of size - 1 bytes or more, counted with
// any NUL it holds.
constexpr int READERROR = -1, TOOLONG = -2;
int readline(LineInput& in, char* buf, int size);

// Removes a trailing newline; gives the new length.  length is at least 1.
int stripnl(char* buf, int length);

// Makes every table that the settings shape anew: after the command line
// and after each option line.
void settingschanged();

// One line of the input (its newline removed, no NUL among its length
// characters): an option line is applied and then, by mode, dropped or
// written on unconverted; any other line is converted.
void takeline(const char* text, int length);

// A line converted (cut, read by the stages, written) or written unchanged.
void convertline(const char* text, int length, bool convert);

// The whole run: argument words without the program's name.  Gives the
// exit status.
int tarvikmain(int argc, char** argv);
