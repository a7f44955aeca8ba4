// The entry point and the line loop: command-line words, the consistency
// step, then the command-line text or standard input line by line, option
// lines handled by mode, the end-of-input call and the line total.
#include "driver/driver.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/options.h"
#include "ground/settings.h"
#include "ground/text.h"
#include "hanja/words.h"
#include "roman/scanner.h"

namespace {

char cmdtext[LINESIZE];  // the command-line words that are not options
char linebuf[LINESIZE];  // the current input line, newline removed
char outbuf[1 << 16];    // standard output's buffer when it is no terminal

// Appends one text word to cmdtext, joined to the last by one blank.
void addword(const char* word) {
    std::size_t have = std::strlen(cmdtext);
    std::size_t need = have + (have ? 1 : 0) + std::strlen(word);
    if (need > LINESIZE - 2) fatal(1, "command line too long\n");
    if (have) cmdtext[have++] = ' ';
    std::strcpy(cmdtext + have, word);
}

// One line of the input: an option line is applied and then, by mode,
// dropped or written on unconverted; any other line is scanned.
void takeline(int length) {
    const char* p = skipblanks(linebuf);
    if (!p || p[0] != '/' || p[1] != '/') {
        scanline(linebuf, static_cast<std::int16_t>(length), Settings.trans);
        return;
    }
    setoption(p + 2);
    if (Settings.optmode == OPTTHRU || (Settings.optmode == OPTDFT && !ownoption(p + 2)))
        scanline(linebuf, static_cast<std::int16_t>(length), 0);
}

}  // namespace

namespace {

// Standard input is read through a buffer of its own, in large reads; a
// read error ends the input as it would for the C library's stream, and
// like its end stays so.
char inbuf[1 << 16];
std::size_t inpos = 0, inend = 0;
bool inended = false, inerror = false;

bool fillinput() {
    if (inended) return false;
    ssize_t n;
    do n = read(STDIN_FILENO, inbuf, sizeof inbuf);
    while (n < 0 && errno == EINTR);
    inended = n <= 0;
    inerror = n < 0;
    inpos = 0;
    inend = n > 0 ? static_cast<std::size_t>(n) : 0;
    return !inended;
}

}  // namespace

int readline(char* buf, int size, long lineno) {
    // A bounded line read like the C library's, except that CR LF is one
    // newline, as DOS text streams read it.  The bytes up to the newline or
    // a CR are taken in one copy.
    std::size_t n = 0;
    const std::size_t room = static_cast<std::size_t>(size - 1);
    while (n < room && (inpos < inend || fillinput())) {
        const char* start = inbuf + inpos;
        std::size_t span = std::min(inend - inpos, room - n);
        if (const void* nl = std::memchr(start, '\n', span))
            span = static_cast<std::size_t>(static_cast<const char*>(nl) - start) + 1;
        const void* cr = std::memchr(start, '\r', span);
        if (cr) span = static_cast<std::size_t>(static_cast<const char*>(cr) - start);
        std::memcpy(buf + n, start, span);
        n += span;
        inpos += span;
        if (cr) {
            ++inpos;
            if ((inpos < inend || fillinput()) && inbuf[inpos] == '\n') {
                ++inpos;
                buf[n++] = '\n';
                break;
            }
            buf[n++] = '\r';
        } else if (buf[n - 1] == '\n') {
            break;
        }
    }
    buf[n] = '\0';
    if (inerror) fatal(1, "read error on standard input\n");
    // The limit is on the bytes read, whatever NUL they hold: a NUL cuts
    // the text of a line, not the line.
    if (n >= room) fatal(1, "line #%ld too long\n", lineno);
    return static_cast<int>(std::strlen(buf));
}

int stripnl(char* buf, int length) {
    if (buf[length - 1] != '\n') return length;
    buf[length - 1] = '\0';
    return length - 1;
}

int tarvikmain(int argc, char** argv) {
    if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);

    Settings.capon = 1;
    for (int i = 0; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] == '-')
            argoption(word + 1);
        else if (word[0] == '/' && word[1] == '/')
            argoption(word + 2);
        else
            addword(word);
    }
    checkcodes();
    Settings.optmode = OPTRM;
    if (Settings.words && !Settings.hangul) wordsload(Settings.wordfiles, Settings.wordfilecount);

    if (cmdtext[0]) {
        scanline(cmdtext, static_cast<std::int16_t>(std::strlen(cmdtext)), Settings.trans);
    } else {
        for (;;) {
            ++Settings.lineno;
            int length = readline(linebuf, LINESIZE, Settings.lineno);
            if (length <= 0) break;
            takeline(stripnl(linebuf, length));
        }
    }
    scanline(nullptr, 0, 0);

    if (Settings.debug1)
        std::fprintf(stderr, "total #%05ld lines\n", cmdtext[0] ? 0L : Settings.lineno - 1);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) fatal(1, "write error on standard output\n");
    return 0;
}
