// The load of the word index from dictionary files: the files mapped or
// read, their lines checked and read in parts on several threads, the
// entries sorted where a file is out of order, and the ranges and hash
// tables built over them.
#include "hanja/words.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "ground/text.h"
#include "hanja/wordindex.h"

using namespace wordindex;

const char* const SystemDictionary = TARVIK_HANJA_DICTIONARY;

namespace {

// An entry where the range of a first syllable or of the first two may
// begin: one that shares less than two syllables with the key before.
struct Boundary {
    std::uint32_t at;      // the entry's place
    std::uint16_t first;   // its first syllable's code where it shares none with the key before, else 0
    std::uint16_t second;  // its second syllable's code, 0 for a key of one
    std::uint16_t length;
    std::uint32_t thirds;  // the signature of the third syllables of its pair's range (Pair)
};
struct Loading {
    Entries entries;
    std::vector<std::size_t> ends;  // where each file's entries end
    std::vector<bool> sorted;       // by file: whether its keys came in order
    // The boundaries of the entries, while those are where the files'
    // reading put them: found by the thread that read each part, while the
    // part's entries are in its cache, and kept there with the place of the
    // part's first entry; each list from its first boundary on.
    struct Boundaries {
        std::vector<Boundary> list;
        std::size_t from;
        std::uint32_t at;
    };
    std::vector<Boundaries> boundaries;
};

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

// Where the modern Hangul syllables from p on end.  Three bytes of UTF-8
// each, EA B0 80 to ED 9E A3: bytes of that order with their last two
// continuation bytes, compared whole.
const char* keyend(const char* p) {
    for (;; p += 3) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        if (static_cast<unsigned>(u[0] - 0xEA) > 3 || (u[1] & 0xC0) != 0x80 || (u[2] & 0xC0) != 0x80) return p;
        const std::uint32_t bytes = u[0] << 16 | u[1] << 8 | u[2];
        if (bytes < 0xEAB080 || bytes > 0xED9EA3) return p;
    }
}

// Whether the key at a sorts before the key at b, each ending in a colon.
// The colon sorts before every byte of a syllable, so a key comes before
// the longer ones that it begins, and UTF-8's order is the syllables'.
bool keybefore(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    while (*x == *y && *x != ':') ++x, ++y;
    return *x < *y;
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
// Bytes readable behind the text of every file, so that keys are compared
// eight bytes at a time.
constexpr std::size_t PADDING = 8;

// The key before every key, padded as the text is.
constexpr char NOKEY[PADDING] = ":";

// The bytes that the key at a shares with the key at b from their
// beginning, up to a's colon, each key ending in a colon.
std::size_t sharedbytes(const char* a, const char* b) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ONES = 0x0101010101010101u, HIGHS = 0x8080808080808080u;
        for (std::size_t i = 0;; i += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            // the lowest flagged byte of colon is a's first colon exactly
            const std::uint64_t colons = x ^ (ONES * ':');
            const std::uint64_t stop = (x ^ y) | ((colons - ONES) & ~colons & HIGHS);
            if (stop) return i + static_cast<std::size_t>(std::countr_zero(stop)) / 8;
        }
    }
    std::size_t i = 0;
    while (a[i] == b[i] && a[i] != ':') ++i;
    return i;
}

// The entry of the key at key, length syllables long and sharing shared
// with the key before.
Entry entryat(const char* key, std::size_t shared, std::size_t length) {
    Entry entry = {static_cast<std::uint32_t>(key - dictionary.text),
                   static_cast<std::uint16_t>(std::min<std::size_t>(length, LONGKEY)),
                   static_cast<std::uint16_t>(std::min<std::size_t>(shared, LONGKEY)),
                   {}};
    for (std::size_t depth = 2; depth < CODEDDEPTHS && depth < length; ++depth)
        entry.code[depth - 2] = static_cast<std::uint16_t>(syllableat(key + 3 * depth) + 1);
    return entry;
}

// The bit of the entry's third syllable, 0 for a key of two or less.
std::uint32_t thirdof(const Entry& entry) { return thirdbit(entry.code[0] - 1u) & (0u - (entry.length > 2 ? 1u : 0u)); }

