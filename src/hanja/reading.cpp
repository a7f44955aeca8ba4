// placeholder until the reading index lands
#include "hanja/reading.h"
const ReadingEntry ReadingIndex[READINGS + 1] = {};
const ReadingEntry* findreading(const char*) { return nullptr; }
