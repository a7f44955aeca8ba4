// Hanja words from libhangul's Hanja dictionary: the load with its checks,
// the longest key that begins a run's Hangul, and the text of its words.
#include "hanja/words.h"

#include <hangul.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ground/text.h"
#include "ground/settings.h"
#include "hanja/hanjacodes.h"
#include "hanja/jistable.h"

const char* const SystemDictionary = TARVIK_HANJA_DICTIONARY;

namespace {

HanjaTable* dictionary = nullptr;

// The words' text: no word list of the system dictionary comes near it (the
// longest, in Shift-JIS with every Hanja a KS code, is under 800 bytes);
// words that would not fit are left out.
constexpr int WORDTEXTSIZE = 4096;
char wordtext[WORDTEXTSIZE];

// One character of UTF-8 at text: its code point, and its length in n; n
// is 0 for an ill-formed sequence or the NUL.
std::uint32_t decode(const unsigned char* text, int& n) {
    const unsigned c = text[0];
    n = 0;
    if (c < 0x80) {
        if (c) n = 1;
        return c;
    }
    int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || c > 0xF4) return 0;
    std::uint32_t point = c & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) {
        if ((text[k] & 0xC0) != 0x80) return 0;
        point = point << 6 | (text[k] & 0x3F);
    }
    static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    n = length;
    return point;
}

bool ishangulsyllable(std::uint32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// The CJK ideographs: the unified ones with their extensions, and the
// compatibility ideographs.
bool isideograph(std::uint32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// The number of characters of text when every one is of the kind, else 0.
int countall(const char* text, bool (*kind)(std::uint32_t)) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    int count = 0;
    while (*p) {
        int n;
        const std::uint32_t c = decode(p, n);
        if (n == 0 || !kind(c)) return 0;
        p += n;
        ++count;
    }
    return count;
}

// The syllables of an entry's key when the entry counts, else 0.
int entrysyllables(const Hanja* entry) {
    const int syllables = countall(hanja_get_key(entry), ishangulsyllable);
    return syllables && countall(hanja_get_value(entry), isideograph) ? syllables : 0;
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

// The words of the entries of list whose key has syllables syllables,
// into wordtext.
void listwords(const HanjaList* list, int size, int syllables) {
    char* out = wordtext;
    const char* const last = wordtext + WORDTEXTSIZE - 1;
    for (int i = 0; i < size; ++i) {
        const Hanja* entry = hanja_list_get_nth(list, static_cast<unsigned>(i));
        if (entrysyllables(entry) != syllables) continue;
        const char* word = hanja_get_value(entry);
        bool earlier = false;
        for (int k = 0; k < i && !earlier; ++k) {
            const Hanja* other = hanja_list_get_nth(list, static_cast<unsigned>(k));
            earlier = entrysyllables(other) == syllables && std::strcmp(hanja_get_value(other), word) == 0;
        }
        if (earlier) continue;
        char* start = out == wordtext ? out : out + 1;
        char* end = writeword(start, word, last);
        if (!end) continue;
        if (start != out) *out = ' ';
        out = end;
    }
    *out = '\0';
}

// Queries asked a little while before: a direct-mapped table by a hash of
// the text.  The words depend on the settings that shape a Hanja's text, so
// a change of those (jnew and dump through an option line) forgets them all.
constexpr int CACHED = 4096;
constexpr int CACHEDTEXT = 256;
struct Cached {
    char hangul[WORDSYLLABLES * 3 + 1];  // empty: unused
    std::uint8_t syllables;
    std::uint8_t fits;  // 0: the words were too long to keep
    char words[CACHEDTEXT];
};
Cached cache[CACHED];
Flag cachejnew = 0, cachedump = 0, cacheutf8 = 0;

}  // namespace

void wordsload(const char* file) {
    if (!file) file = SystemDictionary;
    struct stat status;
    if (stat(file, &status) != 0) fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) fatal(1, "cannot read the dictionary \"%s\": it is a directory\n", file);
    std::FILE* f = std::fopen(file, "r");
    if (!f) fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(errno));
    // An entry is a line that is no comment with a key before a colon; the
    // library loads a file without one as an empty dictionary.
    bool entry = false, linestart = true, comment = false;
    int column = 0, c;
    while (!entry && (c = std::getc(f)) != EOF) {
        if (linestart) comment = c == '#';
        linestart = c == '\n';
        if (c == '\n') {
            column = 0;
            continue;
        }
        entry = c == ':' && column > 0 && !comment;
        ++column;
    }
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed) fatal(1, "cannot read the dictionary \"%s\": %s\n", file, std::strerror(error));
    if (!entry) fatal(1, "the dictionary \"%s\" holds no entry\n", file);
    dictionary = hanja_table_load(file);
    if (!dictionary) fatal(1, "cannot read the dictionary \"%s\"\n", file);
}

// Out of line, as -words alone calls it: the scan inlines every call it makes.
[[gnu::noinline]] int wordmatch(const char* hangul, int count) {
    if (cachejnew != Settings.jnew || cachedump != Settings.dump || cacheutf8 != Settings.utf8) {
        for (Cached& entry : cache) entry.hangul[0] = '\0';
        cachejnew = Settings.jnew;
        cachedump = Settings.dump;
        cacheutf8 = Settings.utf8;
    }
    const std::size_t length = static_cast<std::size_t>(count) * 3;
    std::uint32_t hash = 2166136261u;
    for (std::size_t k = 0; k < length; ++k) hash = (hash ^ static_cast<unsigned char>(hangul[k])) * 16777619u;
    Cached& cached = cache[hash % CACHED];
    if (cached.fits && std::memcmp(cached.hangul, hangul, length + 1) == 0) {
        std::memcpy(wordtext, cached.words, std::strlen(cached.words) + 1);
        return cached.syllables;
    }

    int syllables = 0;
    wordtext[0] = '\0';
    if (HanjaList* list = hanja_table_match_prefix(dictionary, hangul)) {
        const int size = hanja_list_get_size(list);
        for (int i = 0; i < size; ++i) {
            const int n = entrysyllables(hanja_list_get_nth(list, static_cast<unsigned>(i)));
            if (n >= 2 && n > syllables) syllables = n;
        }
        if (syllables) listwords(list, size, syllables);
        hanja_list_delete(list);
    }
    std::memcpy(cached.hangul, hangul, length + 1);
    cached.syllables = static_cast<std::uint8_t>(syllables);
    const std::size_t n = std::strlen(wordtext);
    cached.fits = n < CACHEDTEXT;
    if (cached.fits) std::memcpy(cached.words, wordtext, n + 1);
    return syllables;
}

const char* wordlist() { return wordtext; }