// The boundary of the entry at at, where it is one.
Boundary boundaryof(const Entry& entry, std::uint32_t at) {
    return {at, static_cast<std::uint16_t>(entry.shared == 0 ? syllablecode(entry, 0) : 0),
            static_cast<std::uint16_t>(entry.length >= 2 ? syllablecode(entry, 1) : 0), entry.length, thirdof(entry)};
}

// The boundaries among count entries, by their places from the first, each
// with the signature of the entries up to the next.
std::vector<Boundary> boundariesof(const Entry* entries, std::size_t count) {
    std::vector<Boundary> list;
    list.reserve(count / 2);
    for (std::size_t e = 0; e < count; ++e) {
        if (entries[e].shared < 2)
            list.push_back(boundaryof(entries[e], static_cast<std::uint32_t>(e)));
        else if (!list.empty())  // sharing more, its third syllable is the key's before
            list.back().thirds |= thirdof(entries[e]) & (0u - (entries[e].shared == 2 ? 1u : 0u));
    }
    return list;
}

// The key before, while a file's lines are read: its syllables are known
// to be such, and the file is in order while no key sorts before it.
struct Reading {
    const char* previous = NOKEY;
    bool sorted = true;
};

// One line, ending in a newline: its entry when it counts.  The key ends
// at the first colon, the word at the next one or at the line's end (a CR
// before the newline left off); counted is set where it counts.  Gives
// where the reading stopped, at the newline or before it.
const char* readentry(const char* line, Entry*& entries, Reading& reading, bool& counted) {
    // What the key shares with the key before is syllables already, and
    // where they part says whether the two are in order.
    const std::size_t same = sharedbytes(line, reading.previous);
    const char* colon = keyend(line + same - same % 3);
    if (colon == line || *colon != ':') return colon;
    const auto* word = reinterpret_cast<const unsigned char*>(colon + 1);
    const unsigned char* wordend = ideographs(word);
    const char* stop = reinterpret_cast<const char*>(wordend);
    if (wordend == word || !(*wordend == '\n' || *wordend == ':' || (*wordend == '\r' && wordend[1] == '\n')))
        return stop;
    const auto parted = static_cast<unsigned char>(line[same]);
    reading.sorted = reading.sorted && parted >= static_cast<unsigned char>(reading.previous[same]);
    reading.previous = line;
    *entries++ = entryat(line, same / 3, static_cast<std::size_t>(colon - line) / 3);
    counted = true;
    return stop;
}

// The lines of a part of a file, the last one ending in a newline: their
// entries, in room for one per line from out on, whether their keys came
// in order, and whether a line that is no comment has a key before a
// colon.
struct Part {
    const char* from;
    const char* to;
    Entry* out;
    std::size_t room;  // one entry for each line
    std::size_t count;
    bool sorted;
    bool entry;
    std::vector<Boundary> boundaries;  // by the entries' places in the part
};

// Reads the lines of the part.  Most lines end right after their word's
// colon, where the newline is found without a search.
void readlines(Part& part) {
    Reading reading;
    bool entry = false;
    const char* const to = part.to;
    Entry* out = part.out;
    for (const char* p = part.from; p < to;) {
        const char* stop = p;
        if (p[0] != '#') stop = readentry(p, out, reading, entry);
        const char* nl = stop[0] == '\n'                    ? stop
                         : stop[0] == ':' && stop[1] == '\n' ? stop + 1
                                                             : static_cast<const char*>(std::memchr(stop, '\n', static_cast<std::size_t>(to - stop)));
        if (!entry && p[0] != '#' && nl - p > 1) entry = std::memchr(p + 1, ':', static_cast<std::size_t>(nl - p - 1));
        p = nl + 1;
    }
    part.count = static_cast<std::size_t>(out - part.out);
    part.sorted = reading.sorted;
    part.entry = entry;
    part.boundaries = boundariesof(part.out, part.count);
    // The room of the lines that gave no entry is filled with the part's
    // last entry again, so that the parts' entries follow each other where
    // they are, with none to move: a word repeated for a key is left out of
    // its list, and a copy is never where a range begins.
    if (part.count > 0) {
        Entry copy = part.out[part.count - 1];
        copy.shared = copy.length;
        std::fill(part.out + part.count, part.out + part.room, copy);
        part.count = part.room;
    }
}

// The processors this process may run on.
std::size_t processors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return static_cast<std::size_t>(CPU_COUNT(&set));
}

