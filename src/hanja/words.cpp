// Hanja words from dictionary files: the load with its checks, an index of
// the keys in memory (a trie whose nodes' children lie side by side, sorted
// by syllable), the longest key that begins a run, and the text of its words.
#include "hanja/words.h"

#include <fcntl.h>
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

// The entries that count, while the files are read: each the offset in
// WordIndex::text of its key, whose syllables run up to a colon, the word
// (NUL-terminated) right after it.  In the files' order, then each file's.
struct Loading {
    std::vector<std::uint32_t> entries;
    std::vector<std::size_t> ends;  // where each file's entries end
    std::vector<bool> sorted;       // by file: whether its keys came in order
};

// The index.  Node 0 is the root, the nodes of one depth follow those of
// the depth before, in the order of their keys; the children of node i are
// the nodes child[i] to child[i + 1] - 1, sorted by label.  The node of
// the r-th key (in the keys' order) has key r, and that key's words are
// words[keyword[r]] to words[keyword[r + 1] - 1], each an offset into text.
struct WordIndex {
    std::vector<std::uint16_t> label;    // the syllable that leads to the node
    std::vector<std::int32_t> child;     // one more than the nodes
    std::vector<std::int32_t> key;       // by node: its key's number, -1 for none
    std::vector<std::uint32_t> keyword;  // one more than the keys
    std::vector<std::uint32_t> words;
    std::vector<char> text;  // the files as read, the words NUL-terminated in place
    std::vector<std::int32_t> rootchild;  // by syllable: the root's child, -1 for none
};

// Word lists written a little while before, by node: a direct-mapped table.
// The text depends on the settings that shape a Hanja's text, so a change
// of those (jnew and dump through an option line) forgets them all
// (wordsprepare).
constexpr int CACHED = 4096;
constexpr int CACHEDTEXT = 256;
struct Cached {
    WordNode node = -1;  // -1: unused
    char words[CACHEDTEXT];
};
std::vector<Cached> cache;

WordIndex dictionary;
WordNode found = -1;  // the key's node that the last wordmatch() found

// The words' text: no word list of the system dictionary comes near it (the
// longest, in Shift-JIS with every Hanja a KS code, is under 800 bytes);
// words that would not fit are left out.
constexpr int WORDTEXTSIZE = 4096;
char wordtext[WORDTEXTSIZE];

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

std::uint16_t kscodeof(std::uint32_t codepoint) {
    int low = 0, high = KSHANJA;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (HanjaCodes[mid].codepoint < codepoint)
            low = mid + 1;
        else
            high = mid;
    }
    return low < KSHANJA && HanjaCodes[low].codepoint == codepoint ? HanjaCodes[low].kscode : 0;
}

