// The load of the word index from dictionary files, and the parts of it
// made when a query first asks for them.  The load reads no more of a line
// than its first eight bytes: it notes where the lines of each first
// syllable and of each first two begin, and checks that those come in
// order.  The lines of a pair are checked, and its entries made, the first
// time a walk reaches the pair, so that a text meets only the part of a
// large dictionary that it uses.  A text out of order is sorted into a copy
// first.
#include "hanja/words.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ground/text.h"
#include "hanja/wordindex.h"

using namespace wordindex;

const char* const SystemDictionary = TARVIK_HANJA_DICTIONARY;

namespace {

// By first syllable: where the lines of its first group begin, which is
// its key alone where it has one; read only when the syllable's root is
// made.
std::uint32_t firstlines[SYLLABLECOUNT];

// One character of UTF-8 at text: its code point, and its length in n; n
// is 0 for an ill-formed sequence or the NUL.
std::uint32_t decode(const unsigned char* text, int& n) {
    char32_t c;
    n = utf8decode(reinterpret_cast<const char*>(text), c);
    return c;
}

// The CJK ideographs: the unified ones with their extensions, and the
// compatibility ideographs.
bool isideograph(std::uint32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Whether the three bytes at p are a modern Hangul syllable's UTF-8, EA B0
// 80 to ED 9E A3: bytes of that order with their last two continuation
// bytes, compared whole.
bool issyllable(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    const std::uint32_t bytes = u[0] << 16 | u[1] << 8 | u[2];
    return ((bytes & 0xC0C0) == 0x8080) & (bytes - 0xEAB080 <= 0xED9EA3 - 0xEAB080);
}

// Where the modern Hangul syllables from p on end.
const char* keyend(const char* p) {
    while (issyllable(p)) p += 3;
    return p;
}

// Where the CJK ideographs from text on end.  Most are three bytes of UTF-8
// led by E5 to E9 (U+5000 to U+9FFF), all of them ideographs; other three
// bytes are decoded without the full check, since any such bytes that are
// no ideograph are outside the ranges all the same.
const unsigned char* ideographs(const unsigned char* p) {
    for (;;) {
        std::uint32_t bytes;  // the three bytes and one more, the first lowest
        std::memcpy(&bytes, p, 4);
        if (std::endian::native == std::endian::little && (bytes & 0xC0C000) == 0x808000 &&
            static_cast<unsigned>(p[0] - 0xE5) <= 4) {
            p += 3;
            continue;
        }
        if (p[0] < 0x80) return p;  // the colon or the line's end, most often
        if ((p[0] & 0xF0) == 0xE0 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            if (!isideograph((p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F))) return p;
            p += 3;
            continue;
        }
        int n;
        const std::uint32_t c = decode(p, n);
        if (n == 0 || !isideograph(c)) return p;
        p += n;
    }
}

// Bytes readable behind the text, which ends in a newline: a line is read
// sixteen bytes at a time, up to fifteen of them past its newline.
constexpr std::size_t PADDING = 16;

#if defined(__SSE2__)
// The bits of the sixteen bytes at p that are c, the first lowest.
unsigned bytesof(const char* p, char c) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(c))));
}
#endif

// The length of the key of the line at p: its bytes up to its first colon
// or its newline.  Read a block of bytes at a time where the processor
// compares them in one instruction: a sort reads every line's key.
std::size_t keylength(const char* p) {
#if defined(__SSE2__)
    for (std::size_t i = 0;; i += 16)
        if (const unsigned stop = bytesof(p + i, ':') | bytesof(p + i, '\n')) return i + static_cast<std::size_t>(std::countr_zero(stop));
#else
    std::size_t i = 0;
    while (p[i] != ':' && p[i] != '\n') ++i;
    return i;
#endif
}

// The newline that ends the line of p.
const char* lineend(const char* p) {
#if defined(__SSE2__)
    for (;; p += 16)
        if (const unsigned stop = bytesof(p, '\n')) return p + std::countr_zero(stop);
#else
    while (*p != '\n') ++p;
    return p;
#endif
}