// The newlines from from up to to, sixteen bytes at a time where the
// processor compares them in one instruction, else eight: a count the load
// makes over every file before it reads one.
std::size_t countlines(const char* from, const char* to) {
    constexpr std::uint64_t SEVENS = 0x7F7F7F7F7F7F7F7Fu, NEWLINES = 0x0A0A0A0A0A0A0A0Au;
    std::size_t n = 0;
#if defined(__SSE2__)
    while (to - from >= 16) {
        // a count per byte of the block, at most 255 blocks before it is summed
        __m128i counts = _mm_setzero_si128();
        for (int k = 0; k < 255 && to - from >= 16; ++k, from += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')));
        }
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());  // of each half's eight bytes
        n += static_cast<std::size_t>(_mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    while (to - from >= 8) {
        // a count per byte of the word, at most 255 words before it is summed
        std::uint64_t counts = 0;
        for (int k = 0; k < 255 && to - from >= 8; ++k, from += 8) {
            std::uint64_t x;
            std::memcpy(&x, from, 8);
            x ^= NEWLINES;  // a newline's byte is 0
            // the high bit of each byte that is 0, exactly
            counts += ~(((x & SEVENS) + SEVENS) | x | SEVENS) >> 7;
        }
        // the bytes' counts summed in pairs, then the four sums of 16 bits
        const std::uint64_t pairs = (counts & 0x00FF00FF00FF00FFu) + (counts >> 8 & 0x00FF00FF00FF00FFu);
        n += static_cast<std::size_t>((pairs * 0x0001000100010001u) >> 48);
    }
    for (; from < to; ++from) n += *from == '\n';
    return n;
}

// The text from from up to to cut into parts at line starts, none shorter
// than PARTSIZE, where handing a part on would cost more than it saves.
// By the text's size alone, so that a text is read the same way on any
// machine.  Each part has room for its lines' entries from out on, which
// points into room for all of them.
constexpr std::size_t PARTSIZE = 1 << 18;
constexpr std::size_t MOSTPARTS = 64;
std::vector<Part> cutparts(const char* from, const char* to, Entries& entries) {
    const auto size = static_cast<std::size_t>(to - from);
    const std::size_t count = std::max<std::size_t>(1, std::min(size / PARTSIZE, MOSTPARTS));
    std::vector<Part> parts(count);
    std::vector<std::size_t> lines(count);
    const char* start = from;
    for (std::size_t k = 0; k < count; ++k) {
        const char* end = to;
        if (k + 1 < count) {
            const char* cut = from + size * (k + 1) / count;
            end = cut < start ? start : static_cast<const char*>(std::memchr(cut, '\n', static_cast<std::size_t>(to - cut))) + 1;
        }
        parts[k].from = start;
        parts[k].to = end;
        lines[k] = countlines(start, end);
        start = end;
    }
    std::size_t at = entries.size();
    for (std::size_t k = 0; k < count; ++k) at += lines[k];
    entries.reserve(at);
    at = entries.size();
    for (std::size_t k = 0; k < count; ++k) {
        parts[k].out = entries.data() + at;
        parts[k].room = lines[k];
        at += lines[k];
    }
    return parts;
}

// The last boundary of those kept so far.
Boundary& lastboundary(std::vector<Loading::Boundaries>& boundaries) {
    auto part = boundaries.end();
    do --part;
    while (part->list.size() <= part->from);
    return part->list.back();
}

// Makes the part's entries follow the file's, moved only where a part
// before gave none and left its room empty, and keeps its boundaries; the
// first entry's shape is taken against the file's key before it.  Gives
// whether the two are in order.
bool joinpart(Loading& loading, std::size_t first, Part& part) {
    if (part.count == 0) return true;
    Entries& entries = loading.entries;
    Entry* to = entries.end();
    if (to != part.out) std::memmove(to, part.out, part.count * sizeof(Entry));
    entries.count += part.count;
    const auto at = static_cast<std::uint32_t>(to - entries.data());
    bool inorder = true;
    std::size_t from = 0;
    if (to != entries.data() + first) {
        const char* previous = dictionary.text + to[-1].offset;
        const char* key = dictionary.text + to[0].offset;
        *to = entryat(key, sharedbytes(key, previous) / 3, to[0].length);
        inorder = !keybefore(key, previous);
        from = 1;  // the part's first entry was taken against no key before
        // Which is always a boundary: its signature goes to the boundary
        // that its entry now has, its own or one before.
        const std::uint32_t thirds = part.boundaries[0].thirds;
        if (to->shared < 2) {
            loading.boundaries.push_back({{boundaryof(*to, 0)}, 0, at});
            loading.boundaries.back().list[0].thirds |= thirds;
        } else {
            lastboundary(loading.boundaries).thirds |= thirds;
        }
    }
    loading.boundaries.push_back({std::move(part.boundaries), from, at});
    return inorder;
}

// The parts of a text, taken one at a time by whichever thread is free:
// a thread that the system starts late finds the parts read by the others
// rather than holding up the load.  Shared with the threads, which may
// outlive the load while they have not run.
struct Queue {
    std::atomic<std::size_t> next{0};  // the first part no thread has taken
    std::atomic<std::size_t> done{0};  // the parts read
    Part* parts = nullptr;
    std::size_t count = 0;
};
constexpr std::size_t MOSTHELPERS = 7;  // more only wait on each other's faults of fresh memory

// Reads parts from the queue until none is left.
void takeparts(Queue& queue) {
    for (std::size_t k; (k = queue.next.fetch_add(1, std::memory_order_relaxed)) < queue.count;) {
        readlines(queue.parts[k]);
        queue.done.fetch_add(1, std::memory_order_release);
    }
}

// Reads the lines from from up to to, the last one ending in a newline, as
// one file's into loading: in parts, here and on threads that help where
// there are processors for them, joined in order.  Gives whether a line
// that is no comment has a key before a colon.
bool readtext(const char* from, const char* to, Loading& loading) {
    const std::size_t first = loading.entries.size();
    std::vector<Part> parts = cutparts(from, to, loading.entries);
    const auto queue = std::make_shared<Queue>();
    queue->parts = parts.data();
    queue->count = parts.size();
    const std::size_t helpers = std::min({processors() - 1, parts.size() - 1, MOSTHELPERS});
    for (std::size_t k = 0; k < helpers; ++k) {
        try {
            std::thread([queue] { takeparts(*queue); }).detach();
        } catch (const std::system_error&) {
            break;  // the parts are read all the same, by fewer threads
        }
    }
    takeparts(*queue);
    // The last parts taken are being read: a short wait, in which sleeping
    // would cost more than it saves.
    while (queue->done.load(std::memory_order_acquire) < parts.size()) {
#if defined(__SSE2__)
        _mm_pause();
#endif
    }
    bool sorted = true, entry = false;
    for (Part& part : parts) {
        sorted = joinpart(loading, first, part) && part.sorted && sorted;
        entry = entry || part.entry;
    }
    loading.ends.push_back(loading.entries.size());
    loading.sorted.push_back(sorted);
    return entry;
}

constexpr std::size_t MOSTTEXT = UINT32_MAX - 2 - 2 * PADDING;  // a newline and the padding behind a file

[[noreturn]] void toolarge(const char* file) { fatal(1, "the dictionary \"%s\" is too large\n", file); }

[[noreturn]] void unreadable(const char* file, int error) {
    fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(error));
}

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

