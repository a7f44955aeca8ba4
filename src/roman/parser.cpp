// The syllable parser: an optional initial consonant, a vowel and an
// optional final consonant, matched against the jamo spelling tables.
//
// After the vowel, and after each candidate final, the parse looks ahead: it
// tries whether what follows parses as a syllable of its own.  Done by plain
// recursion, those trials nest one level per syllable of a run of letters
// and, for text such as "a" + "kka" * m + "x", double in number with every
// syllable.  Here a trial's outcome depends only on where it starts and on
// mustinitial, so each one is computed at most once per line and remembered;
// and the trials run on an explicit stack of frames in static storage
// instead of the native one, in the same order as the recursion would make
// them, so that their traces come out in that order too.  A trial only
// tells whether a syllable begins; the outermost parse alone builds a
// spelling, so sylbuf changes only when a call gives a syllable.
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
// for the longest input line: 64 KiB of outcomes and 320 KiB of frames.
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

// A parse on the frame stack.  Its position is its length before the end
// of the line.
enum : std::uint8_t { AFTERVOWEL, AFTERFINAL };
struct Frame {
    std::int16_t length;       // at the start: with mustinitial, the memo key
    std::int16_t vowellength;  // after the vowel
    std::int16_t triallength;  // of the trial it waits for
    std::uint8_t mustinitial;
    std::uint8_t stage;  // the trial after the vowel, or after a final
    std::uint8_t table;  // finaltables index of the final on trial
};
Frame frames[MAXLENGTH + 1];

// Final tables in the order they are tried; the first only under seox.
constexpr const JamoSpelling* finaltables[] = {seoxfinals, finals1, finals2};
constexpr int FINALTABLES = 3;

// The strings matched by the outermost parse.
struct Parts {
    const char* initial;
    const char* vowel;
    const char* final;
    int consumed;
};

enum Step { GIVESNONE, GIVES, TRIES };

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Appends a spelling (none for nullptr) at end; gives the new end.
char* append(char* end, const char* spelling) {
    if (spelling)
        while (*spelling) *end++ = *spelling++;
    *end = '\0';
    return end;
}

// The extension table first while seox is set, then the ordinary one.
const char* walk(const char* text, const JamoSpelling* seoxtable, const JamoSpelling* table, int& matched) {
    const char* s = Settings.seox ? jamomatch(text, seoxtable, matched) : nullptr;
    return s ? s : jamomatch(text, table, matched);
}

void remember(int length, int mustinitial, bool outcome) {
    if (length <= 0) return;
    memo[mustinitial][length] = outcome ? YES : NO;
    if (length > memohigh) memohigh = length;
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
}

// Begins the parse of f at text: trace, initial, vowel, and the tests that
// end the syllable at its vowel, up to the trial after the vowel.
Step begin(Frame& f, const char* text, Parts* parts) {
    if (Settings.debug5) std::fprintf(stderr, "zvsyllable(\"%s\")", text);
    int length = f.length;
    int matched;
    const char* initial = walk(text, seoxinitials, initials, matched);
    if (initial) {
        text += matched;
        length -= matched;
        if (length <= 0 || isboundary(text, Settings.capon, 1)) return GIVESNONE;
    } else if (f.mustinitial) {
        return GIVESNONE;
    }
    const char* vowel = walk(text, seoxvowels, vowels, matched);
    if (!vowel) return GIVESNONE;
    text += matched;
    length -= matched;
    if (parts) *parts = {initial, vowel, nullptr, f.length - length};
    if (length <= 0 || isboundary(text, Settings.capon, 1)) return GIVES;
    f.vowellength = static_cast<std::int16_t>(length);
    f.stage = AFTERVOWEL;
    f.triallength = f.vowellength;
    return TRIES;
}

