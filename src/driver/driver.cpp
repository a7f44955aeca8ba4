// The entry point and the line loop: command-line words, the consistency
// step, then the command-line text or standard input line by line, option
// lines handled by mode, the end-of-input call and the line total.
#include "driver/driver.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/options.h"
#include "driver/settings.h"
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
    if (Settings.optmode == 2 || (Settings.optmode == 1 && !ownoption(p + 2)))
        scanline(linebuf, static_cast<std::int16_t>(length), 0);
}

}  // namespace

void fatal(int status, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::exit(status);
}

const char* skipblanks(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    return *text ? text : nullptr;
}

int toklen(const char* text) {
    int n = 0;
    while (text[n] && text[n] != ' ' && text[n] != '\t') ++n;
    return n;
}

int readline(char* buf, int size, long lineno) {
    // A bounded line read like the C library's, except that CR LF is one
    // newline, as DOS text streams read it.
    int n = 0;
    while (n < size - 1) {
        int c = getc_unlocked(stdin);
        if (c == EOF) break;
        if (c == '\r') {
            int next = getc_unlocked(stdin);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                ungetc(next, stdin);
        }
        buf[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buf[n] = '\0';
    if (ferror(stdin)) fatal(1, "read error on standard input\n");
    int length = static_cast<int>(std::strlen(buf));
    if (length >= size - 1) fatal(1, "line #%ld too long\n", lineno);
    return length;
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
    Settings.optmode = 0;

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