// Reads one file, mapped where it is the only one, and its entries into
// loading; fatal where the file cannot be read or has no line that is no
// comment with a key before a colon.
void readfile(const char* file, bool only, Loading& loading) {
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
    if (!readtext(dictionary.text + from, dictionary.text + to, loading))
        fatal(1, "the dictionary \"%s\" holds no entry\n", file);
}
// The syllables of the key at key, the first from of them known.
std::size_t keylength(const char* key, std::size_t from) {
    while (key[3 * from] != ':') ++from;
    return from;
}

// Each entry's shape again, where sorting has moved the entries.
void reshape(Entries& entries) {
    const char* previous = NOKEY;
    for (Entry& entry : entries) {
        const char* key = dictionary.text + entry.offset;
        const std::size_t shared = sharedbytes(key, previous) / 3;
        entry = entryat(key, shared, keylength(key, shared));
        previous = key;
    }
}

// Sorts the entries by key, the order within a key kept: a file out of
// order on its own, then the files merged, so that files in order (as the
// system dictionary is) cost no sort.  The boundaries found while the files
// were read no longer hold where the entries moved; then they are found
// again.
void sortentries(Loading& loading) {
    const char* text = dictionary.text;
    auto before = [text](const Entry& a, const Entry& b) { return keybefore(text + a.offset, text + b.offset); };
    const auto first = loading.entries.begin();
    std::size_t from = 0;
    bool moved = false;
    for (std::size_t i = 0; i < loading.ends.size(); ++i) {
        const std::size_t end = loading.ends[i];
        if (!loading.sorted[i]) std::stable_sort(first + from, first + end, before);
        if (from > 0) std::inplace_merge(first, first + from, first + end, before);
        moved = moved || !loading.sorted[i] || from > 0;
        from = end;
    }
    if (!moved) return;
    reshape(loading.entries);
    loading.boundaries.clear();
    loading.boundaries.push_back({boundariesof(loading.entries.data(), loading.entries.size()), 0, 0});
}
// Calls visit with each boundary of the sorted entries, in order, and the
// place of its entry.
template <typename Visit>
void eachboundary(const std::vector<Loading::Boundaries>& boundaries, Visit visit) {
    for (const Loading::Boundaries& part : boundaries)
        for (std::size_t b = part.from; b < part.list.size(); ++b) visit(part.list[b], part.at + part.list[b].at);
}

