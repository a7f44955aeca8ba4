// The syllable parser: an optional initial consonant, a vowel and an
// optional final consonant, matched against the jamo spelling tables.
//
// After the vowel, and after each candidate final, the parse looks ahead: it
// tries whether what follows parses as a syllable of its own.  Done by plain
// recursion, those trials nest one level per syllable of a run of letters
// and, for text such as "a" + "kka" * m + "x", double in number with every
// syllable.  Here a trial's outcome depends only on where it starts and on
// mustinitial, so each one is worked out at most once per line and kept in
// the line's memo, and the scanner's call at a syllable that a look-ahead
// has just parsed is a lookup.  The trials run on an explicit stack, in the
// order the recursion would make them.  There are two parses: the one that
// traces its attempts under debug5, on a stack of frames that hold the
// strings matched, and the one without a trace (recognise), which needs
// less of both, and which may take its outcomes in another order: what
// follows a vowel near the end of a run of letters it reads from the jamo
// cells, and a long run it works out from the run's end (fillrun).  The
// tests hold both to the plain recursion.
#include "roman/parser.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "ground/settings.h"
#include "ground/text.h"

namespace {

// Every trial starts at least one character further on than the parse that
// makes it, so a parse of length characters nests at most length - 1 trials.
// Storage is sized for every length the 16-bit argument can hold, not only
// for the longest input line; a line touches what its length needs.
constexpr int MAXLENGTH = INT16_MAX;

// What the memo knows of a position, by bits: the outcome of a parse there
// without and with mustinitial.
enum : std::uint8_t {
    PARSED = 1,
    GAVE = 2,
    PARSEDINITIAL = 4,
    GAVEINITIAL = 8,
};

// The syllable a parse gave: its key (jamo.h) and the characters it took.
struct Found {
    std::uint16_t key;
    std::uint8_t consumed;
};

// A string matched, as the steps and cells give it (jamo.h): its row and
// its length times MATCHLENGTH, 0 for none.
constexpr unsigned matchlength(unsigned m) { return m / MATCHLENGTH; }
constexpr unsigned matchrow(unsigned m) { return m & KEYROW; }

// What follows a vowel as a cell's tail (jamo.h): a syllable that ends
// with the final's match (0 for none), or none; and the final of one that
// gives.
constexpr std::uint8_t tailof(bool gives, unsigned final) {
    return static_cast<std::uint8_t>(gives ? TAILGIVES | final : TAILNONE);
}
constexpr unsigned tailfinal(unsigned tail) { return tail & ~unsigned{TAILGIVES}; }

// The memo of one line under one set of the settings that the parse reads.
// A position is named by its number of characters before the line's end.
// Every parse that gives a syllable keeps it by position: a parse with
// mustinitial set gives the same syllable as one without wherever both give
// one.  What follows a vowel depends only on where the vowel ends (the trial
// after it, the finals and their trials), so parses whose vowels end at the
// same position ("kka" and "ka" in "kkakka") share it.
struct MemoHead {
    // The line: where it ends.
    const char* end;
    bool traced;  // debug5
    int high;     // no position above this one is known
    // isboundary under the settings, by atsign and byte.
    std::uint8_t boundary[2][256];
    // The class (jamo.h) of a byte that comes first in a pair after a
    // syllable's first letter, folded; 0 where it ends the syllable there
    // (isboundary with atsign).
    std::uint8_t inner[256];
    std::uint8_t variant;  // of the untraced parse (recognisenow): 2 * seox + fold
    // No string of the tables runs over a boundary: the delimiter is no
    // letter.  The cells' tails of two letters then hold, and a syllable
    // and its trials lie within the run of letters it begins in.
    bool boundedruns;
};
// What the memo knows of a position, cleared for every line: the bits of
// the parses there, and what follows a vowel that ends there, as a cell's
// tail (jamo.h): TAILGIVES with the final's match, TAILNONE, or 0 while not
// known.
struct Known {
    std::uint8_t parses;
    std::uint8_t tail;
};
struct Memo : MemoHead {
    Known at[MAXLENGTH + 1];
    Found found[MAXLENGTH + 1];  // where parses has GAVE
};
Memo memo;

bool ends(const char* p, int atsign) { return memo.boundary[atsign][static_cast<unsigned char>(*p)]; }

template <bool SEOX, bool FOLD>
int recognise(const char* end, int length);

// The table walk under the case rule of capon.
inline const JamoCandidate* find(const char* text, const JamoIndex& index, int& matched) {
    return jamolookup(text, index, !Settings.capon, matched);
}

// A syllable's key from its initial and vowel strings and its final's match.
std::uint16_t keyof(const JamoCandidate* initial, const JamoCandidate* vowel, unsigned final) {
    return static_cast<std::uint16_t>((initial ? initial->row : 0) | vowel->row << KEYVOWEL |
                                      matchrow(final) << KEYFINAL);
}


// A parse on the frame stack.  Its position is its length before the end
// of the line.
enum : std::uint8_t { AFTERVOWEL, AFTERFINAL };
struct Frame {
    std::int16_t length;       // at the start
    std::int16_t vowellength;  // after the vowel
    std::int16_t triallength;  // of the trial it waits for
    std::int16_t consumed;     // by the strings matched so far
    std::uint8_t mustinitial;
    std::uint8_t stage;        // the trial after the vowel, or after a final
    std::uint8_t table;        // finaltables index of the final on trial
    std::uint8_t final;        // the final's match, 0 for none
    const JamoCandidate* initial;  // the strings matched, nullptr for none
    const JamoCandidate* vowel;
};
Frame frames[MAXLENGTH + 1];

// Final tables in the order they are tried; the first only under seox.
constexpr const JamoIndex* finaltables[] = {&seoxfinalsindex, &finals1index, &finals2index};
constexpr int FINALTABLES = 3;

enum Step { GIVESNONE, GIVES, TRIES };

// The memo's bits for an outcome with or without mustinitial.
constexpr std::uint8_t parsedbit(int mustinitial) { return mustinitial ? PARSEDINITIAL : PARSED; }
constexpr std::uint8_t gavebit(int mustinitial) { return mustinitial ? GAVEINITIAL : GAVE; }

// Keeps the outcome of f; gives it.  Each attempt is traced, so an outcome
// with mustinitial is kept apart from one without even where they must be
// the same: the trial is made, and traced, once for each.
bool remember(const Frame& f, bool outcome) {
    const int n = f.length;
    if (n <= 0) return outcome;
    memo.at[n].parses |= parsedbit(f.mustinitial) | (outcome ? gavebit(f.mustinitial) : 0);
    if (n > memo.high) memo.high = n;
    if (outcome)
        memo.found[n] = {keyof(f.initial, f.vowel, f.final), static_cast<std::uint8_t>(f.consumed)};
    return outcome;
}

// Begins the parse of f, which starts at text: trace, initial, vowel, and
// the tests that end the syllable at its vowel, up to the trial after the
// vowel.
Step begin(Frame& f, const char* text) {
    if (memo.traced) std::fprintf(stderr, "zvsyllable(\"%s\")", text);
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
    f.final = 0;
    f.consumed = static_cast<std::int16_t>(f.length - length);
    if (length <= 0 || ends(text, 1)) return GIVES;
    f.vowellength = static_cast<std::int16_t>(length);
    if (const std::uint8_t tail = memo.at[length].tail) {
        if (!(tail & TAILGIVES)) return GIVESNONE;
        f.final = static_cast<std::uint8_t>(tailfinal(tail));
        f.consumed = static_cast<std::int16_t>(f.consumed + matchlength(f.final));
        return GIVES;
    }
    f.stage = AFTERVOWEL;
    f.triallength = f.vowellength;
    return TRIES;
}

// Keeps the outcome of what follows f's vowel: none, or f's final (none
// for 0) ending the syllable.
Step tail(const Frame& f, Step step) {
    memo.at[f.vowellength].tail = tailof(step == GIVES, f.final);
    return step;
}

// Goes on with f, whose vowel ends at vowelend, once its trial has given
// outcome: on to the next final table, up to its trial.
Step resume(Frame& f, bool outcome, const char* vowelend) {
    int first;
    if (f.stage == AFTERVOWEL) {
        if (outcome) return tail(f, GIVES);  // a syllable follows the vowel
        first = Settings.seox ? 0 : 1;
    } else {
        if (outcome) {  // a syllable with an initial follows the final
            f.consumed = static_cast<std::int16_t>(f.consumed + matchlength(f.final));
            return tail(f, GIVES);
        }
        f.final = 0;
        first = f.table + 1;
    }
    for (int t = first; t < FINALTABLES; ++t) {
        int matched;
        const JamoCandidate* final = find(vowelend, *finaltables[t], matched);
        if (!final) continue;
        f.final = static_cast<std::uint8_t>(final->row + matched * MATCHLENGTH);
        int rest = f.vowellength - matched;
        if (rest <= 0 || ends(vowelend + matched, 0)) {
            f.consumed = static_cast<std::int16_t>(f.consumed + matched);
            return tail(f, GIVES);
        }
        f.stage = AFTERFINAL;
        f.table = static_cast<std::uint8_t>(t);
        f.triallength = static_cast<std::int16_t>(rest);
        return TRIES;
    }
    f.final = 0;
    return tail(f, GIVESNONE);
}

// What is known of the outcome of f's trial: PARSED with GAVE or without,
// or 0 for nothing.
std::uint8_t trialknown(const Frame& f) {
    const int trialinitial = f.stage == AFTERFINAL;
    const std::uint8_t known = memo.at[f.triallength].parses;
    if (known & parsedbit(trialinitial)) return known & gavebit(trialinitial) ? PARSED | GAVE : PARSED;
    return 0;
}

// Whether a syllable begins length characters before end; frame 0 then
// holds it.  The trials run on the frame stack, frame 0 being this parse;
// an outcome already known is taken without a new attempt.  This is the
// parse that traces its attempts (debug5); it serves also a call with no
// character left before the line's end, which makes no trial.
bool parse(const char* end, std::int16_t length, int mustinitial) {
    int depth = 0;
    frames[0].length = length;
    frames[0].mustinitial = static_cast<std::uint8_t>(mustinitial);
    Step step = begin(frames[0], end - length);
    for (;;) {
        Frame& f = frames[depth];
        if (step == TRIES) {
            const std::uint8_t known = trialknown(f);
            if (known) {
                step = resume(f, known & GAVE, end - f.vowellength);
                continue;
            }
            Frame& trial = frames[++depth];
            trial.length = f.triallength;
            trial.mustinitial = f.stage == AFTERFINAL;
            step = begin(trial, end - trial.length);
            continue;
        }
        const bool outcome = remember(f, step == GIVES);
        if (depth == 0) return outcome;
        Frame& caller = frames[--depth];
        step = resume(caller, outcome, end - caller.vowellength);
    }
}

// The parse without a trace.  It finds what the traced one finds, by the
// same trials where it makes them, but a parse that finds an initial gives
// the same with mustinitial as without, so one outcome per position serves
// both; a trial that needs an initial where none can begin is answered
// without one, and so are those that a cell's tail answers; and a syllable
// is carried as its key.  It is made for each setting of seox and
// of the case rule's fold, so that its tables are constants.

// The cell of the text's position (jamo.h) is found by the classes of its
// first two characters, its pair; a text that begins with no letter has a
// pair whose first class is none, and every such cell is empty (jamo.cpp),
// so it needs no test of its own; nothing after a NUL is read.  The first
// letter is folded whatever the case rule.
// Inlined, as are the steps below: they run several times per syllable and
// their call would cost about as much as they do.
template <bool FOLD>
[[gnu::always_inline]] inline unsigned pairat(const char* text) {
    const unsigned c0 = jamoclasses.of[1][static_cast<unsigned char>(text[0])];
    return c0 * 32 + jamoclasses.of[FOLD][static_cast<unsigned char>(text[1])];
}

// The pair after a syllable's first letter, 0 where the syllable ends
// there (the boundary is the first character).
template <bool FOLD>
[[gnu::always_inline]] inline unsigned innerpairat(const char* text) {
    const unsigned c0 = memo.inner[static_cast<unsigned char>(text[0])];
    if (c0 == 0) return 0;
    return c0 * 32 + jamoclasses.of[FOLD][static_cast<unsigned char>(text[1])];
}

// The pair after an initial of one letter or two (innerpairat).  Where
// both pairs lie before the line's end, both are read before the initial
// is known, so that the chain of loads from the first pair to the vowel's
// cell is one load shorter.
template <bool FOLD>
[[gnu::always_inline]] inline unsigned pairafter(const char* text, int length, unsigned initial) {
    if (length < 3) [[unlikely]]
        return innerpairat<FOLD>(text + initial);
    const unsigned b1 = memo.inner[static_cast<unsigned char>(text[1])];
    const unsigned b2 = memo.inner[static_cast<unsigned char>(text[2])];
    const unsigned one = b1 == 0 ? 0 : b1 * 32 + jamoclasses.of[FOLD][static_cast<unsigned char>(text[2])];
    const unsigned two = b2 == 0 ? 0 : b2 * 32 + jamoclasses.of[FOLD][static_cast<unsigned char>(text[3])];
    return initial == 1 ? one : two;
}

template <bool SEOX>
[[gnu::always_inline]] inline const JamoCell& cellof(unsigned pair) {
    return (&jamocells.cell[SEOX][0][0])[pair];
}

// The match of the table at text where the third character decides between
// its strings of three letters and two, the match without them.
template <bool FOLD>
[[gnu::always_inline]] inline unsigned withthird(const JamoSteps& table, unsigned pair, const char* text, unsigned two) {
    const JamoStep& s = (&table.step[0][0])[pair];
    const char third = FOLD ? asciilower(text[2]) : text[2];
    return third == s.third[0] || third == s.third[1] ? s.three : two;
}

// A parse whose vowel is found, waiting for the trial after its vowel or
// after a final.
constexpr std::uint8_t VOWELTRIAL = 0xFF;  // table: the trial after the vowel
struct Wait {
    std::uint16_t key;         // of its initial and vowel
    std::int16_t length;       // where it starts
    std::int16_t vowellength;  // where its vowel ends
    std::uint8_t consumed;     // characters of its initial and vowel
    std::uint8_t initial;      // 1: it has an initial
    std::uint8_t table;        // JamoFinalSteps index of the final on trial, or VOWELTRIAL
    std::uint8_t final;        // the final's match, 0 while the trial after the vowel is on
};
Wait waits[MAXLENGTH + 1];

// An outcome of the untraced parse as a value: the syllable's key with the
// characters it takes above it, or NONE; WAITING where a parse waits for a
// trial.  The scan's parse gets its outcome so, not from the memo, which
// it has only just written.
constexpr int NONE = -1, WAITING = -2;
constexpr int outcome(bool gave, unsigned key, unsigned consumed) {
    return gave ? static_cast<int>(key | consumed << 16) : NONE;
}

// Keeps the outcome of the parse at length (with or without initial), and
// gives it.
[[gnu::always_inline]] inline int keep(int length, bool initial, bool gave, unsigned key, unsigned consumed) {
    memo.at[length].parses |= static_cast<std::uint8_t>(PARSED | PARSEDINITIAL | (gave ? GAVE : 0) |
                                                    (gave && initial ? GAVEINITIAL : 0));
    if (gave) memo.found[length] = {static_cast<std::uint16_t>(key), static_cast<std::uint8_t>(consumed)};
    return outcome(gave, key, consumed);
}

// Keeps what follows the vowel that ends at vowellength.
[[gnu::always_inline]] inline void keeptail(int vowellength, unsigned final, bool gave) {
    memo.at[vowellength].tail = tailof(gave, final);
}

// A parse's syllable with the final match (0 for none).
[[gnu::always_inline]] inline void keepwith(const Wait& w, unsigned final) {
    keep(w.length, w.initial, true, w.key | matchrow(final) << KEYFINAL, w.consumed + matchlength(final));
}

// Begins the parse at length: initial, vowel, and the tests that end the
// syllable at its vowel.  Either its outcome is kept and given, or w holds
// it, waiting for the trial after its vowel (WAITING).  FILLED: in a run whose
// positions after this one are all known (fillrun), where the memo knows
// what follows the vowel.
// In a filled run, a vowel of one letter alone, as the runs of vowels that
// fill are: what follows it is the next position's tail.  The outcome it
// decided at length, or WAITING (none known), or NOTLONE: no such vowel.
constexpr int NOTLONE = -3;
template <bool SEOX>
[[gnu::always_inline]] inline int lonevowel(const char* x, int length, unsigned pair) {
    const unsigned vowel = cellof<SEOX>(pair).lonevowel;
    if (!vowel) return NOTLONE;
    const unsigned tail = memo.inner[static_cast<unsigned char>(x[1])] ? memo.at[length - 1].tail : TAILGIVES;
    if (!tail) return WAITING;
    const unsigned final = tailfinal(tail);
    return keep(length, false, tail & TAILGIVES, matchrow(vowel) << KEYVOWEL | matchrow(final) << KEYFINAL,
                1 + matchlength(final));
}

template <bool SEOX, bool FOLD, bool FILLED = false>
[[gnu::always_inline]] inline int begin(const char* end, int length, Wait& w) {
    const char* x = end - length;
    unsigned pair = pairat<FOLD>(x);
    if constexpr (FILLED) {
        if (const int lone = lonevowel<SEOX>(x, length, pair); lone != NOTLONE) return lone;
    }
    const unsigned initial = cellof<SEOX>(pair).initial;
    if (initial) {
        pair = pairafter<FOLD>(x, length, matchlength(initial));
        x += matchlength(initial);
        if (!pair) return keep(length, true, false, 0, 0);
    }
    const JamoCell& cell = cellof<SEOX>(pair);
    unsigned vowel = cell.vowel;
    if (cell.threes & THREEVOWEL) vowel = withthird<FOLD>(SEOX ? seoxvowelsteps : vowelsteps, pair, x, vowel);
    if (!vowel) return keep(length, initial, false, 0, 0);
    x += matchlength(vowel);
    const unsigned key = matchrow(initial) | matchrow(vowel) << KEYVOWEL;
    const int left = static_cast<int>(end - x);
    const unsigned tailpair = innerpairat<FOLD>(x);
    if (!tailpair) return keep(length, initial, true, key, length - left);
    // Where the run of letters ends one or two letters on, the cell knows
    // what follows the vowel; else the memo may.
    unsigned tail = 0;
    if constexpr (!FILLED) {
        tail = cellof<SEOX>(tailpair).tail;
        if (tail && tailpair % 32 != 0 && !(memo.boundedruns && !memo.inner[static_cast<unsigned char>(x[2])]))
            tail = 0;
    }
    if (!tail) tail = memo.at[left].tail;
    if (tail) {
        if (!(tail & TAILGIVES)) return keep(length, initial, false, 0, 0);
        const unsigned final = tailfinal(tail);
        return keep(length, initial, true, key | matchrow(final) << KEYFINAL, length - left + matchlength(final));
    }
    w = {static_cast<std::uint16_t>(key),
         static_cast<std::int16_t>(length),
         static_cast<std::int16_t>(left),
         static_cast<std::uint8_t>(length - left),
         static_cast<std::uint8_t>(initial != 0),
         VOWELTRIAL,
         0};
    return WAITING;
}

// The finals after a vowel that ends at vowellength, whose pair is pair,
// from the table first on, each up to its trial: the first whose syllable
// ends with it (GIVES, the final its match), or the first whose trial is
// to be made (TRIES, the final its match and table its table), or none
// (GIVESNONE).  A trial that needs an initial where none can begin gives
// none.
struct Finals {
    Step step;
    unsigned final;
    unsigned table;
    int rest;  // where the trial begins
};
template <bool SEOX, bool FOLD>
[[gnu::always_inline]] inline Finals finalsafter(const char* end, int vowellength, unsigned first, unsigned pair) {
    const char* vowelend = end - vowellength;
    const JamoCell& cell = cellof<SEOX>(pair);
    for (unsigned table = first; table < JAMOFINALTABLES[SEOX]; ++table) {
        unsigned final = cell.final[table];
        if (cell.threes & THREEFINAL << table)
            final = withthird<FOLD>(*JamoFinalSteps[SEOX][table], pair, vowelend, final);
        if (!final) continue;
        const int rest = vowellength - static_cast<int>(matchlength(final));
        const char* next = vowelend + matchlength(final);
        if (rest <= 0 || ends(next, 0) || (memo.at[rest].parses & GAVEINITIAL)) return {GIVES, final, table, rest};
        if (memo.at[rest].parses & PARSEDINITIAL || !jamobegins.initial[SEOX][static_cast<unsigned char>(*next)])
            continue;
        return {TRIES, final, table, rest};
    }
    return {GIVESNONE, 0, 0, 0};
}

// Goes on with w once its trial has given outcome: to the finals, each up
// to its trial.  Gives where its next trial begins, or 0 once its outcome
// is kept.
template <bool SEOX, bool FOLD>
[[gnu::always_inline]] inline int advance(const char* end, Wait& w, bool outcome) {
    if (outcome) {  // a syllable follows the vowel, or one with an initial follows the final
        keeptail(w.vowellength, w.final, true);
        keepwith(w, w.final);
        return 0;
    }
    const Finals f = finalsafter<SEOX, FOLD>(end, w.vowellength, w.table == VOWELTRIAL ? 0 : w.table + 1u,
                                             pairat<FOLD>(end - w.vowellength));
    if (f.step == TRIES) {
        w.table = static_cast<std::uint8_t>(f.table);
        w.final = static_cast<std::uint8_t>(f.final);
        return f.rest;
    }
    keeptail(w.vowellength, f.final, f.step == GIVES);
    if (f.step == GIVES)
        keepwith(w, f.final);
    else
        keep(w.length, w.initial, false, 0, 0);
    return 0;
}

// A chain of trials this deep is in a long run of letters, such as a line
// of "a": rather than nest a trial per syllable to its end, the outcomes at
// the run's positions are worked out from its end on, each parse finding
// what follows its vowel known, and the chain takes them from the memo.
constexpr int LONGCHAIN = 8;

// What follows a vowel that ends at length, whose pair is pair, once the
// parse there is known and every trial of its finals is; else it is left
// to a parse that meets it.
template <bool SEOX, bool FOLD>
[[gnu::always_inline]] inline void filltail(const char* end, int length, unsigned pair) {
    if (memo.at[length].parses & GAVE) {
        keeptail(length, 0, true);
        return;
    }
    const Finals f = finalsafter<SEOX, FOLD>(end, length, 0, pair);
    if (f.step != TRIES) keeptail(length, f.final, f.step == GIVES);
}

// The outcomes at the run of letters from length to its end, from its end
// on (boundedruns: no parse there reaches beyond it).  Stops where a parse
// would wait, which it never should; the chain then goes on as it would.
// Out of line: once in a long run.
template <bool SEOX, bool FOLD>
[[gnu::noinline]] void fillrun(const char* end, int length, Wait& scratch) {
    int last = length;  // the run's last position; the line's NUL ends it
    while (memo.inner[static_cast<unsigned char>(end[1 - last])]) --last;
    // An outcome known already is worked out again, the same: the run's
    // positions seldom are.
    for (int at = last; at <= length; ++at) {
        const unsigned pair = pairat<FOLD>(end - at);  // of the parse there and of the vowel end
        if (begin<SEOX, FOLD, true>(end, at, scratch) == WAITING) return;
        filltail<SEOX, FOLD>(end, at, pair);
    }
}

// The memo's bits of the outcome that w's trial gives.
std::uint8_t trialgave(const Wait& w) { return w.table == VOWELTRIAL ? GAVE : GAVEINITIAL; }

// The untraced parse of the memo's settings, chosen by a switch rather than
// through a pointer so that the scan can inline it; the default settings'
// first.
[[gnu::always_inline]] inline int recognisenow(const char* end, int length) {
    switch (memo.variant) {
        [[likely]] case 0: return recognise<false, false>(end, length);
        case 1: return recognise<false, true>(end, length);
        case 2: return recognise<true, false>(end, length);
        default: return recognise<true, true>(end, length);
    }
}

// Works out whether a syllable begins length (> 0) characters before end,
// and keeps it in the memo with everything its trials find, all of it at
// length or further on (memo.high is length or more).  The parses that
// wait are on the stack, each for the trial of the one above it; a trial
// decided at its beginning (most of them) takes no place there, and a chain
// LONGCHAIN deep has the rest of its run filled.
// Gives the outcome at length.
template <bool SEOX, bool FOLD>
int recognise(const char* end, int length) {
    if (const int first = begin<SEOX, FOLD>(end, length, waits[0]); first != WAITING) return first;
    int depth = 0;                     // waits[0] to waits[depth] wait, the last for the parse at trial
    int trial = waits[0].vowellength;  // the parse to begin, unless its outcome is known
    for (;;) {
        if (!(memo.at[trial].parses & parsedbit(waits[depth].table != VOWELTRIAL))) {
            if (begin<SEOX, FOLD>(end, trial, waits[depth + 1]) == WAITING) {
                ++depth;
                trial = waits[depth].vowellength;
                if (depth == LONGCHAIN && memo.boundedruns) fillrun<SEOX, FOLD>(end, trial, waits[depth + 1]);
                continue;
            }
        }
        // The outcome at trial is kept: the parse waiting for it goes on.
        for (;;) {
            if (depth < 0) {
                const Found& found = memo.found[length];
                return outcome(memo.at[length].parses & GAVE, found.key, found.consumed);
            }
            Wait& w = waits[depth];
            const int next = advance<SEOX, FOLD>(end, w, memo.at[trial].parses & trialgave(w));
            if (next) {
                trial = next;
                break;
            }
            trial = w.length;
            --depth;
        }
    }
}

}  // namespace