// Writes the word at out as the word line shows it; gives the end, or
// nullptr when a character has no KS code or the text would pass last.
char* writeword(char* out, const char* word, const char* last) {
    if (Settings.utf8) {
        const std::size_t n = std::strlen(word);
        if (out + n > last) return nullptr;
        std::memcpy(out, word, n);
        return out + n;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(word);
    while (*p) {
        int n;
        const std::uint16_t code = kscodeof(decode(p, n));
        if (code == 0 || out + 9 > last) return nullptr;  // the longest text of a Hanja: "<ks:xxxx>"
        out = hanjatext(out, code);
        p += n;
    }
    return out;
}

// The number of the syllable whose three bytes of UTF-8 are at p.
std::uint16_t syllableat(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(((u[0] & 0x0F) << 12 | (u[1] & 0x3F) << 6 | (u[2] & 0x3F)) - 0xAC00);
}

// Where the modern Hangul syllables from p on end, p's text ending in a
// NUL.  Three bytes of UTF-8 each, EA B0 80 to ED 9E A3: bytes of that
// order with their last two continuation bytes, compared whole.
char* keyend(char* p) {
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

// Where the CJK ideographs from text on end, text ending in a NUL.  Most
// are three bytes of UTF-8, taken without the full decoding: any such
// bytes that are no ideograph are outside the ranges all the same.
unsigned char* ideographs(unsigned char* text) {
    unsigned char* p = text;
    for (;;) {
        if ((p[0] & 0xF0) == 0xE0 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            if (!isideograph((p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F))) return p;
            p += 3;
            continue;
        }
        if (p[0] < 0x80) return p;  // the colon or the line's end, most often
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

// One line, NUL-terminated in place of its newline at end: its entry when
// it counts, its word then NUL-terminated in place.  The key ends at the
// first colon, the word at the next one or at the line's end (a CR before
// the newline left off).
void readentry(char* line, char* end, Loading& loading, Reading& reading) {
    // What the key shares with the key before is syllables already, and
    // where they part says whether the two are in order.
    const std::size_t same = sharedbytes(line, reading.previous);
    char* colon = keyend(line + same - same % 3);
    if (colon == line || *colon != ':') return;
    auto* word = reinterpret_cast<unsigned char*>(colon + 1);
    unsigned char* wordend = ideographs(word);
    const auto* last = reinterpret_cast<unsigned char*>(end);
    if (wordend == word || !(wordend == last || *wordend == ':' || (*wordend == '\r' && wordend + 1 == last))) return;
    *wordend = '\0';
    const auto parted = static_cast<unsigned char>(line[same]);
    reading.sorted = reading.sorted && parted >= static_cast<unsigned char>(reading.previous[same]);
    reading.previous = line;
    loading.entries.push_back(static_cast<std::uint32_t>(line - dictionary.text.data()));
}

// Reads the lines from from up to to, the last one ending in a newline,
// into loading; gives whether a line that is no comment has a key before a
// colon.
bool readlines(char* from, char* to, Loading& loading) {
    Reading reading;
    bool entry = false;
    for (char* p = from; p < to;) {
        char* nl = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(to - p)));
        *nl = '\0';
        const std::size_t length = static_cast<std::size_t>(nl - p);
        if (p[0] != '#') {
            entry = entry || (length > 1 && std::memchr(p + 1, ':', length - 1));
            readentry(p, nl, loading, reading);
        }
        p = nl + 1;
    }
    loading.ends.push_back(loading.entries.size());
    loading.sorted.push_back(reading.sorted);
    return entry;
}

// Reads one file whole onto the end of the text and its entries into
// loading; fatal where the file cannot be read or has no line that is no
// comment with a key before a colon.
void readfile(const char* file, Loading& loading) {
    struct stat status;
    if (stat(file, &status) != 0) fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) fatal(1, "cannot read the dictionary \"%s\": it is a directory\n", file);
    const int fd = open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0) fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(errno));
    std::vector<char>& text = dictionary.text;
    const std::size_t from = text.size();
    std::size_t have = from;
    // Room for the file as large as it says it is, the read that finds its
    // end and a newline after its last line; more only where it gives more
    // (a pipe).
    text.resize(from + static_cast<std::size_t>(status.st_size) + 2 + PADDING);
    for (;;) {
        if (text.size() - have <= 1 + PADDING) text.resize(text.size() * 2);
        const ssize_t n = read(fd, text.data() + have, text.size() - 1 - PADDING - have);
        if (n == 0) break;
        if (n > 0) {
            have += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            const int error = errno;
            close(fd);
            fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(error));
        }
    }
    close(fd);
    if (have > from && text[have - 1] != '\n') text[have++] = '\n';  // the last line, without its newline
    text.resize(have);
    text.resize(have + PADDING);  // NULs
    if (!readlines(text.data() + from, text.data() + have, loading))
        fatal(1, "the dictionary \"%s\" holds no entry\n", file);
}

