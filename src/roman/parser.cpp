// The syllable parser: an optional initial consonant, a vowel and an
// optional final consonant, matched against the jamo spelling tables.
//
// After the vowel, and after each candidate final, the parse looks ahead: it
// tries whether what follows parses as a syllable of its own.  Done by plain
// recursion, those trials nest one level per syllable of a run of letters
// and, for text such as "a" + "kka" * m + "x", double in number with every
// syllable.  Here a trial's outcome depends only on where it starts and on
// mustinitial, so each one is computed at most once per line and remembered.
// The first trials of a parse nest on the native stack, a few dozen deep at
// most; deeper ones run on an explicit stack of frames in static storage,
// in the same order as the recursion would make them, so that their traces
// come out in that order too.  Every parse that
// gives a syllable records its spelling by position, for the scanner's next
// call, which mostly asks at the syllable a look-ahead has just parsed;
// sylbuf changes only when a call gives a syllable.
#include "roman/parser.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "driver/options.h"
#include "driver/settings.h"

namespace {

constexpr int SYLSIZE = 20;
char sylbuf[SYLSIZE];  // the last syllable given

// Every trial starts at least one character further on than the parse that
// makes it, so a parse of length characters nests at most length - 1 trials.
// Storage is sized for every length the 16-bit argument can hold, not only
// for the longest input line: 64 KiB of outcomes, 320 KiB of syllables and
// 1.25 MiB of frames, of which a line touches what its length needs.
constexpr int MAXLENGTH = INT16_MAX;

// Outcomes of the parses of the current line, by mustinitial and by the
// number of characters from the parse's position to the end of the line:
// within one line that number names the position.
enum : std::uint8_t { UNKNOWN, NO, YES };
std::uint8_t memo[2][MAXLENGTH + 1];
int memohigh = 0;            // no entry above this length is set
std::uintptr_t memoend = 0;  // where the line of the entries ends
Flag memoseox = 0;
Flag memocapon = 0;
char memodelim = 0;

// isboundary under the settings of the entries, by atsign and byte; made
// anew when capon or delim change.
std::uint8_t boundary[2][256];
bool boundarymade = false;
Flag boundarycapon = 0;
char boundarydelim = 0;

bool ends(const char* p, int atsign) { return boundary[atsign][static_cast<unsigned char>(*p)]; }

// A parse on the frame stack.  Its position is its length before the end
// of the line.
enum : std::uint8_t { AFTERVOWEL, AFTERFINAL };
struct Frame {
    std::int16_t length;       // at the start: with mustinitial, the memo key
    std::int16_t vowellength;  // after the vowel
    std::int16_t triallength;  // of the trial it waits for
    std::int16_t consumed;     // by the strings matched so far
    std::uint8_t mustinitial;
    std::uint8_t stage;        // the trial after the vowel, or after a final
    std::uint8_t table;        // finaltables index of the final on trial
    std::uint8_t finallength;  // of the final on trial
    const JamoCandidate* initial;  // the strings matched, nullptr for none
    const JamoCandidate* vowel;
    const JamoCandidate* final;
};
Frame frames[MAXLENGTH + 1];

// The syllable of every parse that gave one, by its length: a parse with
// mustinitial set gives the same syllable as one without wherever both give
// one.  Valid where memo holds YES.  So the scanner's call at the syllable
// that a look-ahead has just parsed is answered without a new parse.
struct Found {
    std::uint64_t spelling;  // its bytes, the first the lowest, NULs after it
    std::uint8_t consumed;
};
Found found[MAXLENGTH + 1];

// What follows a vowel depends only on where the vowel ends: the trial
// after it, the finals and their trials.  Parses whose vowels end at the
// same position ("kka" and "ka" in "kkakka") share it, by the vowel's
// length before the line's end.  Its trials are remembered by then, so a
// shared outcome spares no traced attempt.
std::uint8_t tailmemo[MAXLENGTH + 1];
struct Tail {
    const JamoCandidate* final;  // nullptr for none
    std::uint8_t length;
};
Tail tails[MAXLENGTH + 1];

// Final tables in the order they are tried; the first only under seox.
constexpr const JamoIndex* finaltables[] = {&seoxfinalsindex, &finals1index, &finals2index};
constexpr int FINALTABLES = 3;

enum Step { GIVESNONE, GIVES, TRIES };

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A syllable's spelling: those of its initial (if any), vowel and final (if
// any) packed one after the other; no syllable's spelling is longer than the
// eight bytes.
std::uint64_t packedsyllable(const JamoCandidate* initial, const JamoCandidate* vowel, const JamoCandidate* final) {
    std::uint64_t spelling = initial ? initial->packedspelling : 0;
    int shift = initial ? 8 * initial->spellinglength : 0;
    spelling |= std::uint64_t{vowel->packedspelling} << shift;
    shift += 8 * vowel->spellinglength;
    if (final) spelling |= std::uint64_t{final->packedspelling} << shift;
    return spelling;
}
static_assert(LONGESTSYLLABLE <= 8);

// Writes a packed spelling into sylbuf as a string.
const char* unpack(std::uint64_t spelling) {
    for (int i = 0; i < 8; ++i) sylbuf[i] = static_cast<char>(spelling >> (8 * i));
    sylbuf[8] = '\0';
    return sylbuf;
}

// jamofind's walk, here where the parser's calls of it can be inlined: the
// string of the table that matches, or nullptr.
inline const JamoCandidate* find(const char* text, const JamoIndex& index, int& matched) {
    matched = 0;
    // keymatch folds the text's first letter whatever the case rule, and
    // the rest only while capon is clear; the text's NUL matches no letter
    // of a string, and nothing beyond it is read.
    if (index.pairs) {
        const int c0 = jamoclasses.of[1][static_cast<unsigned char>(text[0])];
        if (c0 == 0) return nullptr;
        const int fold = !Settings.capon;
        const JamoPair& p = index.pairs->pair[c0][jamoclasses.of[fold][static_cast<unsigned char>(text[1])]];
        int id = p.two;
        int length = p.twolength;
        if (p.three) {
            const char third = fold ? lower(text[2]) : text[2];
            if (third == p.third[0] || third == p.third[1]) {
                id = p.three;
                length = 3;
            }
        }
        if (id == 0) return nullptr;
        matched = length;
        return &index.candidates[id - 1];
    }
    const unsigned char first = static_cast<unsigned char>(lower(text[0]));
    if (first >= JAMOFIRSTBYTES) return nullptr;
    const bool fold = !Settings.capon;
    for (int i = index.first[first]; i < index.first[first + 1]; ++i) {
        const JamoCandidate& c = index.candidates[i];
        int k = 1;
        while (k < c.length && (fold ? lower(text[k]) : text[k]) == c.string[k]) ++k;
        if (k == c.length) {
            matched = k;
            return &c;
        }
    }
    return nullptr;
}

// The extension table first while seox is set, then the ordinary one.
const JamoCandidate* walk(const char* text, const JamoIndex& seoxtable, const JamoIndex& table, int& matched) {
    const JamoCandidate* s = Settings.seox ? find(text, seoxtable, matched) : nullptr;
    return s ? s : find(text, table, matched);
}

// Remembers the outcome of f; gives it.
bool remember(const Frame& f, bool outcome) {
    if (f.length <= 0) return outcome;
    memo[f.mustinitial][f.length] = outcome ? YES : NO;
    if (f.length > memohigh) memohigh = f.length;
    if (outcome) found[f.length] = {packedsyllable(f.initial, f.vowel, f.final), static_cast<std::uint8_t>(f.consumed)};
    return outcome;
}

// The entries hold for one line under one set of the settings the parse
// reads; a call for another line end or other settings forgets them.
void sameline(const char* text, int length) {
    std::uintptr_t end = reinterpret_cast<std::uintptr_t>(text) + static_cast<std::uintptr_t>(length);
    if (end == memoend && Settings.seox == memoseox && Settings.capon == memocapon &&
        Settings.delim == memodelim)
        return;
    syllablereset();
    memoend = end;
    memoseox = Settings.seox;
    memocapon = Settings.capon;
    memodelim = Settings.delim;
    if (!boundarymade || Settings.capon != boundarycapon || Settings.delim != boundarydelim) {
        boundarymade = true;
        boundarycapon = Settings.capon;
        boundarydelim = Settings.delim;
        for (int atsign : {0, 1})
            for (int c = 0; c < 256; ++c) {
                const char byte = static_cast<char>(c);
                boundary[atsign][c] = static_cast<std::uint8_t>(isboundary(&byte, Settings.capon, atsign));
            }
    }
}

// Begins the parse of f at text: trace, initial, vowel, and the tests that
// end the syllable at its vowel, up to the trial after the vowel.  This and
// resume() run once or twice per attempt, a few dozen instructions each:
// inlined into both parse loops, they spare ordinary text about a fourteenth
// of all its instructions.
[[gnu::always_inline]] inline Step begin(Frame& f, const char* text) {
    if (Settings.debug5) std::fprintf(stderr, "zvsyllable(\"%s\")", text);
    int length = f.length;
    int matched;
    f.initial = find(text, Settings.seox ? seoxthenordinaryinitials : initialsindex, matched);
    if (f.initial) {
        text += matched;
        length -= matched;
        if (length <= 0 || ends(text, 1)) return GIVESNONE;
    } else if (f.mustinitial) {
        return GIVESNONE;
    }
    f.vowel = find(text, Settings.seox ? seoxthenordinaryvowels : vowelsindex, matched);
    if (!f.vowel) return GIVESNONE;
    text += matched;
    length -= matched;
    f.final = nullptr;
    f.consumed = static_cast<std::int16_t>(f.length - length);
    if (length <= 0 || ends(text, 1)) return GIVES;
    f.vowellength = static_cast<std::int16_t>(length);
    if (const std::uint8_t known = tailmemo[length]; known != UNKNOWN) {
        if (known == NO) return GIVESNONE;
        f.final = tails[length].final;
        f.consumed = static_cast<std::int16_t>(f.consumed + tails[length].length);
        return GIVES;
    }
    f.stage = AFTERVOWEL;
    f.triallength = f.vowellength;
    return TRIES;
}

// Records the outcome of what follows f's vowel: none, or the final of
// finallength characters (none for 0) ending the syllable.
Step tail(const Frame& f, Step step, int finallength) {
    tailmemo[f.vowellength] = step == GIVES ? YES : NO;
    if (step == GIVES) tails[f.vowellength] = {f.final, static_cast<std::uint8_t>(finallength)};
    return step;
}

// Goes on with f, whose vowel ends at vowelend, once its trial has given
// outcome: on to the next final table, up to its trial.
[[gnu::always_inline]] inline Step resume(Frame& f, bool outcome, const char* vowelend) {
    int first;
    if (f.stage == AFTERVOWEL) {
        if (outcome) return tail(f, GIVES, 0);  // a syllable follows the vowel
        first = Settings.seox ? 0 : 1;
    } else {
        if (outcome) {  // a syllable with an initial follows the final
            f.consumed = static_cast<std::int16_t>(f.consumed + f.finallength);
            return tail(f, GIVES, f.finallength);
        }
        f.final = nullptr;
        first = f.table + 1;
    }
    for (int t = first; t < FINALTABLES; ++t) {
        int matched;
        const JamoCandidate* final = find(vowelend, *finaltables[t], matched);
        if (!final) continue;
        f.final = final;
        int rest = f.vowellength - matched;
        if (rest <= 0 || ends(vowelend + matched, 0)) {
            f.consumed = static_cast<std::int16_t>(f.consumed + matched);
            return tail(f, GIVES, matched);
        }
        f.stage = AFTERFINAL;
        f.table = static_cast<std::uint8_t>(t);
        f.finallength = static_cast<std::uint8_t>(matched);
        f.triallength = static_cast<std::int16_t>(rest);
        return TRIES;
    }
    f.final = nullptr;
    return tail(f, GIVESNONE, 0);
}

// What is known of the outcome of f's trial, which begins at text: what is
// remembered of it, or, for a trial that needs an initial where none can
// begin, that it gives none, without an attempt unless attempts are traced.
std::uint8_t trialknown(const Frame& f, const char* text) {
    const int trialinitial = f.stage == AFTERFINAL;
    const std::uint8_t known = memo[trialinitial][f.triallength];
    if (known == UNKNOWN && trialinitial && !Settings.debug5 &&
        !jamobegins.initial[Settings.seox != 0][static_cast<unsigned char>(*text)])
        return NO;
    return known;
}

// Whether a syllable begins at text, length characters before the end of
// the line; frame 0 then holds it.  The trials run on the frame stack, frame
// 0 being this parse; an outcome already remembered is taken without a new
// attempt.
bool parse(const char* text, std::int16_t length, int mustinitial) {
    auto at = [&](int left) { return text + (length - left); };
    int depth = 0;
    frames[0].length = length;
    frames[0].mustinitial = static_cast<std::uint8_t>(mustinitial);
    Step step = begin(frames[0], text);
    for (;;) {
        Frame& f = frames[depth];
        if (step == TRIES) {
            std::uint8_t known = trialknown(f, at(f.triallength));
            if (known != UNKNOWN) {
                step = resume(f, known == YES, at(f.vowellength));
                continue;
            }
            Frame& trial = frames[++depth];
            trial.length = f.triallength;
            trial.mustinitial = f.stage == AFTERFINAL;
            step = begin(trial, at(trial.length));
            continue;
        }
        bool outcome = remember(f, step == GIVES);
        if (depth == 0) return outcome;
        Frame& caller = frames[--depth];
        step = resume(caller, outcome, at(caller.vowellength));
    }
}

// The same parse by native recursion, its frames on the native stack, down
// to QUICKDEPTH trials deep, and on the frame stack below that.
constexpr int QUICKDEPTH = 32;

bool quick(Frame& f, const char* end, int depth) {
    Step step = begin(f, end - f.length);
    while (step == TRIES) {
        const int trialinitial = f.stage == AFTERFINAL;
        const std::uint8_t known = trialknown(f, end - f.triallength);
        bool outcome;
        if (known != UNKNOWN) {
            outcome = known == YES;
        } else if (depth < QUICKDEPTH) {
            Frame trial;
            trial.length = f.triallength;
            trial.mustinitial = static_cast<std::uint8_t>(trialinitial);
            outcome = quick(trial, end, depth + 1);
        } else {
            outcome = parse(end - f.triallength, f.triallength, trialinitial);
        }
        step = resume(f, outcome, end - f.vowellength);
    }
    return remember(f, step == GIVES);
}

}  // namespace

