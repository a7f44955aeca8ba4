// The line scanner: cuts a converted line into Shift-JIS (or, under utf8,
// UTF-8) characters, KS codes, syllables, nath-marked jamo, runs of letters
// and single bytes, and switches recognition at the zvoff and zvon texts.
#include "roman/scanner.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "ground/settings.h"
#include "hanja/words.h"
#include "output/writer.h"
#include "roman/jamo.h"
#include "roman/parser.h"

namespace {

char piecebuf[LINESIZE];  // every piece that is not a syllable

int sjislead(unsigned char c) { return (c >= 0x80 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Length of the well-formed UTF-8 sequence of two to four bytes at text, or
// 0: no overlong form, no surrogate, nothing above U+10FFFF.  A NUL is no
// continuation byte, so nothing beyond the line's end is read.
int utf8length(const char* text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    auto within = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
    const unsigned char c = s[0];
    if (within(c, 0xC2, 0xDF)) return within(s[1], 0x80, 0xBF) ? 2 : 0;
    if (within(c, 0xE0, 0xEF)) {
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        return within(s[1], low, high) && within(s[2], 0x80, 0xBF) ? 3 : 0;
    }
    if (within(c, 0xF0, 0xF4)) {
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        return within(s[1], low, high) && within(s[2], 0x80, 0xBF) && within(s[3], 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

bool isletter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int capcount(const char* text) {
    int n = 0;
    while (text[n] >= 'A' && text[n] <= 'Z') ++n;
    return n;
}

// Length of the run of letters other than the delimiter; capitals do not
// end it, '@' does (the parser's boundaries with neither capon nor atsign).
int letterrun(const char* text) {
    const char delim = Settings.delim;
    int n = 0;
    while (isletter(text[n]) && text[n] != delim) ++n;
    return n;
}

// Whether the text begins with "<ks:" and two hexadecimal numbers, as the C
// library's formatted input reads "<ks:%02x%02x>".  The scan is made on a
// short copy in which every run of white space stands as one blank: the
// conversions skip any amount of it and never read more than two
// characters, so the copy reads exactly as the line would, in bounded time.
int kscode(const char* text) {
    if (text[0] != '<' || text[1] != 'k' || text[2] != 's' || text[3] != ':') return 0;
    // Four hexadecimal digits are two numbers of two digits, without a scan.
    if (std::isxdigit(static_cast<unsigned char>(text[4])) && std::isxdigit(static_cast<unsigned char>(text[5])) &&
        std::isxdigit(static_cast<unsigned char>(text[6])) && std::isxdigit(static_cast<unsigned char>(text[7])))
        return 1;
    char copy[16];
    int n = 0;
    for (const char* p = text; *p && n < static_cast<int>(sizeof copy) - 1;) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            copy[n++] = ' ';
            while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        } else {
            copy[n++] = *p++;
        }
    }
    copy[n] = '\0';
    unsigned row, cell;
    return std::sscanf(copy, "<ks:%02x%02x>", &row, &cell) == 2;
}

// Copies at most n bytes of text, stopping at its NUL, into piecebuf.
// Kept out of line, where the call costs little against the copy.
[[gnu::noinline]] std::size_t copylong(const char* text, int n) {
    const std::size_t k = strnlen(text, static_cast<std::size_t>(n));
    std::memcpy(piecebuf, text, k);
    return k;
}

// Copies at most n bytes of text, stopping at its NUL, and writes them as a
// plain piece.  Most are a byte or a short word; a run of letters may fill
// the line.
void plainpiece(const char* text, int n) {
    int k = 0;
    if (n > 16) {
        k = static_cast<int>(copylong(text, n));
    } else {
        while (k < n && text[k]) {
            piecebuf[k] = text[k];
            ++k;
        }
    }
    piecebuf[k] = '\0';
    writepiece(piecebuf, Piece::PLAIN);
}

// Writes the byte at text as a plain piece (none at a NUL).
void plainbyte(const char* text) {
    piecebuf[0] = text[0];
    piecebuf[1] = '\0';
    writepiece(piecebuf, Piece::PLAIN);
}

// What a byte may begin under the settings of the line, by bits: each bit
// clear rules out a test of the scan.  A byte with none of them is a piece
// of its own.
enum : std::uint8_t {
    LEAD = 1,    // a Shift-JIS character, or under utf8 a UTF-8 one
    KS = 2,      // a KS code "<ks:...>"
    ZVON = 4,    // the zvon text (every byte where it is empty)
    ZVOFF = 8,   // the zvoff text (likewise)
    WORDY = 16,  // a syllable, a nath-marked jamo or a run of letters, or under debug5 a traced attempt
    NATH = 32,   // a nath-marked jamo
    CAPITAL = 64,
    BEGINS = 128,  // a syllable (syllablemaybegins)
};
struct ByteClasses {
    // The settings they were made under.
    bool made;
    Flag utf8, seox, debug5;
    char nath, zvon, zvoff;
    std::uint8_t of[256];
};
ByteClasses classes;

// Makes the classes those of the current settings, unless they are.
void classify() {
    ByteClasses& b = classes;
    if (b.made && b.utf8 == Settings.utf8 && b.seox == Settings.seox && b.debug5 == Settings.debug5 &&
        b.nath == Settings.nath && b.zvon == Settings.zvon[0] && b.zvoff == Settings.zvoff[0])
        return;
    b.made = true;
    b.utf8 = Settings.utf8;
    b.seox = Settings.seox;
    b.debug5 = Settings.debug5;
    b.nath = Settings.nath;
    b.zvon = Settings.zvon[0];
    b.zvoff = Settings.zvoff[0];
    for (int n = 0; n < 256; ++n) {
        const auto c = static_cast<unsigned char>(n);
        const char byte = static_cast<char>(n);
        std::uint8_t bits = 0;
        if (Settings.utf8 ? c >= 0xC2 && c <= 0xF4 : sjislead(c)) bits |= LEAD;
        if (byte == '<') bits |= KS;
        if (b.zvon == '\0' || byte == b.zvon) bits |= ZVON;
        if (b.zvoff == '\0' || byte == b.zvoff) bits |= ZVOFF;
        if (isletter(byte) || byte == b.nath || Settings.debug5 || syllablemaybegins(byte)) bits |= WORDY;
        if (byte != '\0' && byte == b.nath) bits |= NATH;
        if (byte >= 'A' && byte <= 'Z') bits |= CAPITAL;
        if (syllablemaybegins(byte)) bits |= BEGINS;
        b.of[n] = bits;
    }
}

// Whether the byte at p is a lower-case letter that may begin a syllable
// and nothing else, which the scan takes straight to the parse.
bool syllableonly(const char* p) { return classes.of[static_cast<unsigned char>(*p)] == (WORDY | BEGINS); }

// Whether the run of capitals at text divides exactly into syllables.
int capitalsdivide(const char* text, int length) {
    int rest = letterrun(text);
    while (rest > 0) {
        std::int16_t consumed, vowelseen;
        if (!zvsyllable(text, static_cast<std::int16_t>(length), consumed, vowelseen, 0)) return 0;
        rest -= consumed;
        text += consumed;
        length -= consumed;
    }
    return rest == 0;
}

// Word lines.  A run is a sequence of syllables with nothing between them
// but dropped delimiters.  At the first syllable of a run, and at each
// syllable after it that no word has taken, the run's next syllables are
// parsed ahead (they are the pieces the scan is going to meet, and their
// parses are remembered for it) and the longest key of the dictionary that
// their Hangul begins with is looked up; the word line follows the line of
// the key's last syllable.  The look-ahead comes after the line of the
// syllable it starts from and writes nothing, so every other line and
// trace comes where it comes without word lines.
struct Ahead {
    int at;     // where the syllable begins, from the line's start
    int next;   // where the piece after it (and its dropped delimiter) begins
    bool modern;        // its Hangul is one modern syllable, as a key's are
    char hangul[4];     // that syllable in UTF-8
    char spelling[9];   // its spelling (at most eight letters), NUL-terminated
};
Ahead ahead[WORDSYLLABLES];  // the syllables from the current start on
int aheadcount = 0;
int wordat = -1;             // the syllable whose line the word line follows
int wordfrom = 0;            // syllables before this belong to a word already taken
char wordspellings[WORDSYLLABLES * 9];

// The syllable that the scan takes at q, left bytes before the end of the
// line, when it comes there right after a syllable: its spelling, and in
// taken the bytes of it and of a dropped delimiter; nullptr where the piece
// at q is anything else.  Mirrors the scan's tests in their order.
const char* syllableahead(const char* q, int left, int& taken) {
    if (left <= 0 || (Settings.utf8 ? utf8length(q) != 0 : sjislead(static_cast<unsigned char>(*q))) || kscode(q))
        return nullptr;
    const std::size_t n = std::strlen(Settings.zvoff);
    if (n == 0 || std::strncmp(q, Settings.zvoff, n) == 0) return nullptr;  // recognition switched off
    if (!isletter(*q) && *q != Settings.nath && !syllablemaybegins(*q)) return nullptr;
    if (Settings.capon && capcount(q) >= 2 && !capitalsdivide(q, left)) return nullptr;
    std::int16_t consumed, vowelseen;
    if (nathsyllable(q, consumed, vowelseen)) return nullptr;
    const char* spelling = zvsyllable(q, static_cast<std::int16_t>(left), consumed, vowelseen, 0);
    if (!spelling) return nullptr;
    taken = consumed + (left > consumed && q[consumed] == Settings.delim ? 1 : 0);
    return spelling;
}

void remember(Ahead& a, int at, int next, const char* spelling) {
    a.at = at;
    a.next = next;
    std::strncpy(a.spelling, spelling, sizeof a.spelling - 1);
    a.spelling[sizeof a.spelling - 1] = '\0';
    char hangul[HANGULSIZE];
    // A modern syllable is three bytes of UTF-8; conjoining jamo, two or
    // three of them, take six or more.
    a.modern = syllablehangul(spelling, hangul) == 3;
    if (a.modern) std::memcpy(a.hangul, hangul, 4);
}

// The scan has written the syllable spelling that begins at, next being
// where the piece after it begins.  Where a word may begin there, finds
// its longest key and marks where its word line goes.
void wordstart(const char* text, int length, int at, int next, const char* spelling) {
    if (at < wordfrom) return;
    int keep = 0;
    while (keep < aheadcount && ahead[keep].at != at) ++keep;
    if (keep < aheadcount) {
        std::memmove(ahead, ahead + keep, sizeof ahead[0] * static_cast<std::size_t>(aheadcount - keep));
        aheadcount -= keep;
    } else {
        aheadcount = 1;
        remember(ahead[0], at, next, spelling);
    }
    if (!ahead[0].modern) return;
    // Parsed ahead without traces; under debug5 what the parser remembers
    // is set aside and put back, so that the scan's own parses make, and
    // trace, the attempts they make without the look-ahead.
    const Flag debug5 = Settings.debug5;
    if (debug5) syllablekeep();
    Settings.debug5 = 0;
    while (aheadcount < WORDSYLLABLES && ahead[aheadcount - 1].modern) {
        const int from = ahead[aheadcount - 1].next;
        int taken;
        const char* s = syllableahead(text + from, length - from, taken);
        if (!s) break;
        remember(ahead[aheadcount++], from, from + taken, s);
    }
    Settings.debug5 = debug5;
    if (debug5) syllablerestore();
    int count = 0;
    std::uint16_t numbers[WORDSYLLABLES];  // the syllables by their offset from U+AC00
    while (count < aheadcount && ahead[count].modern) {
        const auto* h = reinterpret_cast<const unsigned char*>(ahead[count].hangul);
        numbers[count++] = static_cast<std::uint16_t>(((h[0] & 0x0F) << 12 | (h[1] & 0x3F) << 6 | (h[2] & 0x3F)) - 0xAC00);
    }
    if (count < 2) return;
    const int syllables = wordmatch(numbers, count);
    if (syllables < 2) return;
    char* out = wordspellings;
    for (int k = 0; k < syllables; ++k) {
        if (k) *out++ = '-';
        for (const char* c = ahead[k].spelling; *c;) *out++ = *c++;
    }
    *out = '\0';
    wordat = ahead[syllables - 1].at;
    wordfrom = ahead[syllables - 1].next;
}

// The syllables in a row at text, left bytes before the end of the line,
// that the parser knows already, as it does in a long run of letters, the
// first of them key, consumed bytes long: while the next piece is a
// syllable by the tests of the scan it is written by its key.  Gives the
// bytes taken.  Out of line, where what it keeps stays in registers; the
// scan makes the parses it does not know.
constexpr int LONGROW = 4;  // syllables in a row before the rest is taken here
[[gnu::noinline]] int knownrow(const char* text, int left, int key, std::int16_t consumed) {
    const char delim = Settings.delim;
    const char* p = text;
    do {
        writesyllable(static_cast<unsigned>(key));
        p += consumed;
        left -= consumed;
        if (left > 0 && *p == delim) ++p, --left;
    } while (left > 0 && syllableonly(p) &&
             (key = knownkey(static_cast<std::int16_t>(left), consumed)) >= 0);
    return static_cast<int>(p - text);
}

}  // namespace

// Every call the scan makes per piece (the parser's, the writer's, the
// reading's lookup) is inlined here: the pieces are mostly a byte or a
// syllable, and a call costs about what the work for one does.
[[gnu::flatten]] void scanline(const char* text, std::int16_t length, int convert) {
    if (!text) {
        writepiece(nullptr, Piece::INPUTEND);
        return;
    }
    if (!convert) {
        writepiece(text, Piece::UNCONVERTED);
        writepiece("\n", Piece::UNCONVERTED);
        return;
    }
    const bool words = Settings.words && !Settings.hangul && Settings.output;
    aheadcount = 0;
    wordat = -1;
    wordfrom = 0;
    const char* p = text;
    int left = length;
    // An empty switch string matches everywhere without taking a character;
    // recognition is switched at most once at one position that way.
    const char* switchedat = nullptr;
    auto take = [&](int k) {
        p += k;
        left -= k;
    };
    // The switch strings change only through option lines, between lines.
    const std::size_t zvonlength = std::strlen(Settings.zvon);
    const std::size_t zvofflength = std::strlen(Settings.zvoff);
    auto switchto = [&](const char* with, std::size_t n, Flag on) {
        if (n > 0 && (p[0] != with[0] || std::strncmp(p, with, n) != 0)) return false;
        if (n == 0 && switchedat == p) return false;
        if (n == 0) switchedat = p;
        take(static_cast<int>(n));
        Settings.inzv = on;
        return true;
    };
    // Under utf8 a UTF-8 character stands where a Shift-JIS one would; any
    // other byte goes on to the tests that follow.
    const bool utf8 = Settings.utf8;
    classify();
    // Untraced, the parser's memo is made that of the line once.
    const bool traced = Settings.debug5;
    if (!traced) syllableline(text + length, length);
    while (left > 0) {
        const std::uint8_t bits = classes.of[static_cast<unsigned char>(*p)];
        // A byte that may begin nothing is a piece of its own, whether
        // recognition is on or off.
        if (bits == 0) {
            plainbyte(p);
            take(1);
            continue;
        }
        // Most other pieces begin with a lower-case letter that may begin a
        // syllable and nothing else: such a byte goes straight to the parse.
        if (bits != (WORDY | BEGINS) || !Settings.inzv) {
            if (bits & LEAD) {
                if (!utf8) {
                    plainpiece(p, 2);
                    take(2);
                    continue;
                }
                if (int n = utf8length(p)) {
                    plainpiece(p, n);
                    take(n);
                    continue;
                }
            }
            if ((bits & KS) && kscode(p)) {
                plainpiece(p, 9);
                take(9);
                continue;
            }
            if (!Settings.inzv) {
                if ((bits & ZVON) && switchto(Settings.zvon, zvonlength, 1)) continue;
                plainbyte(p);
                take(1);
                continue;
            }
            if ((bits & ZVOFF) && switchto(Settings.zvoff, zvofflength, 0)) continue;
            // A blank or a mark begins no syllable, no jamo and no run of
            // letters: it is a piece of its own, without asking the parser
            // (unless its trace of the attempt is asked for).
            if (!(bits & WORDY)) {
                plainbyte(p);
                take(1);
                continue;
            }
        }
        int capitals = (bits & CAPITAL) && Settings.capon && capcount(p) >= 2;
        if (!capitals || capitalsdivide(p, left)) {
            std::int16_t consumed, vowelseen;
            const char* spelling = bits & NATH ? nathsyllable(p, consumed, vowelseen) : nullptr;
            if (!spelling && traced)
                spelling = zvsyllable(p, static_cast<std::int16_t>(left), consumed, vowelseen, 0);
            else if (!spelling && (bits & BEGINS)) {
                // Without word lines a syllable's spelling is wanted only
                // where its line is built: it goes to the writer as its key.
                if (int key = linekey(p, static_cast<std::int16_t>(left), consumed); key >= 0 && !words) {
                    // Syllables mostly come in a row: while the next piece is
                    // one by the tests above, which a lower-case letter with no
                    // other role passes at once, it is written without them;
                    // the rest of a long row whose parses are known, out of line.
                    int inrow = 0;
                    do {
                        writesyllable(static_cast<unsigned>(key));
                        take(consumed);
                        if (left > 0 && *p == Settings.delim) take(1);
                        if (++inrow == LONGROW) {
                            if (left > 0 && syllableonly(p) &&
                                (key = knownkey(static_cast<std::int16_t>(left), consumed)) >= 0)
                                take(knownrow(p, left, key, consumed));
                            break;
                        }
                    } while (left > 0 && syllableonly(p) &&
                             (key = linekey(p, static_cast<std::int16_t>(left), consumed)) >= 0);
                    continue;
                } else if (key >= 0) {
                    spelling = keysyllable(static_cast<unsigned>(key));
                    vowelseen = 1;
                }
            }
            if (spelling) {
                writepiece(spelling, vowelseen ? Piece::SYLLABLE : Piece::JAMO);
                const int at = static_cast<int>(p - text);
                take(consumed);
                if (left > 0 && *p == Settings.delim) take(1);
                if (words && vowelseen) {
                    wordstart(text, length, at, static_cast<int>(p - text), spelling);
                    if (at == wordat) writewords(wordspellings, wordlist());
                }
                continue;
            }
        }
        if (int n = letterrun(p)) {
            plainpiece(p, n);
            take(n);
            continue;
        }
        plainbyte(p);
        take(1);
    }
    writepiece("\n", Piece::LINEEND);
}