int isboundary(const char* p, int capon, int atsign) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (atsign && c == '@') return 0;
    bool upper = c >= 'A' && c <= 'Z';
    if (!upper && !(c >= 'a' && c <= 'z')) return 1;
    if (c == static_cast<unsigned char>(Settings.delim)) return 1;
    return capon && upper ? 1 : 0;
}

void parseprepare() {
    for (int atsign : {0, 1})
        for (int c = 0; c < 256; ++c) {
            const char byte = static_cast<char>(c);
            memo.boundary[atsign][c] = static_cast<std::uint8_t>(isboundary(&byte, Settings.capon, atsign));
            memo.inner[c] = memo.boundary[1][c] ? 0 : jamoclasses.of[1][c];
        }
    // The letters after the first are folded unless capon is set.
    memo.variant = static_cast<std::uint8_t>(2 * (Settings.seox != 0) + !Settings.capon);
    memo.boundedruns = jamoclasses.of[1][static_cast<unsigned char>(Settings.delim)] == 0;
    memo.traced = Settings.debug5;
}

void parseline(const char* end, int length) {
    std::memset(memo.at, 0, sizeof memo.at[0] * (static_cast<std::size_t>(memo.high) + 1));
    memo.end = end;
    memo.high = length;
}

int linekey(const char* text, std::int16_t length, std::int16_t& consumed) {
    if (memo.at[length].parses & PARSED) return knownkey(length, consumed);
    const int found = recognisenow(text + length, length);
    if (found == NONE) return -1;
    consumed = static_cast<std::int16_t>(found >> 16);
    return found & 0xFFFF;
}