// Where the keys of the lines at a and b part: the first byte where they
// differ, or where both end.  A key ends at its line's first colon or
// newline, and the dictionaries' lines are in the order of their keys'
// bytes with that end (keybefore): the lines whose keys begin alike follow
// each other, a key comes before the longer ones that it begins, and UTF-8's
// order is the syllables'.
std::size_t partat(const char* a, const char* b) {
#if defined(__SSE2__)
    for (std::size_t i = 0;; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const auto differ = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) ^ 0xFFFFu;
        if (const unsigned stop = differ | bytesof(a + i, ':') | bytesof(a + i, '\n'))
            return i + static_cast<std::size_t>(std::countr_zero(stop));
    }
#else
    std::size_t i = 0;
    while (a[i] == b[i] && a[i] != ':' && a[i] != '\n') ++i;
    return i;
#endif
}

// Whether the key of the line at a sorts before the key of the line at b.
bool keybefore(const char* a, const char* b) {
    const std::size_t at = partat(a, b);
    return static_cast<unsigned char>(a[at]) < static_cast<unsigned char>(b[at]);
}

// Whether a line of the key's length that is no comment counts toward a
// file holding an entry: it has a colon after its first byte.
bool entryline(const char* line, std::size_t length) {
    if (length > 0) return line[length] == ':';
    return line[0] == ':' && lineend(line) - line > 1 && std::memchr(line + 1, ':', static_cast<std::size_t>(lineend(line) - line - 1));
}

// The entry of the key at key, length syllables long.
Entry entryat(const char* key, std::size_t length) {
    Entry entry = {static_cast<std::uint32_t>(key - dictionary.text),
                   static_cast<std::uint16_t>(std::min<std::size_t>(length, LONGKEY)),
                   {}};
    for (std::size_t depth = 2; depth < CODEDDEPTHS && depth < length; ++depth)
        entry.code[depth - 2] = static_cast<std::uint16_t>(syllableat(key + 3 * depth) + 1);
    return entry;
}

// The entry of the line when it counts: its key Hangul syllables up to the
// first colon, its word CJK ideographs up to the next colon or the line's
// end (a CR before the newline left off).  Its first known bytes are
// syllables already checked.
[[gnu::always_inline]] inline bool entryof(const char* line, std::size_t known, Entry& entry) {
    const char* colon = keyend(line + known);
    if (colon == line || *colon != ':') return false;
    const auto* word = reinterpret_cast<const unsigned char*>(colon + 1);
    const unsigned char* end = ideographs(word);
    if (end == word || !(*end == '\n' || *end == ':' || (*end == '\r' && end[1] == '\n'))) return false;
    entry = entryat(line, static_cast<std::size_t>(colon - line) / 3);
    return true;
}

// The mask of the first n of eight bytes read whole: the bytes that a
// group's lines begin with, a syllable and a colon or two syllables.
constexpr std::uint64_t firstbytes(unsigned n) {
    return std::endian::native == std::endian::little ? ~std::uint64_t{0} >> (64 - 8 * n) : ~std::uint64_t{0} << (64 - 8 * n);
}
constexpr std::uint64_t ALONEBYTES = firstbytes(4), PAIRBYTES = firstbytes(6);

// Whether the key of the entry a sorts before the key of b, the two of one
// group: by their syllables from the third on, which the entries keep up
// to the fourth (0 where the key has ended before).
bool entrybefore(const Entry& a, const Entry& b) {
    const std::uint32_t x = std::uint32_t{a.code[0]} << 16 | a.code[1], y = std::uint32_t{b.code[0]} << 16 | b.code[1];
    if (x != y) return x < y;
    return a.code[1] != 0 && keybefore(dictionary.text + a.offset, dictionary.text + b.offset);
}

// Whether the line at line begins a group: with a syllable and a colon,
// or with two syllables.
bool groupstart(const char* line) { return issyllable(line) && (line[3] == ':' || issyllable(line + 3)); }

// The lines whose keys begin with the same syllable and a colon, or with
// the same two syllables, are a group: in the text from its first line up
// to the next line that begins a group, among lines of no group.  The
// entries of the group whose lines begin at offset, of the lines that begin
// with its first line's first bytes (by mask, the syllables of them known)
// and count, onto the end of the entries, sorted by key: the lines of a
// group may come in any order, and the order within a key is kept.  The
// group's end is found in its lines, not kept, so that a pair's first use
// reads only the text.
Range makegroup(std::uint32_t offset, std::uint64_t mask, std::size_t known) {
    const char* const first = dictionary.text + offset;
    const char* const end = dictionary.text + dictionary.size;
    std::uint64_t head;
    std::memcpy(&head, first, sizeof head);
    head &= mask;
    Entries& entries = dictionary.entries;
    const auto lo = static_cast<std::uint32_t>(entries.count);
    for (const char* line = first; line < end; line = lineend(line) + 1) {
        std::uint64_t bytes;
        std::memcpy(&bytes, line, sizeof bytes);
        Entry entry;
        if ((bytes & mask) != head) {
            if (groupstart(line)) break;
        } else if (entryof(line, known, entry)) {
            entries[entries.count++] = entry;
        }
    }
    if (!std::is_sorted(entries.data() + lo, entries.end(), entrybefore)) std::stable_sort(entries.data() + lo, entries.end(), entrybefore);
    return {lo, static_cast<std::uint32_t>(entries.count)};
}

