// libFuzzer target: arbitrary bytes through the line processing, the way
// the driver hands input lines to the option language and the scanner.
//
// Layout of an input:
//
//   byte 0   settings flags: 0x01 seox, 0x02 capoff, 0x04 jnew, 0x08 dump,
//            0x10 utf8, 0x20 silent (nothing on standard output), 0x40 and
//            0x80 together: debug2; 0x80 alone: hangul (UTF-8 in, Hangul
//            lines out)
//   byte 1   the delimiter; 0x00 and tab keep '-' (a blank is a delimiter)
//   byte 2   the nath character; 0x00, blank and tab keep '*'
//   byte 3   switch strings: bits 0-1 zvoff, bits 2-3 zvon, each 0 = the
//            default, 1 = empty, 2 or 3 = a string taken from the input;
//            0x10 recognition off at the start (outzv), 0x20 notra, 0x40
//            words (the system dictionary, loaded once for all inputs)
//   then     for zvoff, then zvon, when taken from the input: a length
//            byte (modulo 20) and that many bytes, of which the part before
//            the first NUL, blank, tab or newline is the string
//   the rest input lines, split at newlines
//
// Missing header bytes count as 0, so any byte string is an input.  The
// run is reset for every input; each line goes where the driver sends it:
// a line that begins (after blanks) with "//" is an option line, applied and
// then, by mode, dropped or passed on unconverted; any other line is
// scanned with the convert flag.  The input ends with the end-of-input call.
//
// A string parameter of 20 characters or more ends the run, which would be
// a finding of no interest here, so every run of non-blank characters of an
// option line is cut to 19 characters first.  Lines are cut at 7998 bytes,
// the longest line the driver accepts.
//
// Standard output goes to /dev/null.  Standard error stays open for the
// sanitizer reports; the debug2 trace goes there as well, so fuzz/run runs
// the target with -close_fd_mask=3, under which libFuzzer discards what the
// target writes and still prints its own and the sanitizers' reports.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "driver/options.h"
#include "ground/settings.h"
#include "ground/text.h"
#include "hanja/words.h"
#include "roman/scanner.h"

namespace {

constexpr std::size_t MAXLINE = LINESIZE - 2;  // 7998 bytes
constexpr int MAXTOKEN = PARAMSIZE - 1;        // 19 characters

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    std::uint8_t byte() { return at < size ? data[at++] : 0; }
};

int blank(std::uint8_t c) { return c == ' ' || c == '\t'; }

// A switch string from the input, as the option language could store it.
void takestring(Input& in, char* setting) {
    std::size_t n = in.byte() % PARAMSIZE;
    std::size_t k = 0;
    bool ended = false;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t c = in.byte();
        if (c == 0 || c == '\n' || blank(c)) ended = true;
        if (!ended) setting[k++] = static_cast<char>(c);
    }
    setting[k] = '\0';
}

void switchstring(Input& in, int mode, char* setting) {
    if (mode == 1)
        setting[0] = '\0';
    else if (mode >= 2)
        takestring(in, setting);
}

void settings(Input& in) {
    Settings = SettingsRecord{};
    Settings.capon = 1;
    std::uint8_t flags = in.byte();
    std::uint8_t delim = in.byte();
    std::uint8_t nath = in.byte();
    std::uint8_t zv = in.byte();
    if (flags & 0x01) Settings.seox = 1;
    if (flags & 0x02) Settings.capon = 0;
    if (flags & 0x04) Settings.jnew = 1;
    if (flags & 0x08) Settings.dump = 1;
    if (flags & 0x10) Settings.utf8 = 1;
    if (flags & 0x20) Settings.output = 0;
    if ((flags & 0xC0) == 0xC0) Settings.debug2 = 1;
    if ((flags & 0xC0) == 0x80) Settings.hangul = Settings.utf8 = 1;
    if (delim != 0 && delim != '\t') Settings.delim = static_cast<char>(delim);
    if (nath != 0 && !blank(nath)) Settings.nath = static_cast<char>(nath);
    switchstring(in, zv & 0x03, Settings.zvoff);
    switchstring(in, (zv >> 2) & 0x03, Settings.zvon);
    if (zv & 0x10) Settings.inzv = 0;
    if (zv & 0x20) Settings.trans = Settings.trans2 = 0;
    if (zv & 0x40) Settings.words = 1;
    Settings.optmode = OPTRM;
}

// Cuts every run of non-blank characters to MAXTOKEN, in place; gives the
// new length.
std::size_t cuttokens(char* line, std::size_t length) {
    std::size_t to = 0, run = 0;
    for (std::size_t from = 0; from < length; ++from) {
        if (blank(static_cast<std::uint8_t>(line[from])))
            run = 0;
        else if (++run > MAXTOKEN)
            continue;
        line[to++] = line[from];
    }
    line[to] = '\0';
    return to;
}

// One line, as the driver takes it after reading: option line or text.
void takeline(char* line, std::size_t length) {
    const char* p = skipblanks(line);
    if (!p || p[0] != '/' || p[1] != '/') {
        scanline(line, static_cast<std::int16_t>(length), Settings.trans);
        return;
    }
    length = cuttokens(line, length);
    p = skipblanks(line);
    setoption(p + 2);
    if (Settings.optmode == OPTTHRU || (Settings.optmode == OPTDFT && !ownoption(p + 2)))
        scanline(line, static_cast<std::int16_t>(length), 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
        dup2(devnull, STDOUT_FILENO);
        close(devnull);
    }
    wordsload(&SystemDictionary, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    // Line numbers go on from one input to the next, as one input's lines
    // do: the parser knows a line by its number and where it ends.
    static long lines = 0;
    settings(in);
    Settings.lineno = lines;
    while (in.at < in.size) {
        // The raw line, up to its newline; a CR before the newline goes
        // with it, as the driver reads CR LF.
        const std::uint8_t* start = in.data + in.at;
        const void* nl = std::memchr(start, '\n', in.size - in.at);
        std::size_t raw = nl ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nl) - start)
                             : in.size - in.at;
        in.at += raw + (nl ? 1 : 0);
        if (start[0] == 0 && raw > 0) break;  // a NUL first ends the input
        if (nl && raw > 0 && start[raw - 1] == '\r') --raw;
        std::size_t length = std::min(raw, MAXLINE);
        // A NUL later in the line cuts it there.
        if (const void* nul = std::memchr(start, 0, length))
            length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - start);
        // A buffer of the line's own size, so that any read past its NUL is
        // caught.
        std::unique_ptr<char[]> line(new char[length + 1]);
        std::memcpy(line.get(), start, length);
        line[length] = '\0';
        ++Settings.lineno;
        takeline(line.get(), length);
    }
    scanline(nullptr, 0, 0);
    std::fflush(stdout);
    lines = Settings.lineno;
    return 0;
}
