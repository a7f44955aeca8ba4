// The nine jamo spelling tables: how every initial, vowel and final
// consonant, and every standalone jamo, is written in Latin letters.  The
// one source of the rows: the parser's tables are built from them at compile
// time, and tools/genjamo.py reads them for their Unicode jamo.
//
// Row order matters: the table walk takes the first row that matches, and
// every table lists longer strings before the shorter ones they begin with.
// Fields of a row: spelling, voiced, alt1, alt2, alt3, voiceflag, jamoclass;
// a row with a null spelling ends a table.  The seox tables are tried before
// their ordinary counterparts while seox is set.
#pragma once

#include <cstdint>

// One row ties a jamo to its Latin spellings, and its place in its table is its identity.
// kindrows() walks each table of initials, vowels and finals until a null spelling and gives row i
// the number first + i, reading the jamo at the same index of a parallel Unicode array; moving a
// row therefore renumbers keys and needs the same move there. With 8 extension initials, INITIAL
// is 9, so "ch" is row 9 and "k", at index 9, is row 18. The finals end at 18 + 14 - 1 = 31, the
// highest number five bits hold, so one more final fails the static_assert.
struct JamoSpelling {
    // The only string of a row that kindrows() packs, first byte lowest: "ch" becomes 0x6863. More
    // than 4 bytes in an initial, vowel or final stops the compile there. The longest initial,
    // vowel and final must also total no more than LONGESTSYLLABLE, now 2 + 3 + 3 = 8, because
    // keyspelling() shifts all three into 64 bits and keytext() stops after 8 bytes. Standalone
    // rows are not packed, since nathspelling() returns this pointer itself, so "yoyae" may have 5
    // letters. The null test comes before any other field is used, so a null in mid-table would
    // hide every row after it.
    const char* spelling;  // canonical spelling; nullptr ends a table
    // Null where the row has no such form. Wherever it is set, alt1 holds the same string, as in
    // "k", "g", "g", so a change to one has to be made in the other to keep the rows alike. For
    // the liquid the two letters swap by position: the initial is "r" with "l" here, the final "l"
    // with "r". The standalone and extension tables leave it null throughout; nathjamo puts "g"
    // for "k" in alt1 alone.
    const char* voiced;
    // The alternates fill from the left: a row with a null here has null in alt2 and alt3 too,
    // which a new row should keep to. An alternate leaves no trace in a key, because a key holds
    // row numbers only: the vowel row "oe" has "woe" here, yet keytext() gives "oe" for any key
    // with that row. A text that must come back exactly as it was typed can't be rebuilt from its
    // keys.
    const char* alt1;
    // What an alternate slot holds depends on the table, so its position carries no meaning of its
    // own: finals2 has "rk" here for "lk", while nathjamo, whose canonical form is "rk", has "lg".
    // A slot may also repeat the canonical spelling, as "rth" and "rph" do in nathjamo, so
    // counting the non-null slots does not count distinct spellings.
    const char* alt2;
    // Set only in rows for consonant clusters where both letters vary, such as "lk" with "lg",
    // "rk" and "rg". Rows are initialised by position, so a further alternate added after this
    // field would shift the two numbers behind it in every row; all the tables would have to be
    // extended together.
    const char* alt3;
    // Either 0 or 1. Every row of the vowel tables has 1; among the initials only "n", "r" and "m"
    // do, and among the finals "n", "l", "m", "lm" and "ng". It is independent of voiced: "n" has
    // 1 with no voiced form, and "k" has 0 with "g". kindrows() does not copy it, so it changes
    // neither a key nor the Hangul made from one.
    std::uint16_t voiceflag;
    // The low digit is the kind: 1 initial, 2 vowel, 3 final, 4 standalone; 0x1000 is added for an
    // extension row. The kinds are numbers, not bits: 3 is 1 | 2, so a final would pass a bit test
    // for an initial or a vowel, and the low part has to be compared whole. finals1 and finals2
    // share 0x0003, so the class does not tell the two apart. kindrows() takes its extension mark
    // from its own list of tables, not from 0x1000, so a row's class and the table it stands in
    // must be kept in agreement.
    std::uint16_t jamoclass;
};