// The bit of the entry's third syllable, 0 for a key of two or less.
std::uint32_t thirdof(const Entry& entry) { return entry.length > 2 ? thirdbit(entry.code[0] - 1u) : 0; }

// What a pass over a text's lines keeps: the first bytes of the group
// being read, the first syllable's groups' second syllables so far, and
// the lines that may hold an entry.  A group is known by its first line's
// first syllable and its second one (0 for the syllable alone, else the
// syllable plus one), coded in one number that rises with the groups.
struct Scan {
    // the group's first bytes, and which of eight they are; before the first
    // group, eight NULs, which at most count a line too many
    std::uint64_t head = 0, headmask = ~std::uint64_t{0};
    std::uint32_t first = SYLLABLECOUNT;
    std::uint32_t code = 0;  // the group's, 0 before the first
    struct Second {
        std::uint16_t syllable;
        std::uint32_t line;  // where its group's lines begin
    };
    std::vector<Second> seconds;
    // that may hold an entry: those that begin with a group's first bytes,
    // and now and then a line of no group (changedlines)
    std::size_t lines = 0;
    std::size_t groups = 0;
};

// The slots of the hash table of count pairs: at most two thirds used.
std::size_t tablesize(std::size_t count) { return std::bit_ceil(count + count / 2 + 1); }

// Room for the tables of a text of size bytes, at most, so that they are
// never moved as they grow: a pair's first line has two syllables and a
// newline, and a table has fewer than three slots for each pair and two
// more.  Only the room used is touched.
void reservetables(std::size_t size) { dictionary.pairs.reserve(3 * (size / 7) + 2 * SYLLABLECOUNT); }

// Whether a line from from up to to is an entry of two syllables or more.
bool pairentry(const char* from, const char* to) {
    for (const char* line = from; line < to; line = lineend(line) + 1) {
        Entry entry;
        if (entryof(line, 0, entry) && entry.length >= 2) return true;
    }
    return false;
}

// The first syllable's root, pending, whose lines end at end, with the hash
// table of its pairs, each pending, onto the end of the tables.  The table
// is made only where a line of its pairs counts, which the first such line
// nearly always does, so that a syllable that begins no key of two or more
// is never looked up (pairfirsts).
void closefirst(Scan& scan, const char* end) {
    if (scan.first == SYLLABLECOUNT) return;
    Root& root = roots[scan.first];
    root.pending = true;
    const std::size_t count = scan.seconds.size();
    if (count == 0 || !pairentry(dictionary.text + scan.seconds[0].line, end)) {
        scan.seconds.clear();
        return;
    }
    root.any = true;
    const std::size_t size = tablesize(count);
    root.table = static_cast<std::uint32_t>(dictionary.pairs.size());
    root.mask = static_cast<std::uint16_t>(size - 1);
    pairfirsts[scan.first / 64] |= std::uint64_t{1} << scan.first % 64;
    dictionary.pairs.resize(dictionary.pairs.size() + size);
    for (const Scan::Second& second : scan.seconds)
        pairslot(root, second.syllable) = pendingpair(second.syllable, second.line);
    scan.seconds.clear();
}

