// The help text of --help: what TARVIK does and how it is called today,
// where the usage text of -? is the family's own and stays as it is.
#pragma once

// The whole help text, its lines each ending in a newline.
extern const char* const helptext;
