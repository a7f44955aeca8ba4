// The parser's tables, built at compile time from the jamo rows
// (hangul/jamorows.h): the tables' indexes by first byte, their pairs,
// steps and cells.
#include "roman/jamo.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

// The tables' indexes by first byte (jamo.h), built at compile time.
namespace {

// Strings of the table, counted at compile time to size its index.
constexpr int stringcount(const JamoSpelling* table) {
    // This count becomes the N of group(), so the two must walk a table alike: a null spelling
    // ends the table, a null alternate is skipped.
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

template <int N>
struct Groups {
    // The strings that begin with byte c are candidates[first[c]] up to but not including
    // candidates[first[c + 1]]. Equal bounds mean an empty group, and the extra element ends the
    // last one.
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
                // All of this runs while compiling, where reaching a throw is an error, so a bad
                // row stops the build.
                if (c == 0 || c >= JAMOFIRSTBYTES) throw "a string that is empty or not ASCII";
                // Counted one place ahead, so that the running sum turns counts into starts. With
                // just "k", "n" and "kk", first['k' + 1] is 2 and first['n' + 1] is 1; after the
                // sum first['k'] is 0, first['n'] is 2 and first['o'] is 3.
                ++g.first[c + 1];
            }
    for (int c = 0; c < JAMOFIRSTBYTES; ++c) g.first[c + 1] += g.first[c];
    std::uint16_t next[JAMOFIRSTBYTES] = {};
    // A separate cursor for each group moves as strings are placed, because first has to keep the
    // bounds.
    for (int c = 0; c < JAMOFIRSTBYTES; ++c) next[c] = g.first[c];
    // All strings of a row share its number. With a firstrow of 0 the number never advances, and
    // steps() refuses such candidates.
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
// Undoes classof() for classes from 1 up. Class 0 has no letter, which is why pairs() tests c1 for
// 0 before it compares.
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
    // A pair keeps a candidate's index plus one in a byte, 0 standing for none.
    if (N >= 255) throw "more candidates than a pair can number";
    for (int c0 = 1; c0 < JAMOCLASSES; ++c0) {
        const unsigned char first = static_cast<unsigned char>(letterof(c0));
        for (int c1 = 0; c1 < JAMOCLASSES; ++c1) {
            JamoPair& e = p.pair[c0][c1];
            int thirds = 0;
            // Table order decides here: the first fitting string of one or two letters ends the
            // walk, and a string of one letter fits whatever c1 is. With "ng" before "n", the pair
            // n, g gives "ng" and n, a gives "n"; with "n" first, "ng" would never be reached.
            for (int i = g.first[first]; i < g.first[first + 1]; ++i) {
                const JamoCandidate& c = g.candidates[i];
                if (c.length >= 2 && (c1 == 0 || c.string[1] != letterof(c1))) continue;
                if (c.length == 3) {
                    // Only the first string's number is kept in three, so a second third letter is
                    // allowed only where it leads to the same row.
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
            // A single third letter is stored twice, so a reader can compare with both entries
            // without knowing how many there are.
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


template <int N>
constexpr Joined<N> join(const JamoSpelling* a, const JamoSpelling* b) {
    // The zeroed row left after the last copied one ends the joined table by its null spelling.
    // Extension rows go in first, so within a group their strings are met before the ordinary
    // ones.
    Joined<N> j{};
    int n = 0;
    for (; a->spelling; ++a) j.rows[n++] = *a;
    for (; b->spelling; ++b) j.rows[n++] = *b;
    return j;
}

constexpr auto seoxinitialsjoined =
    join<rowcount(seoxinitials) + rowcount(initials) + 1>(seoxinitials, initials);
constexpr auto seoxvowelsjoined = join<rowcount(seoxvowels) + rowcount(vowels) + 1>(seoxvowels, vowels);

constexpr auto initialsgroups = group<stringcount(initials)>(initials, INITIAL);
constexpr auto seoxinitialsgroups = group<stringcount(seoxinitials)>(seoxinitials, SEOXINITIAL);
constexpr auto vowelsgroups = group<stringcount(vowels)>(vowels, VOWEL);
constexpr auto seoxvowelsgroups = group<stringcount(seoxvowels)>(seoxvowels, SEOXVOWEL);
constexpr auto finals1groups = group<stringcount(finals1)>(finals1, FINAL1);
constexpr auto finals2groups = group<stringcount(finals2)>(finals2, FINAL2);
constexpr auto seoxfinalsgroups = group<stringcount(seoxfinals)>(seoxfinals, SEOXFINAL);
constexpr auto nathjamogroups = group<stringcount(nathjamo)>(nathjamo, 1);
constexpr auto seoxnathjamogroups = group<stringcount(seoxnathjamo)>(seoxnathjamo, 1);
// Numbers run on from SEOXINITIAL through the ordinary rows, so adding an extension row shifts the
// number each ordinary row has here.
constexpr auto seoxinitialsjoinedgroups = group<stringcount(seoxinitialsjoined.rows)>(seoxinitialsjoined.rows, SEOXINITIAL);
constexpr auto seoxvowelsjoinedgroups = group<stringcount(seoxvowelsjoined.rows)>(seoxvowelsjoined.rows, SEOXVOWEL);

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
        // Row and length share one byte, and dividing by MATCHLENGTH gives the length back, as
        // parses() and tail() do. Row 0 is refused because a zero byte means no match.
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
        // The first index chooses the case rule: of[0] classes the byte as it stands, of[1] after
        // asciilower().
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
        // Unlike in classes(), the first index below is the extension setting, and the byte is
        // lowered under both.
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
    // Alternates are left out: the assertion below bounds a syllable put together from the rows'
    // main spellings.
    for (; table->spelling; ++table) n = std::max(n, int{length(table->spelling)});
    return n;
}

// A syllable's spelling fits the parser's record of it.
static_assert(std::max(longestspelling(initials), longestspelling(seoxinitials)) +
                  std::max(longestspelling(vowels), longestspelling(seoxvowels)) +
                  std::max({longestspelling(finals1), longestspelling(finals2), longestspelling(seoxfinals)}) <=
              LONGESTSYLLABLE);

}  // namespace

// Constants at namespace scope are internal by default; extern lets other sources link to them.
extern constexpr JamoIndex initialsindex = {initials, initialsgroups.first, initialsgroups.candidates, &initialspairs};
extern constexpr JamoIndex seoxinitialsindex = {seoxinitials, seoxinitialsgroups.first, seoxinitialsgroups.candidates, &seoxinitialspairs};
extern constexpr JamoIndex vowelsindex = {vowels, vowelsgroups.first, vowelsgroups.candidates, &vowelspairs};
extern constexpr JamoIndex seoxvowelsindex = {seoxvowels, seoxvowelsgroups.first, seoxvowelsgroups.candidates, &seoxvowelspairs};
extern constexpr JamoIndex finals1index = {finals1, finals1groups.first, finals1groups.candidates, &finals1pairs};
extern constexpr JamoIndex finals2index = {finals2, finals2groups.first, finals2groups.candidates, &finals2pairs};
extern constexpr JamoIndex seoxfinalsindex = {seoxfinals, seoxfinalsgroups.first, seoxfinalsgroups.candidates, &seoxfinalspairs};
// The nath tables have no pairs, so a lookup through these two indexes has to walk the candidates.
extern constexpr JamoIndex nathjamoindex = {nathjamo, nathjamogroups.first, nathjamogroups.candidates, nullptr};
extern constexpr JamoIndex seoxnathjamoindex = {seoxnathjamo, seoxnathjamogroups.first, seoxnathjamogroups.candidates, nullptr};
extern constexpr JamoIndex seoxthenordinaryinitials = {seoxinitialsjoined.rows, seoxinitialsjoinedgroups.first,
                                                        seoxinitialsjoinedgroups.candidates,
                                                        &seoxinitialsjoinedpairs};
extern constexpr JamoIndex seoxthenordinaryvowels = {seoxvowelsjoined.rows, seoxvowelsjoinedgroups.first,
                                                     seoxvowelsjoinedgroups.candidates, &seoxvowelsjoinedpairs};
extern constexpr JamoSteps initialsteps = steps(initialsgroups, initialspairs);
// Built from the joined table, unlike seoxinitialspairs, which covers the extension rows alone;
// one step therefore answers for both tables. The vowels are treated alike, while the extension
// finals keep steps of their own.
extern constexpr JamoSteps seoxinitialsteps = steps(seoxinitialsjoinedgroups, seoxinitialsjoinedpairs);
extern constexpr JamoSteps vowelsteps = steps(vowelsgroups, vowelspairs);
extern constexpr JamoSteps seoxvowelsteps = steps(seoxvowelsjoinedgroups, seoxvowelsjoinedpairs);
extern constexpr JamoSteps finals1steps = steps(finals1groups, finals1pairs);
extern constexpr JamoSteps finals2steps = steps(finals2groups, finals2pairs);
extern constexpr JamoSteps seoxfinalsteps = steps(seoxfinalsgroups, seoxfinalspairs);

namespace {

using CellRows = JamoCell[JAMOCLASSES][32];

// Declared ahead because parses() and tail() call each other. The recursion ends soon: parses()
// calls tail() with its second letter alone, and with c1 at 0 parses() returns without calling it
// again.
constexpr std::uint8_t tail(const CellRows& cell, int c0, int c1);

// Whether a syllable is parsed from the letters of classes c0 and c1 (0:
// c0 alone) with nothing after them.  The third character ends the run, so
// no string of three letters matches.
constexpr bool parses(const CellRows& cell, int c0, int c1) {
    const JamoCell& at = cell[c0][c1];
    // An initial excludes a reading as a bare vowel. It must take one letter and leave the other
    // as a vowel: with k an initial and a a vowel, "ka" parses, while "k" alone, or a two-letter
    // initial, leaves no vowel.
    if (at.initial) return c1 && at.initial / MATCHLENGTH == 1 && cell[c1][0].vowel;
    if (!at.vowel) return false;
    // The vowel uses up the letters, or else the one left over must itself be a final or a
    // syllable.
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
    // The final tables are tried in order, and only a final that uses up the letters counts: one
    // letter where c1 is 0, otherwise two.
    for (std::uint8_t final : at.final)
        if (final && (!c1 || final / MATCHLENGTH == 2)) return TAILGIVES | final;
    return TAILNONE;
}

constexpr JamoCells cells() {
    JamoCells t{};
    for (int seox : {0, 1}) {
        const JamoSteps& initial = seox ? seoxinitialsteps : initialsteps;
        const JamoSteps& vowel = seox ? seoxvowelsteps : vowelsteps;
        // Up to three tables of finals, null where a setting has fewer; a table's position here is
        // its place in final and in the THREEFINAL bits.
        const JamoSteps* const* finals = JamoFinalSteps[seox];
        for (int c0 = 0; c0 < JAMOCLASSES; ++c0)
            for (int c1 = 0; c1 < JAMOCLASSES; ++c1) {
                JamoCell& c = t.cell[seox][c0][c1];
                // A cell has no flag for an initial of three letters, so one would be lost
                // unnoticed.
                if (initial.step[c0][c1].three) throw "an initial of three letters";
                c.initial = initial.step[c0][c1].two;
                c.vowel = vowel.step[c0][c1].two;
                // The flag says only that a string of three letters may match; the letters to
                // compare stay in the steps.
                if (vowel.step[c0][c1].three) c.threes |= THREEVOWEL;
                for (int i = 0; i < 3; ++i)
                    if (finals[i]) {
                        c.final[i] = finals[i]->step[c0][c1].two;
                        if (finals[i]->step[c0][c1].three) c.threes |= THREEFINAL << i;
                    }
                // Set only where the pair alone settles it: no initial matches, no vowel of three
                // letters is possible, and the vowel takes one letter.
                if (!c.initial && !(c.threes & THREEVOWEL) && c.vowel / MATCHLENGTH == 1) c.lonevowel = c.vowel;
            }
        // A second pass, since tail() also reads the cell of the second letter alone, which must
        // be filled by then. Pairs with '@' or with no first letter keep a zero tail.
        for (int c0 = 1; c0 < ATSIGN; ++c0)
            for (int c1 = 0; c1 < ATSIGN; ++c1) t.cell[seox][c0][c1].tail = tail(t.cell[seox], c0, c1);
    }
    return t;
}

}  // namespace

extern constexpr JamoCells jamocells = cells();
// The parser reads the cell of a pair whose first class is none as that of
// no string at all, without a test.
static_assert([] {
    // Checks row 0 under both settings, so a change that gave class 0 a match would fail to
    // compile.
    for (const auto& byseox : jamocells.cell)
        for (const JamoCell& c : byseox[0])
            if (c.initial || c.vowel || c.final[0] || c.final[1] || c.final[2] || c.threes || c.tail || c.lonevowel)
                return false;
    return true;
}());
extern constexpr JamoClasses jamoclasses = classes();
extern constexpr JamoBegins jamobegins = begins();