// The line at line, which does not begin with the group's first bytes:
// the first of a new group where it begins with a syllable and a colon, or
// with two syllables; else it holds no entry, and is in no group.  Gives
// false where the new group's syllables come before the last group's.  Out
// of line, so that the pass's loop, which most lines leave at their first
// bytes, keeps its registers.
[[gnu::noinline]] bool newgroup(Scan& scan, const char* line, std::uint64_t head) {
    if (!issyllable(line)) return true;
    const std::uint32_t first = syllableat(line);
    std::uint32_t second = 0;
    if (line[3] != ':') {
        if (!issyllable(line + 3)) return true;
        second = syllableat(line + 3) + 1u;
    }
    const std::uint32_t code = (first << 14 | second) + 1;
    if (code <= scan.code) return false;
    const auto offset = static_cast<std::uint32_t>(line - dictionary.text);
    if (first != scan.first) {
        closefirst(scan, line);
        scan.first = first;
        firstlines[first] = offset;
    }
    ++scan.groups;
    if (second != 0) scan.seconds.push_back({static_cast<std::uint16_t>(second - 1), offset});
    scan.code = code;
    scan.headmask = second == 0 ? ALONEBYTES : PAIRBYTES;
    scan.head = head & scan.headmask;
    ++scan.lines;
    return true;
}

// The line at line: in the group being read where it begins with the
// group's first bytes, which most lines do, else perhaps the first of a new
// one.  Gives false where the text is out of order.
inline bool scanline(Scan& scan, const char* line) {
    std::uint64_t head;
    std::memcpy(&head, line, sizeof head);
    if ((head & scan.headmask) == scan.head) {
        ++scan.lines;
        return true;
    }
    return newgroup(scan, line, head);
}

// The newlines of the 64 bytes at p, by a bit each, the first lowest.
std::uint64_t newlines(const char* p) {
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    for (int k = 0; k < 4; ++k) bits |= std::uint64_t{bytesof(p + 16 * k, '\n')} << 16 * k;
#else
    for (int k = 0; k < 64; ++k) bits |= std::uint64_t{p[k] == '\n'} << k;
#endif
    return bits;
}

// The blocks of 64 bytes that changedlines() reads at a time.
constexpr int CHANGEBLOCKS = 8;

// A line that begins with the same bytes as the line before, by the mask
// of the group it would begin (a syllable and a colon, or two syllables),
// is in the group of that line, if any.  The lines of the blocks from block
// on, up to CHANGEBLOCKS of them before the text's last 64 bytes at to,
// that do not, into changed, and their count; the others counted into
// lines, where a line too many after a line of no group does no harm.
// Which lines change is left to no branch, since a group ends every four
// lines or so; block moves past the blocks read, and before keeps the
// first bytes of the last line.
int changedlines(const char*& block, const char* to, std::uint64_t& before, const char** changed, std::size_t& lines) {
    // Kept in registers: the stores to changed might otherwise alias them.
    const char* at = block;
    std::uint64_t last = before;
    std::size_t same = 0;
    int n = 0;
    for (int b = 0; b < CHANGEBLOCKS && to - at > 64; ++b, at += 64)
        for (std::uint64_t ends = newlines(at); ends != 0; ends &= ends - 1) {
            const char* const line = at + std::countr_zero(ends) + 1;
            std::uint64_t head;
            std::memcpy(&head, line, sizeof head);
            const bool change = ((head ^ last) & (line[3] == ':' ? ALONEBYTES : PAIRBYTES)) != 0;
            changed[n] = line;
            n += change;
            same += !change;
            last = head;
        }
    block = at;
    before = last;
    lines += same;
    return n;
}

// Reads the lines of the text from from up to to, the last one ending in a
// newline, into the roots' hash tables and where their groups begin.  The
// groups must come in order, each once, a first syllable's side by side;
// the lines of a group may come in any order (makegroup).  Gives false,
// with the index part made, where they do not.  The lines are found by the
// newlines of 64 bytes at a time, whose bits are taken one by one, since a
// loop on each line's end would guess wrong on most lines' lengths.
bool scantext(const char* from, const char* to, Scan& scan) {
    dictionary.size = static_cast<std::size_t>(to - dictionary.text);
    reservetables(static_cast<std::size_t>(to - from));
    if (from < to && !scanline(scan, from)) return false;
    // The blocks before the text's last byte, whose newlines all begin lines.
    const char* block = from;
    std::uint64_t before;
    std::memcpy(&before, from, sizeof before);
    const char* changed[CHANGEBLOCKS * 64];
    while (to - block > 64) {
        const int n = changedlines(block, to, before, changed, scan.lines);
        for (int k = 0; k < n; ++k)
            if (!scanline(scan, changed[k])) return false;
    }
    for (; block < to; ++block)
        if (*block == '\n' && block + 1 < to && !scanline(scan, block + 1)) return false;
    closefirst(scan, to);
    return true;
}

