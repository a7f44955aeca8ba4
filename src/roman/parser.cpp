// placeholder until the parser lands
#include "roman/parser.h"
const char* jamomatch(const char*, const JamoSpelling*, int& matched) { matched = 0; return nullptr; }
int isboundary(const char*, int, int) { return 1; }
const char* zvsyllable(const char*, std::int16_t, std::int16_t& c, std::int16_t& v, int) { c = v = 0; return nullptr; }
const char* nathsyllable(const char*, std::int16_t& c, std::int16_t& v) { c = v = 0; return nullptr; }
void syllablereset() {}