int knownkey(std::int16_t length, std::int16_t& consumed) {
    if (!(memo.at[length].parses & GAVE)) return -1;
    const Found& found = memo.found[length];
    consumed = found.consumed;
    return found.key;
}

// Out of line: the scan inlines every call it makes, and a copy of the
// whole parse in it, for debug5 and runs of capitals, makes its build slow.
[[gnu::noinline]] int zvsyllable(const char* text, std::int16_t length, std::int16_t& consumed, int mustinitial) {
    consumed = 0;
    const bool traced = memo.traced;
    // Most pieces that are not syllables begin with a blank or a mark: they
    // need no parse, unless its trace is asked for.
    if (!traced && !syllablemaybegins(text[0])) return -1;
    const int initial = mustinitial ? 1 : 0;
    if (length > 0) {
        std::uint8_t known = memo.at[length].parses;
        if (!(known & parsedbit(initial))) {
            if (traced) {
                parse(text + length, length, initial);
            } else {
                if (length > memo.high) memo.high = length;
                recognisenow(text + length, length);
            }
        } else if (traced && (known & gavebit(initial))) {
            parse(text + length, length, initial);  // a remembered syllable is parsed anew for its trace
        }
        known = memo.at[length].parses;
        if (!(known & gavebit(initial))) return -1;
        const Found& found = memo.found[length];
        consumed = found.consumed;
        return found.key;
    }
    // A parse that ends the line at once has nowhere to be remembered.
    if (!parse(text + length, length, initial)) return -1;
    const Frame& f = frames[0];
    consumed = f.consumed;
    return keyof(f.initial, f.vowel, f.final);
}

int nathsyllable(const char* text, std::int16_t& consumed) {
    consumed = 0;
    // A NUL never marks a jamo: nothing may be read beyond the line's end.
    if (*text == '\0' || *text != Settings.nath) return -1;
    int matched;
    const JamoCandidate* jamo = Settings.seox ? find(text + 1, seoxnathjamoindex, matched) : nullptr;
    const unsigned table = jamo ? NATHSEOX : 0;
    if (!jamo) jamo = find(text + 1, nathjamoindex, matched);
    if (!jamo) return -1;
    consumed = static_cast<std::int16_t>(matched + 1);
    return static_cast<int>(table | jamo->row);
}

bool syllablemaybegins(char c) { return jamobegins.syllable[Settings.seox != 0][static_cast<unsigned char>(c)]; }
