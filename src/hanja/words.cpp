// Hanja words from dictionary files: the load with its checks, an index of
// the keys in memory (a trie whose nodes' children lie side by side, sorted
// by syllable), the longest key that begins a run, and the text of its words.
#include "hanja/words.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ground/settings.h"
#include "ground/text.h"
#include "hanja/hanjacodes.h"
#include "hanja/jistable.h"

const char* const SystemDictionary = TARVIK_HANJA_DICTIONARY;

namespace {

// One entry that counts, while the files are read: its key's syllables in
// Loading::syllables, its word (NUL-terminated) in WordIndex::text.
struct Entry {
    std::uint32_t key;
    std::uint32_t word;
    std::uint32_t length;  // syllables of the key
};

struct Loading {
    std::vector<std::uint16_t> syllables;
    std::vector<Entry> entries;  // in the files' order, then each file's
};

// The index.  Node 0 is the root; the children of node i are the nodes
// child[i] to child[i + 1] - 1, sorted by label, and the words of the key
// that ends at node i are words[word[i]] to words[word[i + 1] - 1], each an
// offset into text.
struct WordIndex {
    std::vector<std::uint16_t> label;  // the syllable that leads to the node
    std::vector<std::int32_t> child;   // one more than the nodes
    std::vector<std::uint32_t> word;   // one more than the nodes
    std::vector<std::uint32_t> words;
    std::string text;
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

bool ishangulsyllable(std::uint32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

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

// The modern Hangul syllables from from on, before to, into syllables;
// gives where they end.  Three bytes of UTF-8 each: within U+AC00 to
// U+D7A3 such bytes are never ill-formed.
const unsigned char* keysyllables(const unsigned char* from, const unsigned char* to,
                                  std::vector<std::uint16_t>& syllables) {
    const unsigned char* p = from;
    while (to - p >= 3 && (p[0] & 0xF0) == 0xE0 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
        const std::uint32_t c = (p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        if (!ishangulsyllable(c)) break;
        syllables.push_back(static_cast<std::uint16_t>(c - 0xAC00));
        p += 3;
    }
    return p;
}

// Where the CJK ideographs from text on end, text ending in a NUL.  Most
// are three bytes of UTF-8, taken without the full decoding: any such
// bytes that are no ideograph are outside the ranges all the same.
const unsigned char* ideographs(const unsigned char* text) {
    const unsigned char* p = text;
    for (;;) {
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

// One line of a file from line up to end, NUL-terminated in place of its
// newline: its entry into loading when it counts.  The key ends at the
// first colon, the word at the next one or at the line's end (a CR before
// the newline left off).
void readentry(const unsigned char* line, const unsigned char* end, Loading& loading) {
    if (line[0] == '#') return;
    const std::size_t key = loading.syllables.size();
    const unsigned char* colon = keysyllables(line, end, loading.syllables);
    const unsigned char* word = colon + 1;
    const unsigned char* wordend = colon < end && *colon == ':' ? ideographs(word) : word;
    const bool whole = wordend == end || *wordend == ':' || (*wordend == '\r' && wordend + 1 == end);
    if (colon == line || wordend == word || !whole) {
        loading.syllables.resize(key);
        return;
    }
    const std::size_t at = dictionary.text.size();
    dictionary.text.append(reinterpret_cast<const char*>(word), static_cast<std::size_t>(wordend - word));
    dictionary.text.push_back('\0');
    loading.entries.push_back({static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(at),
                               static_cast<std::uint32_t>(loading.syllables.size() - key)});
}

// Reads the lines of f into loading, a block at a time (the block grows for
// a line longer than it); gives whether a line that is no comment has a key
// before a colon, and false in error when reading fails.
bool readlines(std::FILE* f, Loading& loading, bool& error) {
    std::vector<char> block(1 << 18);
    std::size_t have = 0;
    bool entry = false, end = false;
    while (!end) {
        if (have + 1 == block.size()) block.resize(block.size() * 2);
        const std::size_t n = std::fread(block.data() + have, 1, block.size() - 1 - have, f);
        end = n == 0;
        have += n;
        char* p = block.data();
        char* limit = p + have;
        if (end && have > 0) *limit++ = '\n';  // the last line, without its newline
        for (char* nl; (nl = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(limit - p))));
             p = nl + 1) {
            *nl = '\0';
            const std::size_t length = static_cast<std::size_t>(nl - p);
            entry = entry || (p[0] != '#' && length > 1 && std::memchr(p + 1, ':', length - 1));
            readentry(reinterpret_cast<unsigned char*>(p), reinterpret_cast<unsigned char*>(nl), loading);
        }
        have = static_cast<std::size_t>(limit - p);
        std::memmove(block.data(), p, have);
    }
    error = std::ferror(f) != 0;
    return entry;
}

// Reads one file's entries into loading; fatal where the file cannot be
// read or has no line that is no comment with a key before a colon.
void readfile(const char* file, Loading& loading) {
    struct stat status;
    if (stat(file, &status) != 0) fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) fatal(1, "cannot read the dictionary \"%s\": it is a directory\n", file);
    std::FILE* f = std::fopen(file, "r");
    if (!f) fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(errno));
    // Room for what a file of that size can hold, so that nothing is copied
    // as it grows; memory reserved and never written costs nothing.
    const auto size = static_cast<std::size_t>(status.st_size);
    dictionary.text.reserve(dictionary.text.size() + size);
    loading.entries.reserve(loading.entries.size() + size / 8);
    loading.syllables.reserve(loading.syllables.size() + size / 3);
    bool failed;
    const bool entry = readlines(f, loading, failed);
    const int error = errno;
    std::fclose(f);
    if (failed) fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(error));
    if (!entry) fatal(1, "the dictionary \"%s\" holds no entry\n", file);
}

// Sorts the entries by key, the order within a key kept: each file's
// entries on their own, then the files merged, so that a sorted file (as
// the system dictionary is) costs one pass.
void sortentries(Loading& loading, const std::vector<std::size_t>& ends) {
    const std::uint16_t* s = loading.syllables.data();
    auto before = [s](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(s + a.key, s + a.key + a.length, s + b.key, s + b.key + b.length);
    };
    const auto first = loading.entries.begin();
    std::size_t from = 0;
    for (std::size_t end : ends) {
        if (!std::is_sorted(first + from, first + end, before)) std::stable_sort(first + from, first + end, before);
        if (from > 0) std::inplace_merge(first, first + from, first + end, before);
        from = end;
    }
}

// The words of the entries from..to-1, which share one key, into the
// index: each word once, in their order.  A long list is checked for
// repeats sorted, where a word against every earlier one would cost the
// square of its length.
void addwords(const Loading& loading, std::size_t from, std::size_t to) {
    const char* text = dictionary.text.data();
    auto wordof = [&](std::size_t e) { return text + loading.entries[e].word; };
    constexpr std::size_t SHORTLIST = 16;
    if (to - from <= SHORTLIST) {
        for (std::size_t e = from; e < to; ++e) {
            bool earlier = false;
            for (std::size_t k = from; k < e && !earlier; ++k) earlier = std::strcmp(wordof(k), wordof(e)) == 0;
            if (!earlier) dictionary.words.push_back(loading.entries[e].word);
        }
        return;
    }
    std::vector<std::size_t> order(to - from);
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = from + k;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return std::strcmp(wordof(a), wordof(b)) < 0; });
    std::vector<bool> repeated(to - from);
    for (std::size_t k = 1; k < order.size(); ++k)
        repeated[order[k] - from] = std::strcmp(wordof(order[k - 1]), wordof(order[k])) == 0;
    for (std::size_t e = from; e < to; ++e)
        if (!repeated[e - from]) dictionary.words.push_back(loading.entries[e].word);
}

