// placeholder until the JIS table lands
#include "hanja/jistable.h"
const char* oldjis(int) { return "xx"; }
const char* newjis(int) { return nullptr; }
const char* hanjalist(std::uint16_t, std::uint16_t) { return ""; }
