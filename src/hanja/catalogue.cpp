// placeholder until the catalogue lands
#include "hanja/catalogue.h"
const char* const SyllableCatalogue[SYLLABLES + 1] = {};
std::int16_t syllableindex(const char*) { return -1; }
