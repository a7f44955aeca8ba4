// TEMPORARY: stands in for syllablehangul until it lands on main.
#pragma once
constexpr int HANGULSIZE = 16;
int syllablehangul(const char* spelling, char* out);