// Whether a line of the text from from up to to counts toward the file
// holding an entry.
bool holdsentry(const char* from, const char* to) {
    for (const char* p = from; p < to; p = lineend(p) + 1)
        if (p[0] != '#' && entryline(p, keylength(p))) return true;
    return false;
}

// The lines of the text from from up to to that are no comment and have a
// key, by their offsets, onto lines.
void keyedlines(const char* from, const char* to, std::vector<std::uint32_t>& lines) {
    for (const char* p = from; p < to; p = lineend(p) + 1)
        if (p[0] != '#' && keylength(p) > 0) lines.push_back(static_cast<std::uint32_t>(p - dictionary.text));
}

// Sorts the lines from from on by key, the order within a key kept, and
// merges them after those before: a file in order (as the system
// dictionary is) costs no sort.
void sortlines(std::vector<std::uint32_t>& lines, std::size_t from) {
    const char* text = dictionary.text;
    auto before = [text](std::uint32_t a, std::uint32_t b) { return keybefore(text + a, text + b); };
    const auto start = lines.begin() + static_cast<std::ptrdiff_t>(from);
    if (!std::is_sorted(start, lines.end(), before)) std::stable_sort(start, lines.end(), before);
    std::inplace_merge(lines.begin(), start, lines.end(), before);
}

// The text again, of the lines in their order: what the load reads.
void copylines(const std::vector<std::uint32_t>& lines) {
    std::vector<char> sorted;
    std::size_t size = PADDING;
    for (const std::uint32_t line : lines) size += static_cast<std::size_t>(lineend(dictionary.text + line) - dictionary.text) - line + 1;
    sorted.reserve(size);
    for (const std::uint32_t line : lines) {
        const char* p = dictionary.text + line;
        sorted.insert(sorted.end(), p, lineend(p) + 1);
    }
    sorted.resize(size);  // NULs behind
    if (dictionary.mapped) munmap(dictionary.mapped, dictionary.mappedsize);
    dictionary.mapped = nullptr;
    dictionary.buffer = std::move(sorted);
    dictionary.text = dictionary.buffer.data();
}

constexpr std::size_t MOSTTEXT = UINT32_MAX - 2 - 2 * PADDING;  // a newline and the padding behind a file

[[noreturn]] void toolarge(const char* file) { fatal(1, "the dictionary \"%s\" is too large\n", file); }

[[noreturn]] void unreadable(const char* file, int error) {
    fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(error));
}

[[noreturn]] void noentry(const char* file) { fatal(1, "the dictionary \"%s\" holds no entry\n", file); }

// Reads the file open at fd whole onto the end of the buffer, a newline
// after its last line and the padding behind it; gives where it begins.
std::size_t readwhole(const char* file, int fd, std::size_t size) {
    std::vector<char>& text = dictionary.buffer;
    const std::size_t from = text.size();
    std::size_t have = from;
    // Room for the file as large as it says it is, the read that finds its
    // end and a newline after its last line; more only where it gives more
    // (a pipe).
    text.resize(from + size + 2 + PADDING);
    for (;;) {
        if (text.size() - have <= 1 + PADDING) text.resize(text.size() * 2);
        const ssize_t n = read(fd, text.data() + have, text.size() - 1 - PADDING - have);
        if (n == 0) break;
        if (n > 0) {
            have += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            const int error = errno;
            close(fd);
            unreadable(file, error);
        }
    }
    if (have > from && text[have - 1] != '\n') text[have++] = '\n';  // the last line, without its newline
    text.resize(have);
    text.resize(have + PADDING);  // NULs
    dictionary.text = text.data();
    return from;
}

// Maps the one file of the load where that is enough: a regular file whose
// last line ends in a newline, with the padding's bytes behind its end in
// its last page (zeros).  Mapped, its pages are the page cache's, neither
// copied nor zeroed first.
bool mapfile(int fd, std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (size == 0 || size % page == 0 || page - size % page < PADDING) return false;
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (map == MAP_FAILED) return false;
    if (static_cast<const char*>(map)[size - 1] != '\n') {
        munmap(map, size);
        return false;
    }
    dictionary.mapped = map;
    dictionary.mappedsize = size;
    dictionary.text = static_cast<const char*>(map);
    return true;
}

// A file's text in the index's text, by offsets, since a later file may
// move the buffer.
struct FileText {
    std::size_t from, to;
};

