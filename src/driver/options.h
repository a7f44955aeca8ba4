// The option language shared by the family of filters.
#pragma once

// Applies one option (the text after "-" or "//").  Gives 1, or 0 when the
// text names no option (and for nath without a character).
int setoption(const char* text);

// Applies one command-line option word, or ends the run (usage text,
// unknown option, debug level out of range).
void argoption(const char* word);

// Completes or checks kw and jh once after the command line.
void checkcodes();

// The usage text, 16 lines and a null entry.
extern const char* const usagetext[];

// 1 when an option line's text (after "//") is one TARVIK takes for itself:
// such lines are dropped under optdft.
int ownoption(const char* text);
