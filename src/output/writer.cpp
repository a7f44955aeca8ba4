// The output writer: one output line per piece of a converted line and its
// word lines, or the line as Hangul text, the text of an unconverted line
// unchanged, and the piece trace under debug2.
#include "output/writer.h"

#include <unistd.h>

#include <bit>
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
#include "hanja/words.h"
#include "hangul/syllable.h"

namespace {

char formatbuf[LINESIZE + 2];  // every formatted line is built here

// The output lines of syllables: "%-4s\t: ", the candidate list and "\n"
// for one with a reading, "%-4s\t: hanja eops-eum\n" for one without.  Such
// a line depends only on the spelling and on the settings that shape a
// list, so each is built once into the pool and then copied; a change of
// those settings (through an option line) forgets them all.  A line with a
// reading is kept by its reading, and every syllable's by its key
// (hangul/syllable.h) as well, which a piece gives without a look at the
// spelling.  The pool
// holds every line at once: no reading is longer than 7 letters, the
// readings' runs hold each Hanja once, no Hanja's text is longer than 9
// bytes, and a syllable without a reading has one line of at most
// LONGESTSYLLABLE + 18 bytes.  Under hangul the pool holds each syllable's
// Hangul text in its place, shorter still.  The copy reads whole blocks of
// COPYBLOCK bytes, FIXEDCOPY at least, so the pool has that much room
// after its last line.
constexpr std::size_t COPYBLOCK = 32;
constexpr std::size_t FIXEDCOPY = 3 * COPYBLOCK;  // the longer lines are a syllable's with many Hanja
constexpr std::size_t POOLSIZE =
    READINGS * (7 + 3 + 1) + KSHANJA * 9 + KEYS * (LONGESTSYLLABLE + sizeof "\t: hanja eops-eum\n" - 1);
char linepool[POOLSIZE + FIXEDCOPY];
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
// the stream at the end of every line, at the end of input, and when it is
// full; a line's traces, written while it is cut, come before its output.
//
// The plain listing copies a whole line at the end of the buffer before it
// looks at the room left (see took()): the buffer has room past its end for
// the longest line and a block of the copy.
constexpr std::size_t OUTSIZE = 1 << 16;  // the size of the stream's buffer (driver.cpp)
char outbuf[OUTSIZE + sizeof formatbuf + FIXEDCOPY];
std::size_t outlength = 0;

enum Sink : std::uint8_t { UNDECIDED, STREAM, DIRECT };
Sink sink = UNDECIDED;

// How the current line is written: as the plain listing, as Hangul text,
// or not at all (silent).
enum Mode : std::uint8_t { LISTING, HANGUL, SILENT };
Mode mode = LISTING;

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

// A field of the listing, "%-4s\t: ": the spelling padded with blanks to
// FIELDWIDTH characters, then FIELDEND.
constexpr std::size_t FIELDWIDTH = 4;
constexpr char FIELDBLANKS[] = "    ";
constexpr char FIELDEND[] = "\t: ";
static_assert(sizeof FIELDBLANKS - 1 == FIELDWIDTH);

// The field of a syllable's spelling into formatbuf.  Spellings are a few
// letters long, copied byte by byte.
std::size_t spellingfield(const char* text) {
    std::size_t n = 0;
    while (text[n]) {
        formatbuf[n] = text[n];
        ++n;
    }
    while (n < FIELDWIDTH) formatbuf[n++] = ' ';
    return appendfixed(n, FIELDEND);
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

// The Hangul text of the syllable of the key: its Hangul, else its
// spelling; into out (HANGULSIZE bytes); gives its length.
std::size_t hangultext(unsigned key, char* out) {
    if (const int n = keyhangul(key, out)) return static_cast<std::size_t>(n);
    return static_cast<std::size_t>(keytext(key, out));
}

// Builds the line of the syllable of the key, from its spelling.  Out of
// line: it is made once per syllable.
[[gnu::noinline]] PooledLine buildkeyline(unsigned key) {
    char text[LONGESTSYLLABLE + 1];
    keytext(key, text);
    PooledLine& line = bykey[key];
    const int number = keynumber(key) < MODERNSYLLABLES ? static_cast<int>(keynumber(key)) : -1;
    if (mode == HANGUL)
        line = pool(hangultext(key, formatbuf));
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
    if (line.length) [[likely]]
        return line;
    return buildkeyline(key);
}

// Copies a pooled line to to; gives where it ends.  Lines are a few dozen
// bytes: FIXEDCOPY bytes copy nearly all of them whole, with no branch on a
// length that changes from one syllable to the next, for less than a call
// of memcpy costs; a longer line goes on a block at a time.
[[gnu::always_inline]] inline char* copypooled(PooledLine line, char* to) {
    const char* from = linepool + line.offset;
    std::memcpy(to, from, FIXEDCOPY);
    if (line.length > FIXEDCOPY) [[unlikely]] {
        const char* const end = from + line.length;
        char* out = to + FIXEDCOPY;
        for (const char* p = from + FIXEDCOPY; p < end; p += COPYBLOCK, out += COPYBLOCK) {
            std::memcpy(out, p, COPYBLOCK);
            asm("" : "+r"(p));  // hides the loop's stride, which would make it a call of memcpy again
        }
    }
    return to + line.length;
}

void putpooled(PooledLine line) {
    copypooled(line, outend());
    took(line.length);
}

// The field of a word line at to: the syllables' spellings joined with
// "-", padded as a syllable's; gives its end.  Each spelling is stored as
// its eight packed bytes, of which its length counts: no byte of a
// spelling is 0.  Made for every word line: a few instructions on tables
// that are in the cache.
static_assert(WORDSYLLABLES * (LONGESTSYLLABLE + 1) + FIELDWIDTH + sizeof FIELDEND + WORDSREADABLE <= sizeof formatbuf,
              "room past the output for a word line's field and a short list's copy");
char* putfield(const Line& line, const WordLine& word, char* to) {
    char* const start = to;
    for (int k = 0; k < word.syllables; ++k) {
        *to = '-';
        to += k > 0;
        const std::uint64_t spelling = keyspelling(line.piece[word.first + k].value);
        std::memcpy(to, &spelling, sizeof spelling);
        to += (std::bit_width(spelling) + 7) / 8;
    }
    std::memcpy(to, FIELDBLANKS, FIELDWIDTH);
    if (to < start + FIELDWIDTH) to = start + FIELDWIDTH;
    std::memcpy(to, FIELDEND, sizeof FIELDEND - 1);
    return to + sizeof FIELDEND - 1;
}

// The word line of the word: its field, then the key's words; nothing where
// no word is left.  The field, and a short list, go where the listing
// copies its lines.
void putwords(const Line& line, const WordLine& word) {
    const std::string_view words = wordsof(word.key);
    if (words.empty()) return;
    char* const to = putfield(line, word, outend());
    if (words.size() < WORDSREADABLE) [[likely]] {
        // whole, in a copy of a fixed size, for less than a call of memcpy
        // on a length that changes from one word to the next
        std::memcpy(to, words.data(), WORDSREADABLE);
        to[words.size()] = '\n';
        took(static_cast<std::size_t>(to + words.size() + 1 - outend()));
        return;
    }
    took(static_cast<std::size_t>(to - outend()));
    put(words.data(), words.size());
    putbyte('\n');
}

// A jamo's text where it has no Hangul or in the listing: "<", the nath
// character, its spelling and ">".
void putjamo(unsigned jamo) {
    putbyte('<');
    putbyte(Settings.nath);
    const char* spelling = nathspelling(jamo);
    put(spelling, std::strlen(spelling));
    putbyte('>');
}

// A piece's line in the listing.  The output's length is kept in a local
// through the line's pieces, and stored only where a piece takes the whole
// procedure: the stores of the output's bytes would make it be read again.
[[gnu::always_inline]] inline std::size_t listpiece(const char* text, const Piece& piece, std::size_t length) {
    char* const to = outbuf + length;
    if (piece.kind == PieceKind::SYLLABLE) [[likely]] {
        length = static_cast<std::size_t>(copypooled(keyline(piece.value), to) - outbuf);
    } else if (piece.kind == PieceKind::PLAIN && piece.length == 1) {
        to[0] = text[piece.at];
        to[1] = '\n';
        length += 2;
    } else {
        outlength = length;
        if (piece.kind == PieceKind::JAMO) {
            putjamo(piece.value);
            putbyte('\n');
        } else if (piece.kind != PieceKind::SWITCH) {
            put(text + piece.at, piece.length);
            putbyte('\n');
        }
        return outlength;
    }
    if (length > OUTSIZE) [[unlikely]] {
        outlength = length;
        spill();
        length = outlength;
    }
    return length;
}

// The listing: a line of its own for every piece, and each word line after
// its last syllable's.  The line's fields are read into locals once, for
// the same reason.
void listline(const Line& line) {
    const char* const text = line.text;
    const Piece* piece = line.piece;
    const Piece* const end = piece + line.count;
    std::size_t length = outlength;
    // The pieces up to each word line's last syllable, then its word line
    // (no two words share a piece), then the rest.
    for (const WordLine* word = line.word; word < line.word + line.words; ++word) {
        for (const Piece* const last = line.piece + word->first + word->syllables; piece < last; ++piece)
            length = listpiece(text, *piece, length);
        outlength = length;
        putwords(line, *word);
        length = outlength;
    }
    for (; piece < end; ++piece) length = listpiece(text, *piece, length);
    outlength = length;
    putbyte('\n');
    putbyte('\n');
}

// Hangul text: a syllable as its Hangul, a standalone jamo as its
// compatibility jamo, a KS code in the form "<ks:xxxx>" as its character,
// each where it has one, and every other piece as it is.
void hangulline(const Line& line) {
    for (int i = 0; i < line.count; ++i) {
        const Piece& piece = line.piece[i];
        switch (piece.kind) {
            case PieceKind::SYLLABLE:
                putpooled(keyline(piece.value));
                break;
            case PieceKind::KSCODE:
                if (const char* c = piece.value != NOKSCODE ? ksutf8(piece.value) : nullptr) {
                    put(c, std::strlen(c));
                    break;
                }
                [[fallthrough]];
            case PieceKind::PLAIN:
                if (piece.length == 1)
                    putbyte(line.text[piece.at]);  // most pieces: one byte, without the copy's call
                else
                    put(line.text + piece.at, piece.length);
                break;
            case PieceKind::JAMO: {
                char hangul[HANGULSIZE];
                if (const int n = nathhangul(piece.value, hangul))
                    put(hangul, static_cast<std::size_t>(n));
                else
                    putjamo(piece.value);
                break;
            }
            case PieceKind::SWITCH:
                break;
        }
    }
    putbyte('\n');
}

}  // namespace

void writeprepare() {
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

void writeline(const Line& line) {
    if (sink == UNDECIDED) choosesink();
    mode = !Settings.output ? SILENT : Settings.hangul ? HANGUL : LISTING;
    if (!line.converted) {
        // traced only where it is not written (silent)
        if (mode != SILENT) {
            put(line.text, static_cast<std::size_t>(line.length));
            putbyte('\n');
        } else if (Settings.debug2) {
            std::fwrite(line.text, 1, static_cast<std::size_t>(line.length), stderr);
            std::fputc('\n', stderr);
        }
    } else if (mode == LISTING) {
        listline(line);
    } else if (mode == HANGUL) {
        hangulline(line);
    }
    if (sink == STREAM) flush();
}

void writeend() { flush(); }

void tracepiece(const Line& line, const Piece& piece) {
    char text[LONGESTSYLLABLE + 1];
    switch (piece.kind) {
        case PieceKind::PLAIN:
        case PieceKind::KSCODE:
            std::fwrite(line.text + piece.at, 1, piece.length, stderr);
            return;
        case PieceKind::SYLLABLE:
            keytext(piece.value, text);
            std::fprintf(stderr, syllableindex(text) < 0 ? "<#%s>" : "<%s>", text);
            return;
        case PieceKind::JAMO: {
            const char* spelling = nathspelling(piece.value);
            std::fprintf(stderr, syllableindex(spelling) < 0 ? "<#%s>" : "<*%s>", spelling);
            return;
        }
        case PieceKind::SWITCH:
            return;
    }
}

void tracelineend() { std::fputc('\n', stderr); }
