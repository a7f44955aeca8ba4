// The output writer: one output line per piece of a converted line, the
// text of an unconverted line unchanged, and the piece trace under debug2.
#include "output/writer.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ground/settings.h"
#include "ground/text.h"
#include "hanja/catalogue.h"
#include "hanja/jistable.h"
#include "hanja/ksunicode.h"
#include "hanja/reading.h"
#include "roman/jamo.h"
#include "roman/parser.h"

namespace {

char formatbuf[LINESIZE + 2];  // every formatted line is built here

// The output lines of syllables: "%-4s\t: ", the candidate list and "\n"
// for one with a reading, "%-4s\t: hanja eops-eum\n" for one without.  Such
// a line depends only on the spelling and on the settings that shape a
// list, so each is built once into the pool and then copied; a change of
// those settings (through an option line) forgets them all.  A line with a
// reading is kept by its reading, and every syllable's by its key (jamo.h)
// as well, which the parse gives without a look at the spelling.  The pool
// holds every line at once: no reading is longer than 7 letters, the
// readings' runs hold each Hanja once, no Hanja's text is longer than 9
// bytes, and a syllable without a reading has one line of at most
// LONGESTSYLLABLE + 18 bytes.  Under hangul the pool holds each syllable's
// Hangul text in its place, shorter still.  The copy reads whole blocks of
// COPYBLOCK bytes, so the pool has that much room after its last line.
constexpr std::size_t KEYS = std::size_t{KEYROW + 1} << KEYFINAL;  // every key
constexpr std::size_t COPYBLOCK = 32;
constexpr std::size_t POOLSIZE =
    READINGS * (7 + 3 + 1) + KSHANJA * 9 + KEYS * (LONGESTSYLLABLE + sizeof "\t: hanja eops-eum\n" - 1);
char linepool[POOLSIZE + COPYBLOCK];
struct PooledLine {
    std::uint32_t offset;
    std::uint32_t length;  // 0: not built yet
};
PooledLine pooled[READINGS];
PooledLine bykey[KEYS];
std::uint16_t keyed[KEYS];  // the keys whose line is built, to forget them
std::size_t keyedcount = 0;
std::size_t poolused = 0;
bool poolmade = false;  // under these settings:
Flag pooljnew, pooldump, poolutf8, poolhangul;

// Standard output's bytes are collected here.  When standard output is no
// terminal and no trace is on, the buffer goes to the operating system
// directly, one copy fewer than through the stream, in blocks of the
// stream's own size written when the next byte finds it full: the stream
// would write the same blocks at the same moments, so a message on standard
// error (a line too long) falls where it always did.  What is left is
// written at the end of input or at exit.  Otherwise the buffer is handed to
// the stream at the end of every converted line, at the end of input, and
// when it is full; while a trace may go to standard error in the middle of
// a line (debug2, and the parser's debug5), every piece is handed over at
// once, so that on a terminal, where the stream writes out each line, the
// trace and the output keep their order.
//
// The plain listing copies a whole line at the end of the buffer before it
// looks at the room left (see took()): the buffer has room past its end for
// the longest line and a block of the copy.
constexpr std::size_t OUTSIZE = 1 << 16;  // the size of the stream's buffer (driver.cpp)
char outbuf[OUTSIZE + sizeof formatbuf + COPYBLOCK];
std::size_t outlength = 0;

enum Sink : std::uint8_t { UNDECIDED, STREAM, DIRECT };
Sink sink = UNDECIDED;

// How the current line is written, asked with its first piece (the
// settings change only between lines, through option lines): untraced as
// the plain listing, as Hangul text or not at all (silent), or traced; the
// sink is then chosen and the pool that of the line's settings.  The
// pieces of the untraced modes take the short ways of writepiece.
enum Mode : std::uint8_t { ASK, LISTING, HANGUL, SILENT, TRACED };
Mode mode = ASK;
bool listing = false;  // mode == LISTING, a byte of its own for the one test of the listing's pieces
bool shortway = false;  // the listing or Hangul text: a syllable and a byte take the short way

void flush();

void choosesink() {
    const bool traced = Settings.debug1 || Settings.debug2 || Settings.debug3 || Settings.debug4 || Settings.debug5;
    sink = traced || isatty(STDOUT_FILENO) ? STREAM : DIRECT;
    if (sink == DIRECT) std::atexit(flush);
}

// Writes the bytes to standard output.  Should the system refuse them, they
// and all that follow go to the stream, which then records the failure for
// the driver's report at the end.
void writedirect(const char* data, std::size_t n) {
    while (n > 0) {
        const ssize_t k = write(STDOUT_FILENO, data, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            sink = STREAM;
            fwrite_unlocked(data, 1, n, stdout);
            return;
        }
        data += k;
        n -= static_cast<std::size_t>(k);
    }
}

void flush() {
    if (outlength == 0) return;
    if (sink == DIRECT)
        writedirect(outbuf, outlength);
    else
        fwrite_unlocked(outbuf, 1, outlength, stdout);
    outlength = 0;
}

// Puts n bytes: as many as fit, then the full buffer is written, and so on.
void put(const char* text, std::size_t n) {
    while (n > OUTSIZE - outlength) {
        const std::size_t k = OUTSIZE - outlength;
        std::memcpy(outbuf + outlength, text, k);
        outlength = OUTSIZE;
        text += k;
        n -= k;
        flush();
    }
    std::memcpy(outbuf + outlength, text, n);
    outlength += n;
}

// Where the plain listing copies a line: at most sizeof formatbuf bytes.
char* outend() { return outbuf + outlength; }

// Writes the full buffer and moves what lies past its end to its start.
// Out of line: once a block.
[[gnu::noinline]] void spill() {
    const std::size_t over = outlength - OUTSIZE;
    outlength = OUTSIZE;
    flush();
    std::memcpy(outbuf, outbuf + OUTSIZE, over);
    outlength = over;
}

// Takes the n bytes that were copied at outend().  Where they go past the
// buffer's end, they are spilled: the same blocks put() would write, at the
// same piece.
void took(std::size_t n) {
    outlength += n;
    if (outlength > OUTSIZE) spill();
}

// Puts one byte.
void putbyte(char c) {
    if (outlength == OUTSIZE) flush();
    outbuf[outlength++] = c;
}

// Puts a piece's text.  Pieces are mostly a byte or two long: a copy byte
// by byte costs less than measuring them first.  A longer one, a run of
// letters as long as the line, is measured and copied at once.
void puttext(const char* text) {
    constexpr int SHORT = 8;
    int k = 0;
    while (k < SHORT && text[k]) putbyte(text[k++]);
    if (text[k]) put(text + k, std::strlen(text + k));
}

void putline(const char* text) {
    puttext(text);
    putbyte('\n');
}

// Appends text to formatbuf at n; gives the new length.
std::size_t append(std::size_t n, const char* text) {
    std::size_t k = std::strlen(text);
    std::memcpy(formatbuf + n, text, k);
    return n + k;
}

// Appends a string of known length to formatbuf at n; gives the new length.
template <std::size_t N>
std::size_t appendfixed(std::size_t n, const char (&text)[N]) {
    std::memcpy(formatbuf + n, text, N - 1);
    return n + N - 1;
}

// "%-4s\t: " with the spelling: padded with blanks to four characters.
// Spellings are a few letters long, copied byte by byte.
std::size_t spellingfield(const char* text) {
    std::size_t n = 0;
    while (text[n]) {
        formatbuf[n] = text[n];
        ++n;
    }
    while (n < 4) formatbuf[n++] = ' ';
    return appendfixed(n, "\t: ");
}

// Forgets the pooled lines when the settings that shape a list are not
// those they were built under.
void checkpool() {
    if (poolmade && Settings.jnew == pooljnew && Settings.dump == pooldump && Settings.utf8 == poolutf8 &&
        Settings.hangul == poolhangul)
        return;
    std::memset(pooled, 0, sizeof pooled);
    for (std::size_t i = 0; i < keyedcount; ++i) bykey[keyed[i]] = {};
    keyedcount = 0;
    poolused = 0;
    poolmade = true;
    pooljnew = Settings.jnew;
    pooldump = Settings.dump;
    poolutf8 = Settings.utf8;
    poolhangul = Settings.hangul;
}

// Keeps the n bytes of formatbuf in the pool.
PooledLine pool(std::size_t n) {
    std::memcpy(linepool + poolused, formatbuf, n);
    const PooledLine line = {static_cast<std::uint32_t>(poolused), static_cast<std::uint32_t>(n)};
    poolused += n;
    return line;
}

// The line of a syllable whose reading is the entry.
PooledLine readingline(const char* text, const ReadingEntry* entry) {
    PooledLine& line = pooled[entry - ReadingIndex];
    if (line.length == 0) {
        std::size_t n = spellingfield(text);
        n = append(n, hanjalist(entry->firstcode, entry[1].firstcode));
        formatbuf[n++] = '\n';
        line = pool(n);
    }
    return line;
}

// The Hangul text of a syllable, text its spelling and number its number
// as a modern syllable or -1: that syllable, else its conjoining jamo, else
// the spelling; into out (HANGULSIZE bytes); gives its length.
std::size_t hangultext(const char* text, int number, char* out) {
    if (number >= 0) return static_cast<std::size_t>(pututf8(0xAC00 + static_cast<char32_t>(number), out));
    if (const int n = syllablehangul(text, out)) return static_cast<std::size_t>(n);
    std::size_t n = 0;
    while (text[n]) out[n] = text[n], ++n;
    return n;
}

// Builds the line of the syllable of the key, from its spelling.  Out of
// line: it is made once per syllable.
[[gnu::noinline]] PooledLine buildkeyline(unsigned key) {
    const char* text = keysyllable(key);
    PooledLine& line = bykey[key];
    const int number = keynumber(key) < MODERNSYLLABLES ? static_cast<int>(keynumber(key)) : -1;
    if (mode == HANGUL)
        line = pool(hangultext(text, number, formatbuf));
    else if (const ReadingEntry* entry = findsyllablereading(number, text))
        line = readingline(text, entry);
    else
        line = pool(appendfixed(spellingfield(text), "hanja eops-eum\n"));
    keyed[keyedcount++] = static_cast<std::uint16_t>(key);
    return line;
}

// The line of the syllable of the key.  Its spelling is needed only the
// first time.
PooledLine keyline(unsigned key) {
    const PooledLine line = bykey[key];
    return line.length ? line : buildkeyline(key);
}

// Puts a pooled line.  Lines are a few dozen bytes: fixed blocks copy one
// for less than a call of memcpy costs.
void putpooled(PooledLine line) {
    const char* from = linepool + line.offset;
    const char* const end = from + line.length;
    char* to = outend();
    // Two blocks a round: most lines take one or two.
    for (;;) {
        std::memcpy(to, from, COPYBLOCK);
        if (from + COPYBLOCK >= end) break;
        std::memcpy(to + COPYBLOCK, from + COPYBLOCK, COPYBLOCK);
        to += 2 * COPYBLOCK;
        from += 2 * COPYBLOCK;
        asm("" : "+r"(from));  // hides the loop's stride, which would make it a call of memcpy again
        if (from >= end) break;
    }
    took(line.length);
}

// Under hangul a converted line is written as one line of text: a syllable
// as its Hangul, a standalone jamo as its compatibility jamo, a KS code in
// the form "<ks:xxxx>" as its character, each where it has one, and every
// other piece as it is.

// The code of a piece in the form that dump writes, "<ks:" and four
// hexadecimal digits (of either case) and ">", or -1 for any other piece.
int kspiececode(const char* text) {
    if (std::strncmp(text, "<ks:", 4) != 0) return -1;
    int code = 0;
    for (int i = 4; i < 8; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c)) return -1;
        code = code << 4 | (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return text[8] == '>' && text[9] == '\0' ? code : -1;
}

void puthangulpiece(const char* text) {
    if (const int code = kspiececode(text); code >= 0) {
        if (const char* character = ksutf8(static_cast<std::uint16_t>(code))) {
            puttext(character);
            return;
        }
    }
    puttext(text);
}

void puthangulsyllable(const char* text, bool lookup) {
    char hangul[HANGULSIZE];
    if (lookup) {
        put(hangul, hangultext(text, syllablenumber(text), hangul));
    } else if (int n = nathhangul(text, hangul)) {
        put(hangul, static_cast<std::size_t>(n));
    } else {
        putbyte('<');
        putbyte(Settings.nath);
        puttext(text);
        putbyte('>');
    }
}

void tracesyllable(const char* text, bool lookup) {
    int index = syllableindex(text);
    const char* format = index < 0 ? "<#%s>" : lookup ? "<%s>" : "<*%s>";
    std::fprintf(stderr, format, text);
}

// Writes the piece's trace, and its output into outbuf.
void pieceline(const char* text, Piece kind) {
    switch (kind) {
        case Piece::INPUTEND:
            return;
        case Piece::UNCONVERTED:
            // traced only where it is not written (silent)
            if (Settings.output)
                put(text, std::strlen(text));
            else if (Settings.debug2)
                std::fputs(text, stderr);
            return;
        case Piece::PLAIN:
        case Piece::LINEEND:
            if (Settings.debug2) std::fputs(text, stderr);
            if (!Settings.output) return;
            if (!Settings.hangul)
                putline(text);  // the end of a line: an empty line after the last piece's
            else if (kind == Piece::LINEEND)
                putbyte('\n');
            else
                puthangulpiece(text);
            return;
        case Piece::SYLLABLE:
        case Piece::JAMO:
            break;
    }
    const bool lookup = kind == Piece::SYLLABLE;
    if (Settings.debug2) tracesyllable(text, lookup);
    if (!Settings.output) return;
    if (Settings.hangul) {
        puthangulsyllable(text, lookup);
        return;
    }
    std::size_t n;
    if (!lookup) {
        formatbuf[0] = '<';
        formatbuf[1] = Settings.nath;
        n = append(2, text);
        n = append(n, ">\n");
    } else if (const int key = syllablekey(text); key >= 0) {
        putpooled(keyline(static_cast<unsigned>(key)));
        return;
    } else if (const ReadingEntry* entry = findreading(text)) {
        putpooled(readingline(text, entry));
        return;
    } else {
        n = appendfixed(spellingfield(text), "hanja eops-eum\n");
    }
    put(formatbuf, n);
}

// Finds the mode of the line.  Out of the scan's loop: once a line.
[[gnu::noinline]] Mode askmode() {
    if (sink == UNDECIDED) choosesink();
    checkpool();
    mode = Settings.debug2 || Settings.debug5 ? TRACED
           : !Settings.output                  ? SILENT
           : Settings.hangul                   ? HANGUL
                                               : LISTING;
    listing = mode == LISTING;
    shortway = listing || mode == HANGUL;
    return mode;
}

// Writes a piece by the whole procedure: traces and flushes.  Out of the
// scan's loop: under the plain listing few pieces come here.
[[gnu::noinline]] void writeanypiece(const char* text, Piece kind) {
    pieceline(text, kind);
    if (kind == Piece::INPUTEND ||
        (sink == STREAM && (kind == Piece::LINEEND || kind == Piece::UNCONVERTED || Settings.debug2 || Settings.debug5)))
        flush();
}

// Copies a short piece's text, up to SHORTPIECE bytes, at outend(); gives
// its length, or -1 for a longer one.
constexpr std::size_t SHORTPIECE = 16;
int copyshort(const char* text) {
    char* out = outend();
    std::size_t n = 0;
    while (n < SHORTPIECE && text[n]) {
        out[n] = text[n];
        ++n;
    }
    return text[n] ? -1 : static_cast<int>(n);
}

// After a line the next one's mode is asked anew.
void nextline() {
    mode = ASK;
    listing = false;
    shortway = false;
}

// The end of a line under the listing and Hangul: the line's last bytes,
// two line ends or one.
void endline(std::size_t n) {
    nextline();
    char* out = outend();
    out[0] = '\n';
    out[1] = '\n';
    took(n);
    if (sink == STREAM) flush();
}

// An unconverted line, or its line end, under the listing and Hangul.
void unconverted(const char* text) {
    nextline();
    put(text, std::strlen(text));
    if (sink == STREAM) flush();
}

// The short way of a piece written as Hangul text, a plain piece that is
// no KS code being its text (a syllable comes by writesyllable).  Whether
// it took the piece.  Out of line, so that the scan's loop holds the
// listing's short way alone.
[[gnu::noinline]] bool hangulpiece(const char* text, Piece kind) {
    if (kind == Piece::PLAIN && text[0] != '<') {
        if (const int n = copyshort(text); n >= 0) {
            took(static_cast<std::size_t>(n));
            return true;
        }
    } else if (kind == Piece::LINEEND) {
        endline(1);
        return true;
    } else if (kind == Piece::UNCONVERTED) {
        unconverted(text);
        return true;
    }
    return false;
}

}  // namespace