// Goes on with f, whose vowel ends at vowelend, once its trial has given
// outcome: on to the next final table, up to its trial.
Step resume(Frame& f, bool outcome, const char* vowelend, Parts* parts) {
    int first;
    if (f.stage == AFTERVOWEL) {
        if (outcome) return GIVES;  // a syllable follows the vowel
        first = Settings.seox ? 0 : 1;
    } else {
        if (outcome) {  // a syllable with an initial follows the final
            if (parts) {
                int matched;
                parts->final = jamomatch(vowelend, finaltables[f.table], matched);
                parts->consumed += matched;
            }
            return GIVES;
        }
        first = f.table + 1;
    }
    for (int t = first; t < FINALTABLES; ++t) {
        int matched;
        const char* final = jamomatch(vowelend, finaltables[t], matched);
        if (!final) continue;
        int rest = f.vowellength - matched;
        if (rest <= 0 || isboundary(vowelend + matched, Settings.capon, 0)) {
            if (parts) {
                parts->final = final;
                parts->consumed += matched;
            }
            return GIVES;
        }
        f.stage = AFTERFINAL;
        f.table = static_cast<std::uint8_t>(t);
        f.triallength = static_cast<std::int16_t>(rest);
        return TRIES;
    }
    return GIVESNONE;
}

// Whether a syllable begins at text, length characters before the end of
// the line.  The trials run on the frame stack, frame 0 being this parse;
// an outcome already remembered is taken without a new attempt.
bool parse(const char* text, std::int16_t length, int mustinitial, Parts& parts) {
    auto at = [&](int left) { return text + (length - left); };
    int depth = 0;
    frames[0].length = length;
    frames[0].mustinitial = static_cast<std::uint8_t>(mustinitial);
    Step step = begin(frames[0], text, &parts);
    for (;;) {
        Frame& f = frames[depth];
        if (step == TRIES) {
            int trialinitial = f.stage == AFTERFINAL;
            std::uint8_t known = memo[trialinitial][f.triallength];
            if (known != UNKNOWN) {
                step = resume(f, known == YES, at(f.vowellength), depth ? nullptr : &parts);
                continue;
            }
            Frame& trial = frames[++depth];
            trial.length = f.triallength;
            trial.mustinitial = static_cast<std::uint8_t>(trialinitial);
            step = begin(trial, at(trial.length), nullptr);
            continue;
        }
        bool outcome = step == GIVES;
        remember(f.length, f.mustinitial, outcome);
        if (depth == 0) return outcome;
        Frame& caller = frames[--depth];
        step = resume(caller, outcome, at(caller.vowellength), depth ? nullptr : &parts);
    }
}

}  // namespace

const char* jamomatch(const char* text, const JamoSpelling* table, int& matched) {
    matched = 0;
    // keymatch folds the text's first letter whatever the case rule; a
    // string that begins otherwise cannot match.
    char first = lower(text[0]);
    for (; table->spelling; ++table) {
        for (const char* s : {table->spelling, table->alt1, table->alt2, table->alt3}) {
            if (!s || s[0] != first) continue;
            if (int n = keymatch(s, text, Settings.capon)) {
                matched = n;
                return table->spelling;
            }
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
    sameline(text, length);
    int initial = mustinitial ? 1 : 0;
    if (length > 0 && memo[initial][length] == NO) return nullptr;
    Parts parts;
    if (!parse(text, length, initial, parts)) return nullptr;
    char work[SYLSIZE];
    char* end = append(work, parts.initial);
    end = append(end, parts.vowel);
    append(end, parts.final);
    consumed = static_cast<std::int16_t>(parts.consumed);
    vowelseen = 1;
    std::memcpy(sylbuf, work, sizeof sylbuf);
    return sylbuf;
}

const char* nathsyllable(const char* text, std::int16_t& consumed, std::int16_t& vowelseen) {
    consumed = 0;
    vowelseen = 0;
    // A NUL never marks a jamo: nothing may be read beyond the line's end.
    if (*text == '\0' || *text != Settings.nath) return nullptr;
    int matched;
    const char* spelling = walk(text + 1, seoxnathjamo, nathjamo, matched);
    if (spelling) consumed = static_cast<std::int16_t>(matched + 1);
    return spelling;
}

void syllablereset() {
    if (memohigh > 0) {
        std::memset(memo[0], UNKNOWN, static_cast<std::size_t>(memohigh) + 1);
        std::memset(memo[1], UNKNOWN, static_cast<std::size_t>(memohigh) + 1);
    }
    memohigh = 0;
    memoend = 0;
}