// Builds the trie from the sorted entries, breadth first: the nodes of one
// depth in a row, each node's children made when the node is reached, so
// that they lie side by side.  first and last: the entries below each node.
void buildtrie(const Loading& loading) {
    WordIndex& d = dictionary;
    const std::uint16_t* s = loading.syllables.data();
    const std::vector<Entry>& entries = loading.entries;
    // No more nodes than syllables of keys, and reserved memory that is
    // never written costs none.
    const std::size_t most = loading.syllables.size() + 2;
    std::vector<std::uint32_t> first, last;
    for (auto* v : {&first, &last, &d.word}) v->reserve(most);
    d.label.reserve(most);
    d.child.reserve(most);
    d.words.reserve(entries.size());
    d.label.push_back(0);
    first.push_back(0);
    last.push_back(static_cast<std::uint32_t>(entries.size()));
    std::uint32_t depth = 0;
    std::size_t depthend = 1;  // the first node one deeper
    for (std::size_t node = 0; node < d.label.size(); ++node) {
        if (node == depthend) ++depth, depthend = d.label.size();
        d.word.push_back(static_cast<std::uint32_t>(d.words.size()));
        std::size_t e = first[node];
        const std::size_t end = last[node];
        // the key of the node itself sorts before every longer one
        while (e < end && entries[e].length == depth) ++e;
        addwords(loading, first[node], e);
        d.child.push_back(static_cast<std::int32_t>(d.label.size()));
        while (e < end) {
            const std::uint16_t syllable = s[entries[e].key + depth];
            first.push_back(static_cast<std::uint32_t>(e));
            while (e < end && s[entries[e].key + depth] == syllable) ++e;
            last.push_back(static_cast<std::uint32_t>(e));
            d.label.push_back(syllable);
        }
    }
    d.child.push_back(static_cast<std::int32_t>(d.label.size()));
    d.word.push_back(static_cast<std::uint32_t>(d.words.size()));
    // Every walk begins at the root, the node with the most children.
    d.rootchild.assign(11172, -1);
    for (std::int32_t c = d.child[0]; c < d.child[1]; ++c) d.rootchild[d.label[static_cast<std::size_t>(c)]] = c;
}


}  // namespace

void wordsload(const char* const* files, int count) {
    dictionary = WordIndex{};
    found = -1;
    Loading loading;
    std::vector<std::size_t> ends;
    for (int i = 0; i < count; ++i) {
        readfile(files[i], loading);
        ends.push_back(loading.entries.size());
    }
    sortentries(loading, ends);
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
    return node >= 0 && dictionary.word[static_cast<std::size_t>(node)] != dictionary.word[static_cast<std::size_t>(node) + 1];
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
    const std::size_t node = static_cast<std::size_t>(found);
    for (std::uint32_t w = dictionary.word[node]; w < dictionary.word[node + 1]; ++w) {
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