void writewords(const char* spellings, const char* words) {
    if (!Settings.output || !words[0]) return;
    put(formatbuf, spellingfield(spellings));
    put(words, std::strlen(words));
    putbyte('\n');
    if (Settings.debug2 || Settings.debug5) flush();
}

void writesyllable(unsigned key) {
    // A syllable's line by its key, and likewise its Hangul text.
    if (shortway || (mode == ASK && (askmode(), shortway))) {
        putpooled(keyline(key));
        return;
    }
    writepiece(keysyllable(key), Piece::SYLLABLE);
}

void writepiece(const char* text, Piece kind) {
    // Under the plain listing a syllable, a short plain piece (mostly one
    // byte) and the end of a line are each one copy into the buffer:
    // nothing traced, and nothing flushed but at the end of a line that
    // goes to the stream.
    // A piece of one byte is its own text, and in the listing its line.
    if (kind == Piece::PLAIN && text[0] && !text[1] && (shortway || (mode == ASK && (askmode(), shortway)))) {
        char* out = outend();
        out[0] = text[0];
        out[1] = '\n';
        took(listing ? 2 : 1);
        return;
    }
    if (listing || (mode == ASK && askmode() == LISTING)) {
        if (kind == Piece::SYLLABLE) {
            if (const int key = syllablekey(text); key >= 0) {
                putpooled(keyline(static_cast<unsigned>(key)));
                return;
            }
        } else if (kind == Piece::PLAIN) {
            char* out = outend();
            if (const int n = copyshort(text); n >= 0) {
                out[n] = '\n';
                took(static_cast<std::size_t>(n) + 1);
                return;
            }
        } else if (kind == Piece::LINEEND) {
            endline(2);
            return;
        } else if (kind == Piece::UNCONVERTED) {
            unconverted(text);
            return;
        }
    } else if (mode == HANGUL && hangulpiece(text, kind)) {
        return;
    } else if (mode == SILENT && kind != Piece::INPUTEND) {
        // Nothing is written and nothing traced.
        if (kind == Piece::LINEEND || kind == Piece::UNCONVERTED) nextline();
        return;
    }
    if (kind == Piece::LINEEND || kind == Piece::UNCONVERTED || kind == Piece::INPUTEND) nextline();
    writeanypiece(text, kind);
}