// Sorts the entries by key, the order within a key kept: a file out of
// order on its own, then the files merged, so that files in order (as the
// system dictionary is) cost no sort.
void sortentries(Loading& loading) {
    const char* text = dictionary.text.data();
    auto before = [text](std::uint32_t a, std::uint32_t b) { return keybefore(text + a, text + b); };
    const auto first = loading.entries.begin();
    std::size_t from = 0;
    for (std::size_t i = 0; i < loading.ends.size(); ++i) {
        const std::size_t end = loading.ends[i];
        if (!loading.sorted[i]) std::stable_sort(first + from, first + end, before);
        if (from > 0) std::inplace_merge(first, first + from, first + end, before);
        from = end;
    }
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
    const char* text = dictionary.text.data();
    auto wordof = [&](std::size_t e) { return text + entries[e] + skip; };
    constexpr std::size_t SHORTLIST = 16;
    if (to - from <= SHORTLIST) {
        for (std::size_t e = from; e < to; ++e) {
            bool earlier = false;
            for (std::size_t k = from; k < e && !earlier; ++k) earlier = std::strcmp(wordof(k), wordof(e)) == 0;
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
        for (const char* c = wordof(e); *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
        std::size_t at = hash & (size - 1);
        while (table[at] != 0 && std::strcmp(wordof(from + table[at] - 1), wordof(e)) != 0) at = (at + 1) & (size - 1);
        if (table[at] != 0) continue;
        table[at] = static_cast<std::uint32_t>(e - from + 1);
        dictionary.words.push_back(entries[e] + skip);
    }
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

// By depth, the number of the first node of that depth: a node for each
// syllable of a key past what it shares with the key before.
std::vector<std::int32_t> depthstarts(const std::vector<std::uint32_t>& entries) {
    const char* text = dictionary.text.data();
    std::vector<std::int32_t> count(2, 0);
    const char* previous = NOKEY;
    for (std::uint32_t entry : entries) {
        const char* key = text + entry;
        const std::uint32_t shared = sharedsyllables(key, previous);
        const std::uint32_t length = keylength(key, shared);
        if (count.size() <= length + 1) count.resize(length + 2, 0);
        for (std::uint32_t depth = shared + 1; depth <= length; ++depth) ++count[depth + 1];
        previous = key;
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
    const char* text = d.text.data();
    const std::vector<std::uint32_t>& entries = loading.entries;
    std::vector<std::int32_t> next = depthstarts(entries);
    const auto nodes = static_cast<std::size_t>(next.back());
    d.label.assign(nodes, 0);
    d.child.assign(nodes + 1, 0);  // first the number of children, after the node
    d.key.assign(nodes, -1);
    d.words.reserve(entries.size());
    std::vector<std::int32_t> path(next.size(), 0);  // by depth: the nodes of the key, the root first
    const char* previous = NOKEY;
    for (std::size_t e = 0; e < entries.size();) {
        const char* key = text + entries[e];
        const std::uint32_t shared = sharedsyllables(key, previous);
        const std::uint32_t length = keylength(key, shared);
        for (std::uint32_t depth = shared + 1; depth <= length; ++depth) {
            const std::int32_t node = next[depth]++;
            d.label[static_cast<std::size_t>(node)] = syllableat(key + 3 * (depth - 1));
            ++d.child[static_cast<std::size_t>(path[depth - 1]) + 1];
            path[depth] = node;
        }
        std::size_t to = e + 1;
        while (to < entries.size() && std::memcmp(text + entries[to], key, 3 * length + 1) == 0) ++to;
        d.key[static_cast<std::size_t>(path[length])] = static_cast<std::int32_t>(d.keyword.size());
        d.keyword.push_back(static_cast<std::uint32_t>(d.words.size()));
        addwords(entries, e, to, length);
        previous = key;
        e = to;
    }
    d.keyword.push_back(static_cast<std::uint32_t>(d.words.size()));
    d.child[0] = 1;
    for (std::size_t node = 0; node < nodes; ++node) d.child[node + 1] += d.child[node];
    // Every walk begins at the root, the node with the most children.
    d.rootchild.assign(11172, -1);
    for (std::int32_t c = d.child[0]; c < d.child[1]; ++c) d.rootchild[d.label[static_cast<std::size_t>(c)]] = c;
}

}  // namespace

void wordsload(const char* const* files, int count) {
    dictionary = WordIndex{};
    found = -1;
    Loading loading;
    for (int i = 0; i < count; ++i) readfile(files[i], loading);
    sortentries(loading);
    buildtrie(loading);
    cache.assign(CACHED, Cached{});
}

void wordsprepare() {
    for (Cached& entry : cache) entry.node = -1;
}

WordNode wordstep(WordNode node, unsigned syllable) {
    if (node <= 0) return node < 0 || syllable >= dictionary.rootchild.size() ? -1 : dictionary.rootchild[syllable];
    const std::uint16_t* from = dictionary.label.data() + dictionary.child[static_cast<std::size_t>(node)];
    const std::uint16_t* to = dictionary.label.data() + dictionary.child[static_cast<std::size_t>(node) + 1];
    const std::uint16_t* at = std::lower_bound(from, to, syllable);
    return at != to && *at == syllable ? static_cast<WordNode>(at - dictionary.label.data()) : -1;
}

bool wordiskey(WordNode node) {
    return node >= 0 && dictionary.key[static_cast<std::size_t>(node)] >= 0;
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

const char* wordlist() {
    if (found < 0) return "";
    Cached& cached = cache[static_cast<std::size_t>(found) % CACHED];
    if (cached.node == found) return cached.words;
    char* out = wordtext;
    const char* const last = wordtext + WORDTEXTSIZE - 1;
    const auto key = static_cast<std::size_t>(dictionary.key[static_cast<std::size_t>(found)]);
    for (std::uint32_t w = dictionary.keyword[key]; w < dictionary.keyword[key + 1]; ++w) {
        char* start = out == wordtext ? out : out + 1;
        char* end = writeword(start, dictionary.text.data() + dictionary.words[w], last);
        if (!end) continue;
        if (start != out) *out = ' ';
        out = end;
    }
    *out = '\0';
    const std::size_t n = static_cast<std::size_t>(out - wordtext);
    if (n < CACHEDTEXT) {
        std::memcpy(cached.words, wordtext, n + 1);
        cached.node = found;
    }
    return wordtext;
}