// Reads one file, mapped where it is the only one; fatal where it cannot
// be read or holds no entry.
FileText readfile(const char* file, bool only) {
    struct stat status;
    if (stat(file, &status) != 0) unreadable(file, errno);
    if (S_ISDIR(status.st_mode)) fatal(1, "cannot read the dictionary \"%s\": it is a directory\n", file);
    const int fd = open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0) unreadable(file, errno);
    const auto size = static_cast<std::size_t>(status.st_size);
    // An entry keeps its offset in 32 bits: a file that would take the text
    // past that is refused before it is read, one that grows there as it is
    // read (a pipe) after.
    if (dictionary.buffer.size() + size > MOSTTEXT) toolarge(file);
    const bool mapped = only && S_ISREG(status.st_mode) && mapfile(fd, size);
    const std::size_t from = mapped ? 0 : readwhole(file, fd, size);
    close(fd);
    const std::size_t to = mapped ? size : dictionary.buffer.size() - PADDING;
    if (to > MOSTTEXT) toolarge(file);
    if (!holdsentry(dictionary.text + from, dictionary.text + to)) noentry(file);
    return {from, to};
}

// Forgets the groups and tables of a pass that found the text out of order.
void cleartables() {
    std::memset(roots, 0, sizeof roots);
    std::memset(pairfirsts, 0, sizeof pairfirsts);
    dictionary.pairs.clear();
}

// Gives back what the index before held: its mapping, the roots and the
// lists made.
void unload() {
    if (dictionary.mapped) munmap(dictionary.mapped, dictionary.mappedsize);
    if (dictionary.size != 0) {
        cleartables();
        std::memset(firsts, 0, sizeof firsts);
    }
    dictionary = WordIndex{};
    forgetqueries();
}

// Reads the files' lines in order, where they are not read in one pass:
// each file's sorted and merged after those before, into a copy.
void sortfiles(const char* const* files, int count, const FileText* only) {
    std::vector<std::uint32_t> lines;
    for (int i = 0; i < count; ++i) {
        const FileText text = only ? *only : readfile(files[i], false);
        const std::size_t from = lines.size();
        keyedlines(dictionary.text + text.from, dictionary.text + text.to, lines);
        sortlines(lines, from);
    }
    copylines(lines);
}

}  // namespace

void wordsload(const char* const* files, int count) {
    unload();
    Scan scan;
    bool inorder = false;
    if (count == 1) {
        const FileText text = readfile(files[0], true);
        inorder = scantext(dictionary.text + text.from, dictionary.text + text.to, scan);
        if (!inorder) {
            cleartables();
            sortfiles(files, 1, &text);
        }
    } else {
        sortfiles(files, count, nullptr);
    }
    if (!inorder) {
        scan = Scan{};
        scantext(dictionary.text, dictionary.text + dictionary.buffer.size() - PADDING, scan);
    }
    // An entry for each line that may hold one, and one for each group (a
    // pair's range end, before its entries), numbered in 28 bits.
    const std::size_t room = scan.lines + scan.groups;
    if (room > MOSTENTRIES) fatal(1, "the dictionaries hold too many entries\n");
    dictionary.entries.reserve(room);
}

bool wordindex::makepair(Pair& pair) {
    Entries& entries = dictionary.entries;
    Entry& end = entries[entries.count++];  // where the range ends, before it
    const Range range = makegroup(pendingline(pair), PAIRBYTES, 6);
    end = {range.hi, 0, {}};
    bool key = false;
    std::uint32_t thirds = 0;
    for (std::uint32_t e = range.lo; e < range.hi; ++e) {
        key = key || entries[e].length == 2;
        thirds |= thirdof(entries[e]);
    }
    pair.lo = range.lo;
    pair.key = key;
    pair.thirds = thirds;
    pair.pending = 0;
    if (range.lo == range.hi) pair.second = NOPAIR;
    return range.lo != range.hi;
}

void wordindex::makeroot(std::uint32_t syllable) {
    Root& root = roots[syllable];
    root.pending = false;
    const std::uint32_t line = firstlines[syllable];
    if (dictionary.text[line + 3] == ':') {
        firsts[syllable] = makegroup(line, ALONEBYTES, 3);
        root.key = firsts[syllable].hi > firsts[syllable].lo;
    }
    root.any = root.any || root.key;
}
