// The nine jamo spelling tables.  Row order matters: the table walk takes
// the first row that matches, and every table lists longer strings before
// the shorter ones they begin with.  Fields of a row: spelling, voiced,
// alt1, alt2, alt3, voiceflag, jamoclass; a row with a null spelling ends a
// table.  The seox tables are tried before their ordinary counterparts while
// seox is set.
#include "roman/jamo.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "ground/text.h"

// Initial consonants; 18 rows.
extern constexpr JamoSpelling initials[] = {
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
extern constexpr JamoSpelling seoxinitials[] = {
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
extern constexpr JamoSpelling vowels[] = {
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
extern constexpr JamoSpelling seoxvowels[] = {
    {"yoi", nullptr, "yoe", nullptr, nullptr, 1, 0x1002},
    {"yui", nullptr, "ywi", nullptr, nullptr, 1, 0x1002},
    {"@i", nullptr, nullptr, nullptr, nullptr, 1, 0x1002},
    {"@", nullptr, nullptr, nullptr, nullptr, 1, 0x1002},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Final consonants, first candidate: single consonants; 13 rows.
extern constexpr JamoSpelling finals1[] = {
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
extern constexpr JamoSpelling finals2[] = {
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
extern constexpr JamoSpelling seoxfinals[] = {
    {"ns", nullptr, nullptr, nullptr, nullptr, 0, 0x1003},
    {"ms", nullptr, nullptr, nullptr, nullptr, 0, 0x1003},
    {"z", nullptr, nullptr, nullptr, nullptr, 0, 0x1003},
    {"ngs", nullptr, nullptr, nullptr, nullptr, 0, 0x1003},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// Standalone jamo after the nath character, ordinary (0x0004) and extension
// (0x1004) rows mixed; 94 rows.
extern constexpr JamoSpelling nathjamo[] = {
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
extern constexpr JamoSpelling seoxnathjamo[] = {
    {"_ps", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"_sp", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"_p", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"_s", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"k_", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"p_", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {"s_", nullptr, nullptr, nullptr, nullptr, 0, 0x1004},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// The tables' indexes by first byte (jamo.h), built at compile time.
namespace {

// Strings of the table, counted at compile time to size its index.
constexpr int stringcount(const JamoSpelling* table) {
    int n = 0;
    for (; table->spelling; ++table)
        for (const char* s : {table->spelling, table->alt1, table->alt2, table->alt3}) n += s != nullptr;
    return n;
}

constexpr std::uint8_t length(const char* s) {
    std::uint8_t n = 0;
    while (s[n]) ++n;
    return n;
}

constexpr bool same(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

#include "roman/jamounicode.inc"

// What a row's strings share of a modern syllable's number (jamo.h), by the
// kind of its table and the row's conjoining jamo.
enum PartKind { NOPART, INITIALPART, VOWELPART, FINALPART };

template <std::size_t N>
constexpr std::uint16_t partof(const JamoSpelling* row, const JamoSpelling* table, const char32_t (&jamo)[N],
                               char32_t first, int count, int weight) {
    for (std::size_t i = 0; i < N; ++i)
        if (same(table[i].spelling, row->spelling)) {
            const char32_t k = jamo[i] - first;
            return k < static_cast<char32_t>(count) ? static_cast<std::uint16_t>(k * weight) : NOTMODERN;
        }
    return NOTMODERN;
}

constexpr std::uint16_t syllablepart(PartKind kind, const JamoSpelling* row) {
    switch (kind) {
    case INITIALPART: return partof(row, initials, initialsunicode, 0x1100, 19, 588);
    case VOWELPART: return partof(row, vowels, vowelsunicode, 0x1161, 21, 28);
    case FINALPART: {
        const std::uint16_t single = partof(row, finals1, finals1unicode, 0x11A7, 28, 1);
        return single != NOTMODERN ? single : partof(row, finals2, finals2unicode, 0x11A7, 28, 1);
    }
    default: return NOTMODERN;
    }
}

template <int N>
struct Groups {
    std::uint16_t first[JAMOFIRSTBYTES + 1];
    JamoCandidate candidates[N];
};

// A counting sort of the table's strings by first byte; it keeps the order
// of the walk within a group.
template <int N>
constexpr Groups<N> group(const JamoSpelling* table, int firstrow = 0) {
    Groups<N> g{};
    for (const JamoSpelling* row = table; row->spelling; ++row)
        for (const char* s : {row->spelling, row->alt1, row->alt2, row->alt3})
            if (s) {
                const unsigned char c = static_cast<unsigned char>(s[0]);
                if (c == 0 || c >= JAMOFIRSTBYTES) throw "a string that is empty or not ASCII";
                ++g.first[c + 1];
            }
    for (int c = 0; c < JAMOFIRSTBYTES; ++c) g.first[c + 1] += g.first[c];
    std::uint16_t next[JAMOFIRSTBYTES] = {};
    for (int c = 0; c < JAMOFIRSTBYTES; ++c) next[c] = g.first[c];
    int number = firstrow;
    for (const JamoSpelling* row = table; row->spelling; ++row, number += firstrow != 0)
        for (const char* s : {row->spelling, row->alt1, row->alt2, row->alt3})
            if (s)
                g.candidates[next[static_cast<unsigned char>(s[0])]++] = {s, row->spelling, length(s),
                                                                          static_cast<std::uint8_t>(number)};
    return g;
}

constexpr int ATSIGN = JAMOCLASSES - 1;  // the class of '@'
constexpr int classof(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 1 : c == '@' ? ATSIGN : 0; }
constexpr char letterof(int k) { return k == ATSIGN ? '@' : static_cast<char>('a' + k - 1); }

// The lookup that stands for the walk over a group: for each pair of
// classes the strings of three letters that the walk compares before the
// string that ends it.
template <int N>
constexpr JamoPairs pairs(const Groups<N>& g) {
    JamoPairs p{};
    for (int i = 0; i < N; ++i) {
        const JamoCandidate& c = g.candidates[i];
        if (c.length > 3) throw "a string longer than three letters";
        for (int k = 0; k < c.length; ++k)
            if (classof(c.string[k]) == 0) throw "a string of other characters than letters and '@'";
    }
    if (N >= 255) throw "more candidates than a pair can number";
    for (int c0 = 1; c0 < JAMOCLASSES; ++c0) {
        const unsigned char first = static_cast<unsigned char>(letterof(c0));
        for (int c1 = 0; c1 < JAMOCLASSES; ++c1) {
            JamoPair& e = p.pair[c0][c1];
            int thirds = 0;
            for (int i = g.first[first]; i < g.first[first + 1]; ++i) {
                const JamoCandidate& c = g.candidates[i];
                if (c.length >= 2 && (c1 == 0 || c.string[1] != letterof(c1))) continue;
                if (c.length == 3) {
                    if (thirds == 2 || (thirds == 1 && !same(g.candidates[e.three - 1].spelling, c.spelling)))
                        throw "strings of three letters of two rows behind the same two letters";
                    if (thirds == 0) e.three = static_cast<std::uint8_t>(i + 1);
                    e.third[thirds++] = c.string[2];
                    continue;
                }
                e.two = static_cast<std::uint8_t>(i + 1);
                e.twolength = c.length;
                break;
            }
            if (thirds == 1) e.third[1] = e.third[0];
        }
    }
    return p;
}

// The rows of an extension table followed by those of its ordinary one.
template <int N>
struct Joined {
    JamoSpelling rows[N];
};

constexpr int rowcount(const JamoSpelling* table) {
    int n = 0;
    while (table[n].spelling) ++n;
    return n;
}

template <int N>
constexpr Joined<N> join(const JamoSpelling* a, const JamoSpelling* b) {
    Joined<N> j{};
    int n = 0;
    for (; a->spelling; ++a) j.rows[n++] = *a;
    for (; b->spelling; ++b) j.rows[n++] = *b;
    return j;
}

constexpr auto seoxinitialsjoined =
    join<rowcount(seoxinitials) + rowcount(initials) + 1>(seoxinitials, initials);
constexpr auto seoxvowelsjoined = join<rowcount(seoxvowels) + rowcount(vowels) + 1>(seoxvowels, vowels);

// Row numbers by kind (jamo.h): the extension table's rows come first.
constexpr int SEOXINITIAL = 1, INITIAL = SEOXINITIAL + rowcount(seoxinitials);
constexpr int SEOXVOWEL = 1, VOWEL = SEOXVOWEL + rowcount(seoxvowels);
constexpr int SEOXFINAL = 1, FINAL1 = SEOXFINAL + rowcount(seoxfinals), FINAL2 = FINAL1 + rowcount(finals1);
static_assert(INITIAL + rowcount(initials) - 1 <= static_cast<int>(KEYROW) &&
              VOWEL + rowcount(vowels) - 1 <= static_cast<int>(KEYROW) &&
              FINAL2 + rowcount(finals2) - 1 <= static_cast<int>(KEYROW));

constexpr auto initialsgroups = group<stringcount(initials)>(initials, INITIAL);
constexpr auto seoxinitialsgroups = group<stringcount(seoxinitials)>(seoxinitials, SEOXINITIAL);
constexpr auto vowelsgroups = group<stringcount(vowels)>(vowels, VOWEL);
constexpr auto seoxvowelsgroups = group<stringcount(seoxvowels)>(seoxvowels, SEOXVOWEL);
constexpr auto finals1groups = group<stringcount(finals1)>(finals1, FINAL1);
constexpr auto finals2groups = group<stringcount(finals2)>(finals2, FINAL2);
constexpr auto seoxfinalsgroups = group<stringcount(seoxfinals)>(seoxfinals, SEOXFINAL);
constexpr auto nathjamogroups = group<stringcount(nathjamo)>(nathjamo);
constexpr auto seoxnathjamogroups = group<stringcount(seoxnathjamo)>(seoxnathjamo);
constexpr auto seoxinitialsjoinedgroups = group<stringcount(seoxinitialsjoined.rows)>(seoxinitialsjoined.rows, SEOXINITIAL);
constexpr auto seoxvowelsjoinedgroups = group<stringcount(seoxvowelsjoined.rows)>(seoxvowelsjoined.rows, SEOXVOWEL);

// The rows of each kind, numbered as the groups number them.
constexpr JamoRows kindrows() {
    JamoRows k{};
    auto put = [&k](int kind, PartKind part, const JamoSpelling* table, int first) {
        for (int i = 0; table[i].spelling; ++i) {
            const char* s = table[i].spelling;
            const std::uint8_t n = length(s);
            if (n > 4) throw "a spelling longer than a row's packed form holds";
            std::uint32_t packed = 0;
            for (int c = 0; c < n; ++c) packed |= std::uint32_t{static_cast<unsigned char>(s[c])} << (8 * c);
            k.row[kind][first + i] = {packed, n, syllablepart(part, &table[i])};
        }
    };
    k.row[0][0].syllablepart = NOINITIALPART;
    put(0, INITIALPART, seoxinitials, SEOXINITIAL);
    put(0, INITIALPART, initials, INITIAL);
    put(1, VOWELPART, seoxvowels, SEOXVOWEL);
    put(1, VOWELPART, vowels, VOWEL);
    put(2, FINALPART, seoxfinals, SEOXFINAL);
    put(2, FINALPART, finals1, FINAL1);
    put(2, FINALPART, finals2, FINAL2);
    return k;
}

constexpr auto initialspairs = pairs(initialsgroups);
constexpr auto seoxinitialspairs = pairs(seoxinitialsgroups);
constexpr auto vowelspairs = pairs(vowelsgroups);
constexpr auto seoxvowelspairs = pairs(seoxvowelsgroups);
constexpr auto finals1pairs = pairs(finals1groups);
constexpr auto finals2pairs = pairs(finals2groups);
constexpr auto seoxfinalspairs = pairs(seoxfinalsgroups);
constexpr auto seoxinitialsjoinedpairs = pairs(seoxinitialsjoinedgroups);
constexpr auto seoxvowelsjoinedpairs = pairs(seoxvowelsjoinedgroups);

// The pairs with each candidate's row and length in place of its number.
template <int N>
constexpr JamoSteps steps(const Groups<N>& g, const JamoPairs& p) {
    auto match = [&g](std::uint8_t id) {
        if (id == 0) return std::uint8_t{0};
        const JamoCandidate& c = g.candidates[id - 1];
        if (c.row == 0 || c.row > KEYROW) throw "a candidate without a row";
        return static_cast<std::uint8_t>(c.row + c.length * MATCHLENGTH);
    };
    JamoSteps t{};
    for (int c0 = 0; c0 < JAMOCLASSES; ++c0)
        for (int c1 = 0; c1 < JAMOCLASSES; ++c1) {
            const JamoPair& e = p.pair[c0][c1];
            t.step[c0][c1] = {match(e.two), match(e.three), {e.third[0], e.third[1]}};
        }
    return t;
}

constexpr JamoClasses classes() {
    JamoClasses t{};
    for (int b = 0; b < 256; ++b) {
        const int lowered = static_cast<unsigned char>(asciilower(static_cast<char>(b)));
        t.of[0][b] = static_cast<std::uint8_t>(classof(static_cast<char>(b)));
        t.of[1][b] = static_cast<std::uint8_t>(classof(static_cast<char>(lowered)));
    }
    return t;
}

template <typename G>
constexpr bool groupbegins(const G& g, int c) {
    return c < JAMOFIRSTBYTES && g.first[c] != g.first[c + 1];
}

constexpr JamoBegins begins() {
    JamoBegins t{};
    for (int b = 0; b < 256; ++b) {
        const int c = static_cast<unsigned char>(asciilower(static_cast<char>(b)));
        const bool initial = groupbegins(initialsgroups, c);
        const bool seoxinitial = initial || groupbegins(seoxinitialsgroups, c);
        t.initial[0][b] = initial;
        t.initial[1][b] = seoxinitial;
        t.syllable[0][b] = initial || groupbegins(vowelsgroups, c);
        t.syllable[1][b] = seoxinitial || groupbegins(vowelsgroups, c) || groupbegins(seoxvowelsgroups, c);
    }
    return t;
}

constexpr int longestspelling(const JamoSpelling* table) {
    int n = 0;
    for (; table->spelling; ++table) n = std::max(n, int{length(table->spelling)});
    return n;
}

// A syllable's spelling fits the parser's record of it.
static_assert(std::max(longestspelling(initials), longestspelling(seoxinitials)) +
                  std::max(longestspelling(vowels), longestspelling(seoxvowels)) +
                  std::max({longestspelling(finals1), longestspelling(finals2), longestspelling(seoxfinals)}) <=
              LONGESTSYLLABLE);

}  // namespace

extern constexpr JamoIndex initialsindex = {initials, initialsgroups.first, initialsgroups.candidates, &initialspairs};
extern constexpr JamoIndex seoxinitialsindex = {seoxinitials, seoxinitialsgroups.first, seoxinitialsgroups.candidates, &seoxinitialspairs};
extern constexpr JamoIndex vowelsindex = {vowels, vowelsgroups.first, vowelsgroups.candidates, &vowelspairs};
extern constexpr JamoIndex seoxvowelsindex = {seoxvowels, seoxvowelsgroups.first, seoxvowelsgroups.candidates, &seoxvowelspairs};
extern constexpr JamoIndex finals1index = {finals1, finals1groups.first, finals1groups.candidates, &finals1pairs};
extern constexpr JamoIndex finals2index = {finals2, finals2groups.first, finals2groups.candidates, &finals2pairs};
extern constexpr JamoIndex seoxfinalsindex = {seoxfinals, seoxfinalsgroups.first, seoxfinalsgroups.candidates, &seoxfinalspairs};
extern constexpr JamoIndex nathjamoindex = {nathjamo, nathjamogroups.first, nathjamogroups.candidates, nullptr};
extern constexpr JamoIndex seoxnathjamoindex = {seoxnathjamo, seoxnathjamogroups.first, seoxnathjamogroups.candidates, nullptr};
extern constexpr JamoIndex seoxthenordinaryinitials = {seoxinitialsjoined.rows, seoxinitialsjoinedgroups.first,
                                                        seoxinitialsjoinedgroups.candidates,
                                                        &seoxinitialsjoinedpairs};
extern constexpr JamoIndex seoxthenordinaryvowels = {seoxvowelsjoined.rows, seoxvowelsjoinedgroups.first,
                                                     seoxvowelsjoinedgroups.candidates, &seoxvowelsjoinedpairs};
extern constexpr JamoSteps initialsteps = steps(initialsgroups, initialspairs);
extern constexpr JamoSteps seoxinitialsteps = steps(seoxinitialsjoinedgroups, seoxinitialsjoinedpairs);
extern constexpr JamoSteps vowelsteps = steps(vowelsgroups, vowelspairs);
extern constexpr JamoSteps seoxvowelsteps = steps(seoxvowelsjoinedgroups, seoxvowelsjoinedpairs);
extern constexpr JamoSteps finals1steps = steps(finals1groups, finals1pairs);
extern constexpr JamoSteps finals2steps = steps(finals2groups, finals2pairs);
extern constexpr JamoSteps seoxfinalsteps = steps(seoxfinalsgroups, seoxfinalspairs);

namespace {

using CellRows = JamoCell[JAMOCLASSES][32];

constexpr std::uint8_t tail(const CellRows& cell, int c0, int c1);

// Whether a syllable is parsed from the letters of classes c0 and c1 (0:
// c0 alone) with nothing after them.  The third character ends the run, so
// no string of three letters matches.
constexpr bool parses(const CellRows& cell, int c0, int c1) {
    const JamoCell& at = cell[c0][c1];
    if (at.initial) return c1 && at.initial / MATCHLENGTH == 1 && cell[c1][0].vowel;
    if (!at.vowel) return false;
    if (!c1 || at.vowel / MATCHLENGTH == 2) return true;
    return tail(cell, c1, 0) & TAILGIVES;
}

// What follows a vowel that ends before those letters (JamoCell's tail).
// After a final of one of two letters only one letter is left, which no
// syllable with an initial is.
constexpr std::uint8_t tail(const CellRows& cell, int c0, int c1) {
    if (parses(cell, c0, c1)) return TAILGIVES;
    const JamoCell& at = cell[c0][c1];
    if (!c1 && at.threes) throw "a string of three letters after one";
    for (std::uint8_t final : at.final)
        if (final && (!c1 || final / MATCHLENGTH == 2)) return TAILGIVES | final;
    return TAILNONE;
}

constexpr JamoCells cells() {
    JamoCells t{};
    for (int seox : {0, 1}) {
        const JamoSteps& initial = seox ? seoxinitialsteps : initialsteps;
        const JamoSteps& vowel = seox ? seoxvowelsteps : vowelsteps;
        const JamoSteps* const* finals = JamoFinalSteps[seox];
        for (int c0 = 0; c0 < JAMOCLASSES; ++c0)
            for (int c1 = 0; c1 < JAMOCLASSES; ++c1) {
                JamoCell& c = t.cell[seox][c0][c1];
                if (initial.step[c0][c1].three) throw "an initial of three letters";
                c.initial = initial.step[c0][c1].two;
                c.vowel = vowel.step[c0][c1].two;
                if (vowel.step[c0][c1].three) c.threes |= THREEVOWEL;
                for (int i = 0; i < 3; ++i)
                    if (finals[i]) {
                        c.final[i] = finals[i]->step[c0][c1].two;
                        if (finals[i]->step[c0][c1].three) c.threes |= THREEFINAL << i;
                    }
                if (!c.initial && !(c.threes & THREEVOWEL) && c.vowel / MATCHLENGTH == 1) c.lonevowel = c.vowel;
            }
        for (int c0 = 1; c0 < ATSIGN; ++c0)
            for (int c1 = 0; c1 < ATSIGN; ++c1) t.cell[seox][c0][c1].tail = tail(t.cell[seox], c0, c1);
    }
    return t;
}

}  // namespace

extern constexpr JamoCells jamocells = cells();
extern constexpr JamoClasses jamoclasses = classes();
extern constexpr JamoRows jamorows = kindrows();
extern constexpr JamoBegins jamobegins = begins();

// The Unicode jamo of the rows, and a syllable's Hangul.
namespace {

// One kind of a syllable's parts: the spellings of the rows of its tables,
// each packed into 32 bits, the first byte the lowest, with its jamo, in a
// hash table with linear probing; no spelling packs to 0, an empty slot.
constexpr int PARTSLOTS = 64;

struct HangulParts {
    std::uint32_t packed[PARTSLOTS];
    char32_t jamo[PARTSLOTS];
};

constexpr unsigned partslot(std::uint32_t packed) { return (packed * 2654435761u) >> 26; }
static_assert(PARTSLOTS == 1 << (32 - 26));

constexpr std::uint32_t packpart(const char* s, int n) {
    std::uint32_t packed = 0;
    for (int i = 0; i < n; ++i) packed |= std::uint32_t{static_cast<unsigned char>(s[i])} << (8 * i);
    return packed;
}

struct RowsJamo {
    const JamoSpelling* table;
    const char32_t* jamo;
    int rows;
};

constexpr HangulParts hangulparts(std::initializer_list<RowsJamo> tables) {
    HangulParts h{};
    int n = 0;
    for (const RowsJamo& t : tables) {
        if (rowcount(t.table) != t.rows) throw "a table and its jamo differ in rows";
        for (int i = 0; i < t.rows; ++i) {
            if (length(t.table[i].spelling) > 3) throw "a part's spelling longer than three letters";
            const std::uint32_t packed = packpart(t.table[i].spelling, length(t.table[i].spelling));
            unsigned s = partslot(packed);
            while (h.packed[s] != 0 && h.packed[s] != packed) s = (s + 1) % PARTSLOTS;
            if (h.packed[s] == packed) throw "a spelling in two rows of one kind";
            if (++n >= PARTSLOTS / 2) throw "too many rows for the slots";
            h.packed[s] = packed;
            h.jamo[s] = t.jamo[i];
        }
    }
    return h;
}

template <typename T, std::size_t N>
constexpr int rowsof(const T (&)[N]) {
    return static_cast<int>(N);
}

constexpr HangulParts initialparts = hangulparts({{initials, initialsunicode, rowsof(initialsunicode)},
                                                  {seoxinitials, seoxinitialsunicode, rowsof(seoxinitialsunicode)}});
constexpr HangulParts vowelparts = hangulparts(
    {{vowels, vowelsunicode, rowsof(vowelsunicode)}, {seoxvowels, seoxvowelsunicode, rowsof(seoxvowelsunicode)}});
constexpr HangulParts finalparts = hangulparts({{finals1, finals1unicode, rowsof(finals1unicode)},
                                                {finals2, finals2unicode, rowsof(finals2unicode)},
                                                {seoxfinals, seoxfinalsunicode, rowsof(seoxfinalsunicode)}});

// The jamo of a packed part, or 0 where no row spells it.
char32_t partjamo(const HangulParts& parts, std::uint32_t packed) {
    for (unsigned slot = partslot(packed);; slot = (slot + 1) % PARTSLOTS) {
        if (parts.packed[slot] == packed) return parts.jamo[slot];
        if (parts.packed[slot] == 0) return 0;
    }
}

// Vowel spellings are made of these characters, and consonant spellings of
// none of them: a syllable's spelling divides at them into its three parts.
struct VowelLetters {
    bool of[256];
};
constexpr VowelLetters vowelletters = [] {
    VowelLetters v{};
    for (char c : {'a', 'e', 'i', 'o', 'u', 'w', 'y', '@'}) v.of[static_cast<unsigned char>(c)] = true;
    return v;
}();

constexpr bool vowelletter(char c) { return vowelletters.of[static_cast<unsigned char>(c)]; }

constexpr bool partsdivide() {
    for (int i = 0; i < rowcount(vowels); ++i)
        for (const char* s = vowels[i].spelling; *s; ++s) if (!vowelletter(*s)) return false;
    for (int i = 0; i < rowcount(seoxvowels); ++i)
        for (const char* s = seoxvowels[i].spelling; *s; ++s) if (!vowelletter(*s)) return false;
    for (const JamoSpelling* t : {initials, seoxinitials, finals1, finals2, seoxfinals})
        for (; t->spelling; ++t)
            for (const char* s = t->spelling; *s; ++s) if (vowelletter(*s)) return false;
    return true;
}
static_assert(partsdivide());

// The modern jamo: 19 initials, 21 vowels and 27 finals (after none), in
// the order that composes the syllables U+AC00 to U+D7A3.
constexpr char32_t CHOSEONG = 0x1100, JUNGSEONG = 0x1161, JONGSEONG = 0x11A7;
constexpr char32_t IEUNG = 0x110B;  // the initial of a syllable spelled without one

}  // namespace

// Out of line, as only -words and the Hangul of a syllable's line call it:
// the scan inlines every call it makes.
[[gnu::noinline]] int syllablehangul(const char* spelling, char* out) {
    // The parts packed in one pass: consonants, vowel letters, consonants;
    // a part of more than three characters is none.
    const char* s = spelling;
    auto take = [&s](bool vowels) {
        std::uint32_t packed = 0;
        for (int n = 0; *s && vowelletter(*s) == vowels; ++s, ++n) {
            if (n == 3) return std::uint32_t{0xFFFFFFFF};
            packed |= std::uint32_t{static_cast<unsigned char>(*s)} << (8 * n);
        }
        return packed;
    };
    const std::uint32_t initialpart = take(false), vowelpart = take(true), finalpart = take(false);
    out[0] = '\0';
    if (*s) return 0;
    const char32_t initial = initialpart ? partjamo(initialparts, initialpart) : IEUNG;
    const char32_t vowel = vowelpart ? partjamo(vowelparts, vowelpart) : 0;
    const char32_t final = finalpart ? partjamo(finalparts, finalpart) : 0;
    if (!initial || !vowel || (finalpart && !final)) return 0;
    int n;
    if (initial - CHOSEONG < 19 && vowel - JUNGSEONG < 21 && (!final || final - JONGSEONG - 1 < 27)) {
        n = pututf8(0xAC00 + ((initial - CHOSEONG) * 21 + (vowel - JUNGSEONG)) * 28 + (final ? final - JONGSEONG : 0),
                    out);
    } else {
        n = pututf8(initial, out);
        n += pututf8(vowel, out + n);
        if (final) n += pututf8(final, out + n);
    }
    out[n] = '\0';
    return n;
}

int nathhangul(const char* spelling, char* out) {
    out[0] = '\0';
    for (const auto& [table, jamo] : {std::pair{nathjamo, nathjamounicode}, std::pair{seoxnathjamo, seoxnathjamounicode}})
        for (int i = 0; table[i].spelling; ++i)
            if (same(table[i].spelling, spelling)) {
                if (!jamo[i]) return 0;
                const int n = pututf8(jamo[i], out);
                out[n] = '\0';
                return n;
            }
    return 0;
}
