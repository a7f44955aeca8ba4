// Hanja words from dictionary files: the load with its checks, an index of
// the keys in memory (a trie whose nodes' children lie side by side, sorted
// by syllable), the longest key that begins a run, and the text of its words.
#include "hanja/words.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ground/settings.h"
#include "ground/text.h"
#include "hanja/hanjacodes.h"
#include "hanja/jistable.h"

const char* const SystemDictionary = TARVIK_HANJA_DICTIONARY;

namespace {

// The entries that count, while the files are read: each the offset in the
// text of its line, its key's syllables up to a colon and its word right
// after it.  In the files' order, then each file's.
struct Shape {
    std::uint32_t shared;  // syllables in common with the key before
    std::uint32_t length;  // the key's syllables
};
struct Loading {
    std::vector<std::uint32_t> entries;
    std::vector<Shape> shapes;  // by entry, while the entries are in the files' order
    std::vector<std::size_t> ends;  // where each file's entries end
    std::vector<bool> sorted;       // by file: whether its keys came in order
};

// A node's label: its syllable, and in the bit above every syllable whether
// the node is a key, so that a walk learns it from the label it compared.
constexpr std::uint16_t KEYBIT = 0x8000;
constexpr std::uint16_t SYLLABLEBITS = 0x7FFF;
constexpr unsigned SYLLABLECOUNT = 11172;

// The index.  Node 0 is the root, the nodes of one depth follow those of
// the depth before, in the order of their keys; the children of node i are
// the nodes child[i] to child[i + 1] - 1, sorted by label.  The node of
// the r-th key (in the keys' order) has key r, and that key's words are
// words[keyword[r]] to words[keyword[r + 1] - 1], each an offset into text.
// The text is the files as they are: a word runs up to its first byte
// below 0x80, since an ideograph's UTF-8 has none.
struct WordIndex {
    std::vector<std::uint16_t> label;
    std::vector<std::int32_t> child;     // one more than the nodes
    std::vector<std::int32_t> key;       // by node: its key's number, -1 for none
    std::vector<std::uint32_t> keyword;  // one more than the keys
    std::vector<std::uint32_t> words;
    const char* text = nullptr;  // the mapped file or buffer
    std::vector<char> buffer;    // the files where they are read, not mapped
    void* mapped = nullptr;
    std::size_t mappedsize = 0;
};

WordIndex dictionary;
WordNode found = -1;  // the key's node that the last wordmatch() found

// By syllable: the root's child plus one, 0 for none.  The root has the
// most children, and every walk begins there.
std::int32_t rootchild[SYLLABLECOUNT];

// Word lists written a little while before, by node: a direct-mapped table,
// in zeroed memory so that a run without words never touches it.  The text
// depends on the settings that shape a Hanja's text, so a change of those
// (jnew and dump through an option line) forgets them all by a new
// generation (wordsprepare).
constexpr int CACHED = 16384;
constexpr int CACHEDTEXT = 56;
struct alignas(64) Cached {  // one cache line
    WordNode node;
    std::uint32_t generation;  // valid where the current one
    char words[CACHEDTEXT];
};
Cached cache[CACHED];
std::uint32_t generation = 1;

// The words' text: no word list of the system dictionary comes near it (the
// longest, in Shift-JIS with every Hanja a KS code, is under 800 bytes);
// words that would not fit are left out.
constexpr int WORDTEXTSIZE = 4096;
char wordtext[WORDTEXTSIZE];

// The KS code of each ideograph from U+4E00 to U+FAFF that has one, else 0,
// filled on first use: a word line asks for every Hanja of its words.
constexpr std::uint32_t KSFIRST = 0x4E00, KSLAST = 0xFAFF;
std::uint16_t kscodes[KSLAST - KSFIRST + 1];
bool kscodesmade = false;

void makekscodes() {
    for (const HanjaCode& h : HanjaCodes)
        if (h.codepoint >= KSFIRST && h.codepoint <= KSLAST) kscodes[h.codepoint - KSFIRST] = h.kscode;
    kscodesmade = true;
}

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

// The length of the word at word: up to its first byte below 0x80.
std::size_t wordlength(const char* word) {
    const char* p = word;
    while (static_cast<unsigned char>(*p) >= 0x80) ++p;
    return static_cast<std::size_t>(p - word);
}

// Writes the word at out as the word line shows it; gives the end, or
// nullptr when a character has no KS code or the text would pass last.
// Every KS Hanja is three bytes of UTF-8, and the word's bytes are known
// to be well-formed ideographs.
char* writeword(char* out, const char* word, const char* last) {
    if (Settings.utf8) {
        const std::size_t n = wordlength(word);
        if (out + n > last) return nullptr;
        std::memcpy(out, word, n);
        return out + n;
    }
    if (!kscodesmade) makekscodes();
    for (const auto* p = reinterpret_cast<const unsigned char*>(word); *p >= 0x80; p += 3) {
        if ((p[0] & 0xF0) != 0xE0) return nullptr;
        const std::uint32_t c = (p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        const std::uint16_t code = c >= KSFIRST && c <= KSLAST ? kscodes[c - KSFIRST] : 0;
        if (code == 0 || out + 9 > last) return nullptr;  // the longest text of a Hanja: "<ks:xxxx>"
        out = hanjatext(out, code);
    }
    return out;
}

// The number of the syllable whose three bytes of UTF-8 are at p.
std::uint16_t syllableat(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(((u[0] & 0x0F) << 12 | (u[1] & 0x3F) << 6 | (u[2] & 0x3F)) - 0xAC00);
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
const char* readentry(const char* line, Loading& loading, Reading& reading, bool& counted) {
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
    loading.shapes.push_back({static_cast<std::uint32_t>(same / 3), static_cast<std::uint32_t>((colon - line) / 3)});
    reading.previous = line;
    loading.entries.push_back(static_cast<std::uint32_t>(line - dictionary.text));
    counted = true;
    return stop;
}

// Reads the lines from from up to to, the last one ending in a newline,
// into loading; gives whether a line that is no comment has a key before a
// colon.  Most lines end right after their word's colon, where the newline
// is found without a search.
bool readlines(const char* from, const char* to, Loading& loading) {
    Reading reading;
    bool entry = false;
    for (const char* p = from; p < to;) {
        const char* stop = p;
        if (p[0] != '#') stop = readentry(p, loading, reading, entry);
        const char* nl = stop[0] == '\n'                    ? stop
                         : stop[0] == ':' && stop[1] == '\n' ? stop + 1
                                                             : static_cast<const char*>(std::memchr(stop, '\n', static_cast<std::size_t>(to - stop)));
        if (!entry && p[0] != '#' && nl - p > 1) entry = std::memchr(p + 1, ':', static_cast<std::size_t>(nl - p - 1));
        p = nl + 1;
    }
    loading.ends.push_back(loading.entries.size());
    loading.sorted.push_back(reading.sorted);
    return entry;
}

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
    const bool mapped = only && S_ISREG(status.st_mode) && mapfile(fd, size);
    const std::size_t from = mapped ? 0 : readwhole(file, fd, size);
    close(fd);
    const std::size_t to = mapped ? size : dictionary.buffer.size() - PADDING;
    // The system dictionary's lines are twenty bytes and more.
    loading.entries.reserve(loading.entries.size() + (to - from) / 20);
    loading.shapes.reserve(loading.entries.capacity());
    if (!readlines(dictionary.text + from, dictionary.text + to, loading))
        fatal(1, "the dictionary \"%s\" holds no entry\n", file);
}
// The syllables that the key at a shares with the key at b from their
// beginning, each key ending in a colon.
std::uint32_t sharedsyllables(const char* a, const char* b) {
    return static_cast<std::uint32_t>(sharedbytes(a, b) / 3);
}

// The syllables of the key at key, the first from of them known.
std::uint32_t keylength(const char* key, std::uint32_t from) {
    while (key[3 * from] != ':') ++from;
    return from;
}

// Each entry's shape again, where sorting has moved the entries.
void reshape(Loading& loading) {
    const char* previous = NOKEY;
    for (std::size_t e = 0; e < loading.entries.size(); ++e) {
        const char* key = dictionary.text + loading.entries[e];
        const std::uint32_t shared = sharedsyllables(key, previous);
        loading.shapes[e] = {shared, keylength(key, shared)};
        previous = key;
    }
}

// Sorts the entries by key, the order within a key kept: a file out of
// order on its own, then the files merged, so that files in order (as the
// system dictionary is) cost no sort.
void sortentries(Loading& loading) {
    const char* text = dictionary.text;
    auto before = [text](std::uint32_t a, std::uint32_t b) { return keybefore(text + a, text + b); };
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
    if (moved) reshape(loading);
}

// Whether the words at a and b are the same, each ending at its first byte
// below 0x80.
bool sameword(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    while (*x == *y && *x >= 0x80) ++x, ++y;
    return *x < 0x80 && *y < 0x80;
}

// The words of the entries from..to-1, which share one key of depth
// syllables, into the index: each word once, in their order.  A long list
// is checked for repeats by a table, where a word against every earlier
// one would cost the square of its length.
void addwords(const std::vector<std::uint32_t>& entries, std::size_t from, std::size_t to, std::uint32_t depth) {
    const std::uint32_t skip = 3 * depth + 1;  // the key and its colon
    if (to - from == 1) {
        dictionary.words.push_back(entries[from] + skip);
        return;
    }
    const char* text = dictionary.text;
    auto wordof = [&](std::size_t e) { return text + entries[e] + skip; };
    constexpr std::size_t SHORTLIST = 16;
    if (to - from <= SHORTLIST) {
        for (std::size_t e = from; e < to; ++e) {
            bool earlier = false;
            for (std::size_t k = from; k < e && !earlier; ++k) earlier = sameword(wordof(k), wordof(e));
            if (!earlier) dictionary.words.push_back(entries[e] + skip);
        }
        return;
    }
    // A longer list keeps its words in a table by their hash, probed in turn.
    std::size_t size = 2 * SHORTLIST;
    while (size < 2 * (to - from)) size *= 2;
    std::vector<std::uint32_t> table(size, 0);  // an entry's number past from, plus one
    for (std::size_t e = from; e < to; ++e) {
        std::uint32_t hash = 2166136261u;
        for (const auto* c = reinterpret_cast<const unsigned char*>(wordof(e)); *c >= 0x80; ++c)
            hash = (hash ^ *c) * 16777619u;
        std::size_t at = hash & (size - 1);
        while (table[at] != 0 && !sameword(wordof(from + table[at] - 1), wordof(e))) at = (at + 1) & (size - 1);
        if (table[at] != 0) continue;
        table[at] = static_cast<std::uint32_t>(e - from + 1);
        dictionary.words.push_back(entries[e] + skip);
    }
}

// By depth, the number of the first node of that depth: a node for each
// syllable of a key past what it shares with the key before.
std::vector<std::int32_t> depthstarts(const std::vector<Shape>& shapes) {
    std::vector<std::int32_t> count(2, 0);
    for (const Shape& shape : shapes) {
        if (count.size() <= shape.length + 1) count.resize(shape.length + 2, 0);
        for (std::uint32_t depth = shape.shared + 1; depth <= shape.length; ++depth) ++count[depth + 1];
    }
    count[1] = 1;  // the root
    for (std::size_t depth = 1; depth < count.size(); ++depth) count[depth] += count[depth - 1];
    return count;
}

// Builds the trie from the sorted entries in one pass over them, a key at
// a time: its nodes past what it shares with the key before are the next
// ones of their depths, so that the children of a node lie side by side.
void buildtrie(const Loading& loading) {
    WordIndex& d = dictionary;
    const char* text = d.text;
    const std::vector<std::uint32_t>& entries = loading.entries;
    std::vector<std::int32_t> next = depthstarts(loading.shapes);
    const auto nodes = static_cast<std::size_t>(next.back());
    d.label.assign(nodes, 0);
    d.child.assign(nodes + 1, 0);  // first the number of children, after the node
    d.key.assign(nodes, -1);
    d.words.reserve(entries.size());
    d.keyword.reserve(entries.size() + 1);
    std::vector<std::int32_t> path(next.size(), 0);  // by depth: the nodes of the key, the root first
    for (std::size_t e = 0; e < entries.size();) {
        const char* key = text + entries[e];
        const std::uint32_t length = loading.shapes[e].length;
        for (std::uint32_t depth = loading.shapes[e].shared + 1; depth <= length; ++depth) {
            const std::int32_t node = next[depth]++;
            d.label[static_cast<std::size_t>(node)] = syllableat(key + 3 * (depth - 1));
            ++d.child[static_cast<std::size_t>(path[depth - 1]) + 1];
            path[depth] = node;
        }
        // the entries of the same key: all of it shared, and no more
        std::size_t to = e + 1;
        while (to < entries.size() && loading.shapes[to].shared == length && loading.shapes[to].length == length) ++to;
        const auto node = static_cast<std::size_t>(path[length]);
        d.key[node] = static_cast<std::int32_t>(d.keyword.size());
        d.label[node] |= KEYBIT;
        d.keyword.push_back(static_cast<std::uint32_t>(d.words.size()));
        addwords(entries, e, to, length);
        e = to;
    }
    d.keyword.push_back(static_cast<std::uint32_t>(d.words.size()));
    d.child[0] = 1;
    for (std::size_t node = 0; node < nodes; ++node) d.child[node + 1] += d.child[node];
    for (std::int32_t c = d.child[0]; c < d.child[1]; ++c)
        rootchild[d.label[static_cast<std::size_t>(c)] & SYLLABLEBITS] = c + 1;
}

// Gives back what the index before held: its mapping, and the root's
// children.
void unload() {
    if (dictionary.mapped) munmap(dictionary.mapped, dictionary.mappedsize);
    if (!dictionary.label.empty()) std::memset(rootchild, 0, sizeof rootchild);
    dictionary = WordIndex{};
    found = -1;
    ++generation;
}

}  // namespace

void wordsload(const char* const* files, int count) {
    unload();
    Loading loading;
    for (int i = 0; i < count; ++i) readfile(files[i], count == 1, loading);
    sortentries(loading);
    buildtrie(loading);
}

void wordsprepare() { ++generation; }

WordNode wordstep(WordNode node, unsigned syllable) {
    if (node <= 0) return node < 0 || syllable >= SYLLABLECOUNT ? -1 : rootchild[syllable] - 1;
    const std::uint16_t* labels = dictionary.label.data();
    const std::uint16_t* at = labels + dictionary.child[static_cast<std::size_t>(node)];
    auto length = static_cast<std::size_t>(dictionary.child[static_cast<std::size_t>(node) + 1] - (at - labels));
    if (length == 0) return -1;
    // A search without branches on the labels: the second syllable's one
    // is among hundreds of children, where mispredicted branches would cost
    // more than the comparisons.
    while (length > 1) {
        const std::size_t half = length / 2;
        at = (at[half] & SYLLABLEBITS) < syllable ? at + half : at;
        length -= half;
    }
    // at is the last label below the syllable or the first; the syllable's
    // own, if any, is at or after it
    if ((*at & SYLLABLEBITS) < syllable) ++at;
    const std::int32_t end = dictionary.child[static_cast<std::size_t>(node) + 1];
    return at - labels < end && (*at & SYLLABLEBITS) == syllable ? static_cast<WordNode>(at - labels) : -1;
}

bool wordiskey(WordNode node) {
    return node > 0 && (dictionary.label[static_cast<std::size_t>(node)] & KEYBIT);
}

int wordmatch(const std::uint16_t* syllables, int count) {
    int longest = 0;
    found = -1;
    WordNode node = WORDROOT;
    for (int k = 0; k < count && node >= 0; ++k) {
        node = wordstep(node, syllables[k]);
        if (k >= 1 && wordiskey(node)) longest = k + 1, found = node;
    }
    return longest;
}

const char* wordlist() { return wordsof(found); }

const char* wordsof(WordNode found) {
    if (!wordiskey(found)) return "";
    Cached& cached = cache[static_cast<std::size_t>(found) % CACHED];
    if (cached.node == found && cached.generation == generation) return cached.words;
    char* out = wordtext;
    const char* const last = wordtext + WORDTEXTSIZE - 1;
    const auto key = static_cast<std::size_t>(dictionary.key[static_cast<std::size_t>(found)]);
    for (std::uint32_t w = dictionary.keyword[key]; w < dictionary.keyword[key + 1]; ++w) {
        char* start = out == wordtext ? out : out + 1;
        char* end = writeword(start, dictionary.text + dictionary.words[w], last);
        if (!end) continue;
        if (start != out) *out = ' ';
        out = end;
    }
    *out = '\0';
    const std::size_t n = static_cast<std::size_t>(out - wordtext);
    if (n < CACHEDTEXT) {
        std::memcpy(cached.words, wordtext, n + 1);
        cached.node = found;
        cached.generation = generation;
    }
    return wordtext;
}
