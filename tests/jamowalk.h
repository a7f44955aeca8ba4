// Test helpers: the table walk by table, under the case rule of capon.
#pragma once

#include <initializer_list>

#include "ground/settings.h"
#include "roman/jamo.h"

// The index of one of the nine jamo tables, or nullptr for another table.
inline const JamoIndex* jamoindex(const JamoSpelling* table) {
    for (const JamoIndex* index : {&initialsindex, &vowelsindex, &finals1index, &finals2index, &seoxinitialsindex,
                                   &seoxvowelsindex, &seoxfinalsindex, &nathjamoindex, &seoxnathjamoindex})
        if (index->table == table) return index;
    return nullptr;
}

// The spelling of the row whose string the walk over the index finds at
// text, with matched its length; nullptr and 0 where none.
inline const char* jamofind(const char* text, const JamoIndex& index, int& matched) {
    const JamoCandidate* c = jamolookup(text, index, !Settings.capon, matched);
    return c ? c->spelling : nullptr;
}

// The same for one of the nine tables; nullptr for any other.
inline const char* jamomatch(const char* text, const JamoSpelling* table, int& matched) {
    matched = 0;
    const JamoIndex* index = jamoindex(table);
    return index ? jamofind(text, *index, matched) : nullptr;
}
