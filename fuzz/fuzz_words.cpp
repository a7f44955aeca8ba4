// libFuzzer target: arbitrary bytes as word dictionaries, loaded and then
// walked along the beginnings of their own lines.
//
// An input is one dictionary, or two where it holds a NUL: the bytes before
// the first NUL and those after it, given in that order (two files are
// read whole and merged, one is mapped where it can be).  Each file begins
// with the line "가:家:" put before the input's bytes, so that no file
// holds no entry, which would end the run.  The files are memory files,
// named through /proc/self/fd.
//
// Every line's leading Hangul syllables (up to WORDSYLLABLES of them) are
// walked one at a time, the words of each key met are made, and the pair
// of the first two is looked up as a line's pairs are: the two ways must
// give the same node, or the target stops.  Odd-sized inputs write words in
// Shift-JIS, even-sized ones in UTF-8.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ground/settings.h"
#include "hanja/words.h"

namespace {

// A memory file holding "가:家:\n" and the bytes; gives its descriptor.
int memoryfile(const std::uint8_t* data, std::size_t size) {
    const int fd = memfd_create("dictionary", MFD_CLOEXEC);
    if (fd < 0) __builtin_trap();
    const char first[] = "가:家:\n";
    if (write(fd, first, sizeof first - 1) != static_cast<ssize_t>(sizeof first - 1)) __builtin_trap();
    for (std::size_t at = 0; at < size;) {
        const ssize_t n = write(fd, data + at, size - at);
        if (n <= 0) __builtin_trap();
        at += static_cast<std::size_t>(n);
    }
    return fd;
}

// The modern syllables that the line at p, up to end, begins with.
std::vector<std::uint16_t> leadingsyllables(const std::uint8_t* p, const std::uint8_t* end) {
    std::vector<std::uint16_t> out;
    for (; end - p >= 3 && out.size() < WORDSYLLABLES; p += 3) {
        if ((p[0] & 0xF0) != 0xE0 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) break;
        const unsigned c = (p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        if (c < 0xAC00 || c > 0xD7A3) break;
        out.push_back(static_cast<std::uint16_t>(c - 0xAC00));
    }
    return out;
}

// Walks the syllables, reading each key's words, and checks the pair of
// the first two against the walk.
void walk(const std::vector<std::uint16_t>& syllables) {
    if (syllables.size() >= 2) {
        const WordNode pair = wordpair(syllables[0], syllables[1], syllables.size() > 2 ? syllables[2] : -1);
        if (pair != wordstep(wordstep(WORDROOT, syllables[0]), syllables[1])) __builtin_trap();
        wordmatch(syllables.data(), static_cast<int>(syllables.size()));
        if (std::strlen(wordlist()) > 4096) __builtin_trap();
    }
    WordNode node = WORDROOT;
    for (const std::uint16_t s : syllables) {
        node = wordstep(node, s);
        if (node < 0) break;
        if (wordiskey(node) && wordsof(node).size() > 4096) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings = SettingsRecord{};
    Settings.utf8 = size % 2 == 0;
    const auto* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t firstsize = nul ? static_cast<std::size_t>(nul - data) : size;
    int fds[2] = {memoryfile(data, firstsize), -1};
    if (nul) fds[1] = memoryfile(nul + 1, size - firstsize - 1);
    const int count = nul ? 2 : 1;
    std::string names[2];
    const char* files[2];
    for (int i = 0; i < count; ++i) {
        names[i] = "/proc/self/fd/" + std::to_string(fds[i]);
        files[i] = names[i].c_str();
    }
    wordsload(files, count);
    wordsprepare();
    for (int i = 0; i < count; ++i) close(fds[i]);
    const std::uint8_t* const end = data + size;
    for (const std::uint8_t* line = data; line < end;) {
        const auto* nl = static_cast<const std::uint8_t*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        const std::uint8_t* const lineend = nl ? nl : end;
        walk(leadingsyllables(line, lineend));
        line = lineend + 1;
    }
    walk({0, 0});  // 가가, beside the line put first
    return 0;
}