// The ranges of the first syllables, and of the first two, from the
// boundaries of the sorted entries, count of them: a range ends where the
// next one of its depth or less begins.  Two passes: the first gives the
// first syllables' ranges and the number of pairs of each, which sizes its
// hash table (the tables side by side, in the order of their syllables);
// the second puts each pair in its slot.
void buildranges(const std::vector<Loading::Boundaries>& boundaries, std::uint32_t count) {
    std::vector<std::uint32_t> pairsof(SYLLABLECOUNT);
    std::uint32_t first = 0;
    eachboundary(boundaries, [&](const Boundary& boundary, std::uint32_t e) {
        if (boundary.first != 0) {
            if (e > 0) firsts[first].hi = e;
            first = boundary.first - 1u;
            firsts[first].lo = e;
            roots[first].key = boundary.length == 1;
            roots[first].any = true;
        }
        pairsof[first] += boundary.second != 0;
    });
    if (count > 0) firsts[first].hi = count;
    std::size_t slots = 0;
    for (std::uint32_t syllable = 0; syllable < SYLLABLECOUNT; ++syllable) {
        if (pairsof[syllable] == 0) continue;
        const std::size_t size = std::bit_ceil(pairsof[syllable] + pairsof[syllable] / 2 + 1);
        roots[syllable].table = static_cast<std::uint32_t>(slots);
        roots[syllable].mask = static_cast<std::uint16_t>(size - 1);
        pairfirsts[syllable / 64] |= std::uint64_t{1} << syllable % 64;
        slots += size;
    }
    dictionary.pairs.assign(slots, Pair{});
    dictionary.pairends.assign(slots, 0);
    std::uint32_t* open = nullptr;  // the end of the pair whose range the next boundary ends
    eachboundary(boundaries, [&](const Boundary& boundary, std::uint32_t e) {
        if (open) *open = e;
        open = nullptr;
        if (boundary.first != 0) first = boundary.first - 1u;
        if (boundary.second != 0) {
            Pair& pair = pairslot(roots[first], boundary.second - 1u);
            pair = {boundary.second, boundary.length == 2, e, boundary.thirds};
            open = &dictionary.pairends[slotof(pair)];
        }
    });
    if (open) *open = count;
}

// Gives back what the index before held: its mapping, the roots and the
// lists made.
void unload() {
    if (dictionary.mapped) munmap(dictionary.mapped, dictionary.mappedsize);
    if (!dictionary.entries.empty()) {
        std::memset(roots, 0, sizeof roots);
        std::memset(firsts, 0, sizeof firsts);
        std::memset(pairfirsts, 0, sizeof pairfirsts);
    }
    dictionary = WordIndex{};
    forgetqueries();
}

}  // namespace

void wordsload(const char* const* files, int count) {
    unload();
    Loading loading;
    for (int i = 0; i < count; ++i) readfile(files[i], count == 1, loading);
    if (loading.entries.size() > MOSTENTRIES) fatal(1, "the dictionaries hold too many entries\n");
    sortentries(loading);
    dictionary.entries = std::move(loading.entries);
    buildranges(loading.boundaries, static_cast<std::uint32_t>(dictionary.entries.size()));
}