// Initial consonants; 18 rows.
inline constexpr JamoSpelling initials[] = {
    {"ch", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"kh", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"th", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"ph", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"kk", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"tt", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"pp", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"ss", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"jj", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"k", "g", "g", nullptr, nullptr, 0, 0x0001},
    {"n", nullptr, nullptr, nullptr, nullptr, 1, 0x0001},
    {"t", "d", "d", nullptr, nullptr, 0, 0x0001},
    {"r", "l", "l", nullptr, nullptr, 1, 0x0001},
    {"m", nullptr, nullptr, nullptr, nullptr, 1, 0x0001},
    {"p", "b", "b", nullptr, nullptr, 0, 0x0001},
    {"s", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"j", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {"h", nullptr, nullptr, nullptr, nullptr, 0, 0x0001},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Extension initials; 8 rows.
inline constexpr JamoSpelling seoxinitials[] = {
    {"gn", nullptr, nullptr, nullptr, nullptr, 0, 0x1001},
    {"pt", nullptr, nullptr, nullptr, nullptr, 0, 0x1001},
    {"ps", nullptr, nullptr, nullptr, nullptr, 0, 0x1001},
    {"sk", nullptr, nullptr, nullptr, nullptr, 0, 0x1001},
    {"st", nullptr, nullptr, nullptr, nullptr, 0, 0x1001},
    {"sp", nullptr, nullptr, nullptr, nullptr, 0, 0x1001},
    {"sj", nullptr, nullptr, nullptr, nullptr, 0, 0x1001},
    {"z", nullptr, nullptr, nullptr, nullptr, 0, 0x1001},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Vowels; 21 rows.
inline constexpr JamoSpelling vowels[] = {
    {"ae", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"eui", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"eo", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"eu", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"wae", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"wa", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"oe", nullptr, "woe", nullptr, nullptr, 1, 0x0002},
    {"wo", nullptr, "weo", nullptr, nullptr, 1, 0x0002},
    {"we", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"wi", nullptr, "yi", nullptr, nullptr, 1, 0x0002},
    {"yae", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"yeo", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"ya", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"ye", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"yo", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"yu", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"a", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"o", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"u", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"i", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {"e", nullptr, nullptr, nullptr, nullptr, 1, 0x0002},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Extension vowels; 4 rows.
inline constexpr JamoSpelling seoxvowels[] = {
    {"yoi", nullptr, "yoe", nullptr, nullptr, 1, 0x1002},
    {"yui", nullptr, "ywi", nullptr, nullptr, 1, 0x1002},
    {"@i", nullptr, nullptr, nullptr, nullptr, 1, 0x1002},
    {"@", nullptr, nullptr, nullptr, nullptr, 1, 0x1002},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Final consonants, first candidate: single consonants; 13 rows.
inline constexpr JamoSpelling finals1[] = {
    {"ch", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"kh", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"th", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"ph", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"k", "g", "g", nullptr, nullptr, 0, 0x0003},
    {"n", nullptr, nullptr, nullptr, nullptr, 1, 0x0003},
    {"t", "d", "d", nullptr, nullptr, 0, 0x0003},
    {"l", "r", "r", nullptr, nullptr, 1, 0x0003},
    {"m", nullptr, nullptr, nullptr, nullptr, 1, 0x0003},
    {"p", "b", "b", nullptr, nullptr, 0, 0x0003},
    {"s", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"j", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"h", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Final consonants, second candidate: double consonants and clusters, each
// beginning with a string of finals1; 14 rows.
inline constexpr JamoSpelling finals2[] = {
    {"lth", nullptr, "rth", nullptr, nullptr, 0, 0x0003},
    {"lph", nullptr, "rph", nullptr, nullptr, 0, 0x0003},
    {"ks", nullptr, "gs", nullptr, nullptr, 0, 0x0003},
    {"nj", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"nh", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"lk", "lg", "lg", "rk", "rg", 0, 0x0003},
    {"lm", nullptr, "rm", nullptr, nullptr, 1, 0x0003},
    {"lp", "lb", "lb", "rp", "rb", 0, 0x0003},
    {"ls", nullptr, "rs", nullptr, nullptr, 0, 0x0003},
    {"lh", nullptr, "rh", nullptr, nullptr, 0, 0x0003},
    {"ps", nullptr, "bs", nullptr, nullptr, 0, 0x0003},
    {"ng", nullptr, nullptr, nullptr, nullptr, 1, 0x0003},
    {"kk", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {"ss", nullptr, nullptr, nullptr, nullptr, 0, 0x0003},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Extension finals; 4 rows.
inline constexpr JamoSpelling seoxfinals[] = {
    {"ns", nullptr, nullptr, nullptr, nullptr, 0, 0x1003},
    {"ms", nullptr, nullptr, nullptr, nullptr, 0, 0x1003},
    {"z", nullptr, nullptr, nullptr, nullptr, 0, 0x1003},
    {"ngs", nullptr, nullptr, nullptr, nullptr, 0, 0x1003},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Standalone jamo after the nath character, ordinary (0x0004) and extension
// (0x1004) rows mixed; 94 rows.
inline constexpr JamoSpelling nathjamo[] = {
    {"yoyae", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {"yuyeo", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {"ppng", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {"00", nullptr, "ngng", nullptr, nullptr, 0, 0x1004},
    {"phng", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {"yoya", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {"yuye", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {"yae", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"yeo", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"wae", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"eui", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"rth", nullptr, "lth", "rth", nullptr, 0, 0x1004},
    {"rph", nullptr, "lph", "rph", nullptr, 0, 0x1004},
    {"rks", nullptr, "lks", "rgs", "lgs", 0, 0x1004},
    {"rps", nullptr, "lps", "lbs", "rbs", 0, 0x1004},
    {"mng", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {"psk", nullptr, "bsk", "psg", "bsg", 0, 0x1004},
    {"pst", nullptr, "bst", "psd", "bsd", 0, 0x1004},
    {"pth", nullptr, "bth", nullptr, nullptr, 0, 0x1004},
    {"png", nullptr, "bng", nullptr, nullptr, 0, 0x1004},
    {"ngs", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"ngz", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"yoi", nullptr, "yoe", nullptr, nullptr, 1, 0x1004},
    {"yui", nullptr, "ywi", nullptr, nullptr, 1, 0x1004},
    {"kk", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"ks", nullptr, "gs", nullptr, nullptr, 0, 0x0004},
    {"nj", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"nh", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"tt", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"rk", nullptr, "lk", "lg", "rg", 0, 0x0004},
    {"rm", nullptr, "lm", nullptr, nullptr, 0, 0x0004},
    {"rp", nullptr, "lp", "lb", "rb", 0, 0x0004},
    {"rs", nullptr, "ls", nullptr, nullptr, 0, 0x0004},
    {"rh", nullptr, "lh", nullptr, nullptr, 0, 0x0004},
    {"pp", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"ps", nullptr, "bs", nullptr, nullptr, 0, 0x0004},
    {"ss", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"jj", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"ch", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"kh", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"th", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"ph", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"ng", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"ae", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"ya", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"eo", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"ye", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"wa", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"oe", nullptr, "woe", nullptr, nullptr, 1, 0x0004},
    {"yo", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"wo", nullptr, "weo", nullptr, nullptr, 1, 0x0004},
    {"we", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"wi", nullptr, "yi", nullptr, nullptr, 1, 0x0004},
    {"yu", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"eu", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"nn", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"nt", nullptr, "nd", nullptr, nullptr, 0, 0x1004},
    {"ns", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"nz", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"rt", nullptr, "lt", "ld", "rd", 0, 0x1004},
    {"rz", nullptr, "lz", nullptr, nullptr, 0, 0x1004},
    {"rq", nullptr, "lq", nullptr, nullptr, 0, 0x1004},
    {"mp", nullptr, "mb", nullptr, nullptr, 0, 0x1004},
    {"ms", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"mz", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"pk", nullptr, "pg", "bk", "bg", 0, 0x1004},
    {"pt", nullptr, "pd", "bt", "bd", 0, 0x1004},
    {"pj", nullptr, "bj", nullptr, nullptr, 0, 0x1004},
    {"sk", nullptr, "sg", nullptr, nullptr, 0, 0x1004},
    {"sn", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"st", nullptr, "sd", nullptr, nullptr, 0, 0x1004},
    {"sp", nullptr, "sb", nullptr, nullptr, 0, 0x1004},
    {"sj", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"gn", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"hh", nullptr, "qq", nullptr, nullptr, 0, 0x1004},
    {"k", nullptr, "g", nullptr, nullptr, 0, 0x0004},
    {"n", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"t", nullptr, "d", nullptr, nullptr, 0, 0x0004},
    {"r", nullptr, "l", nullptr, nullptr, 1, 0x0004},
    {"m", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"p", nullptr, "b", nullptr, nullptr, 0, 0x0004},
    {"s", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"0", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"j", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"h", nullptr, nullptr, nullptr, nullptr, 0, 0x0004},
    {"z", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"q", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"a", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"e", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"o", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"u", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"i", nullptr, nullptr, nullptr, nullptr, 1, 0x0004},
    {"@i", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {"@", nullptr, nullptr, nullptr, nullptr, 1, 0x1004},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Extension standalone jamo; 7 rows.
inline constexpr JamoSpelling seoxnathjamo[] = {
    {"_ps", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"_sp", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"_p", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"_s", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"k_", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"p_", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"s_", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};