const char* jamofind(const char* text, const JamoIndex& index, int& matched) {
    const JamoCandidate* c = find(text, index, matched);
    return c ? c->spelling : nullptr;
}

const char* jamomatch(const char* text, const JamoSpelling* table, int& matched) {
    if (const JamoIndex* index = jamoindex(table)) return jamofind(text, *index, matched);
    // Another table: the walk over all its rows.
    matched = 0;
    for (; table->spelling; ++table) {
        for (const char* s : {table->spelling, table->alt1, table->alt2, table->alt3}) {
            if (s && (matched = keymatch(s, text, Settings.capon))) return table->spelling;
        }
    }
    return nullptr;
}

int isboundary(const char* p, int capon, int atsign) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (atsign && c == '@') return 0;
    bool upper = c >= 'A' && c <= 'Z';
    if (!upper && !(c >= 'a' && c <= 'z')) return 1;
    if (c == static_cast<unsigned char>(Settings.delim)) return 1;
    return capon && upper ? 1 : 0;
}

const char* zvsyllable(const char* text, std::int16_t length, std::int16_t& consumed,
                       std::int16_t& vowelseen, int mustinitial) {
    consumed = 0;
    vowelseen = 0;
    // Most pieces that are not syllables begin with a blank or a mark: they
    // need no parse, unless its trace is asked for.
    if (!Settings.debug5 && !syllablemaybegins(text[0])) return nullptr;
    sameline(text, length);
    int initial = mustinitial ? 1 : 0;
    const Found* result = nullptr;
    Frame top;
    if (length > 0 && memo[initial][length] == NO) return nullptr;
    // A remembered syllable is parsed anew only for its trace; one found
    // with mustinitial is the one found without.
    if (length > 0 && !Settings.debug5 && (memo[initial][length] == YES || memo[1][length] == YES)) {
        result = &found[length];
    } else {
        top.length = length;
        top.mustinitial = static_cast<std::uint8_t>(initial);
        if (!quick(top, text + length, 0)) return nullptr;
        if (length > 0) result = &found[length];
    }
    // A parse that ends the line at once has nowhere to be remembered.
    vowelseen = 1;
    if (result) {
        consumed = result->consumed;
        return unpack(result->spelling);
    }
    consumed = top.consumed;
    return unpack(packedsyllable(top.initial, top.vowel, top.final));
}

const char* nathsyllable(const char* text, std::int16_t& consumed, std::int16_t& vowelseen) {
    consumed = 0;
    vowelseen = 0;
    // A NUL never marks a jamo: nothing may be read beyond the line's end.
    if (*text == '\0' || *text != Settings.nath) return nullptr;
    int matched;
    const JamoCandidate* jamo = walk(text + 1, seoxnathjamoindex, nathjamoindex, matched);
    if (!jamo) return nullptr;
    consumed = static_cast<std::int16_t>(matched + 1);
    return jamo->spelling;
}

bool syllablemaybegins(char c) { return jamobegins.syllable[Settings.seox != 0][static_cast<unsigned char>(c)]; }

void syllablereset() {
    if (memohigh > 0) {
        std::memset(memo[0], UNKNOWN, static_cast<std::size_t>(memohigh) + 1);
        std::memset(memo[1], UNKNOWN, static_cast<std::size_t>(memohigh) + 1);
        std::memset(tailmemo, UNKNOWN, static_cast<std::size_t>(memohigh) + 1);
    }
    memohigh = 0;
    memoend = 0;
}

namespace {

// What syllablekeep() set aside.
std::uint8_t keptmemo[2][MAXLENGTH + 1];
std::uint8_t kepttailmemo[MAXLENGTH + 1];
int kepthigh = 0;
std::uintptr_t keptend = 0;
Flag keptseox = 0, keptcapon = 0;
char keptdelim = 0;

}  // namespace

void syllablekeep() {
    const std::size_t n = static_cast<std::size_t>(memohigh) + 1;
    std::memcpy(keptmemo[0], memo[0], n);
    std::memcpy(keptmemo[1], memo[1], n);
    std::memcpy(kepttailmemo, tailmemo, n);
    kepthigh = memohigh;
    keptend = memoend;
    keptseox = memoseox;
    keptcapon = memocapon;
    keptdelim = memodelim;
}

void syllablerestore() {
    syllablereset();
    const std::size_t n = static_cast<std::size_t>(kepthigh) + 1;
    std::memcpy(memo[0], keptmemo[0], n);
    std::memcpy(memo[1], keptmemo[1], n);
    std::memcpy(tailmemo, kepttailmemo, n);
    memohigh = kepthigh;
    memoend = keptend;
    memoseox = keptseox;
    memocapon = keptcapon;
    memodelim = keptdelim;
}
