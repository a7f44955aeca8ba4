// Hostile input end to end: binary garbage with every byte value, NUL bytes,
// odd line ends, the longest lines, line numbers past 16 bits, and standard
// streams that fail.  The central check reads the listing back from
// standard output and accounts for every byte of the input: each byte is a
// plain piece, part of a syllable or jamo, a delimiter dropped right after
// one, or a switch string.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "e2ecase.h"

namespace {

using namespace std::string_literals;

std::string repeat(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::string escaped(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// What the settings of a run make of the input, as far as the accounting
// needs it.
struct Rules {
    std::vector<std::string> args;
    char delim = '-';
    char nath = '*';
    std::string zvoff = "[";
    std::string zvon = "]";
    bool starton = true;  // recognition on when the input begins
    bool utf8 = false;    // characters are UTF-8, not Shift-JIS
};

// The text of each line as the scanner gets it: split at newlines, a CR
// before a newline dropped, the line cut at its first NUL; a NUL as the
// first byte ends the input.
std::vector<std::string> linesof(const std::string& in) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < in.size()) {
        std::size_t nl = in.find('\n', at);
        bool ended = nl != std::string::npos;
        std::string line = in.substr(at, ended ? nl - at : std::string::npos);
        at = ended ? nl + 1 : in.size();
        if (!line.empty() && line[0] == '\0') break;
        if (ended && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line.substr(0, line.find('\0')));
    }
    return lines;
}

struct Piece {
    enum Kind { plain, syllable, jamo } kind;
    std::string text;  // the piece, or the spelling of a syllable or jamo
};
using Listing = std::vector<std::vector<Piece>>;  // one entry per converted line

bool spellingchar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@' || c == '_' || c == '0';
}

// Reads standard output back into the pieces of each converted line: a line
// "spelling\t: ..." (spelling padded to four) is a syllable, "<" nath
// spelling ">" a jamo, any other nonempty line a plain piece; two empty
// lines end a converted line.
::testing::AssertionResult readlisting(const std::string& out, char nath, Listing& listing) {
    listing.assign(1, {});
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t nl = out.find('\n', at);
        if (nl == std::string::npos) return ::testing::AssertionFailure() << "output ends without a newline";
        std::string line = out.substr(at, nl - at);
        at = nl + 1;
        if (line.empty()) {
            if (out.compare(at, 1, "\n") != 0)
                return ::testing::AssertionFailure() << "one empty line alone at byte " << at;
            ++at;
            listing.emplace_back();
            continue;
        }
        std::size_t field = line.find("\t: ");
        std::string spelling = field == std::string::npos ? "" : line.substr(0, field);
        while (!spelling.empty() && spelling.back() == ' ') spelling.pop_back();
        bool issyllable = field != std::string::npos && field >= 4 && !spelling.empty();
        for (char c : spelling) issyllable = issyllable && spellingchar(c);
        if (issyllable && (spelling.size() >= 4 || field == 4)) {
            listing.back().push_back({Piece::syllable, spelling});
            continue;
        }
        bool isjamo = line.size() >= 4 && line[0] == '<' && line[1] == nath && line.back() == '>';
        for (std::size_t i = 2; isjamo && i + 1 < line.size(); ++i) isjamo = spellingchar(line[i]);
        if (isjamo)
            listing.back().push_back({Piece::jamo, line.substr(2, line.size() - 3)});
        else
            listing.back().push_back({Piece::plain, line});
    }
    if (!listing.back().empty()) return ::testing::AssertionFailure() << "the last converted line is not closed";
    listing.pop_back();
    return ::testing::AssertionSuccess();
}

bool sjislead(unsigned char c) { return (c >= 0x80 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The ways a line can have been read up to some point: a set of positions,
// each with recognition on or off.
class Accounting {
public:
    Accounting(const std::string& line, const Rules& rules) : line_(line), rules_(rules) {
        for (auto& r : reach_) r.assign(line.size() + 1, false);
    }

    void start(bool on) { add(0, on); }

    // Moves every way on by one piece; false when no way can read it.
    bool take(const Piece& piece) {
        std::array<std::vector<bool>, 2> from = reach_;
        for (auto& r : reach_) r.assign(line_.size() + 1, false);
        bool any = false;
        for (int on = 0; on < 2; ++on)
            for (std::size_t j = 0; j <= line_.size(); ++j)
                if (from[on][j]) any |= step(j, on == 1, piece);
        return any;
    }

    bool endson(bool on) const { return reach_[on ? 1 : 0][line_.size()]; }

private:
    bool matches(std::size_t j, const std::string& text) const {
        return !text.empty() && line_.compare(j, text.size(), text) == 0;
    }

    // Adds a way, after the switch strings that must be taken there.
    void add(std::size_t j, bool on) {
        for (;;) {
            if (on && matches(j, rules_.zvoff)) {
                j += rules_.zvoff.size();
                on = false;
            } else if (!on && matches(j, rules_.zvon)) {
                j += rules_.zvon.size();
                on = true;
            } else {
                break;
            }
        }
        reach_[on ? 1 : 0][j] = true;
    }

    // A syllable or jamo of at most most characters from j, then the
    // delimiter right after it, which is always dropped.
    bool span(std::size_t j, std::size_t most) {
        bool any = false;
        for (std::size_t k = j + 1; k <= line_.size() && k - j <= most && spellingchar(line_[k - 1]); ++k) {
            add(k < line_.size() && line_[k] == rules_.delim ? k + 1 : k, true);
            any = true;
        }
        return any;
    }

    bool step(std::size_t j, bool on, const Piece& piece) {
        const std::string& t = piece.text;
        switch (piece.kind) {
            case Piece::syllable:
                return on && span(j, t.size() + 6);
            case Piece::jamo:
                return on && j < line_.size() && line_[j] == rules_.nath && span(j + 1, t.size() + 3);
            case Piece::plain:
                if (!matches(j, t)) return false;
                // where recognition is off, only single bytes, Shift-JIS
                // (or UTF-8) characters and KS codes come out
                if (!on && t.size() != 1 && !character(t) && t.compare(0, 4, "<ks:") != 0) return false;
                add(j + t.size(), on);
                return true;
        }
        return false;
    }

    bool character(const std::string& t) const {
        const auto lead = static_cast<unsigned char>(t[0]);
        if (rules_.utf8) return t.size() == (lead >= 0xF0 ? 4u : lead >= 0xE0 ? 3u : lead >= 0xC2 ? 2u : 0u);
        return t.size() == 2 && sjislead(lead);
    }

    const std::string& line_;
    const Rules& rules_;
    std::array<std::vector<bool>, 2> reach_;  // [recognition off, on][position]
};

// Whether standard output accounts for every byte of the input lines.
::testing::AssertionResult accountsfor(const std::string& in, const std::string& out, const Rules& rules) {
    Listing listing;
    if (auto read = readlisting(out, rules.nath, listing); !read) return read;
    std::vector<std::string> lines = linesof(in);
    if (listing.size() != lines.size())
        return ::testing::AssertionFailure()
               << lines.size() << " input lines, but " << listing.size() << " converted lines in the output";
    std::array<bool, 2> on{!rules.starton, rules.starton};  // reachable states of recognition
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Accounting ways(lines[n], rules);
        for (int s = 0; s < 2; ++s)
            if (on[s]) ways.start(s == 1);
        for (std::size_t i = 0; i < listing[n].size(); ++i) {
            if (!ways.take(listing[n][i]))
                return ::testing::AssertionFailure()
                       << "line " << n + 1 << " \"" << escaped(lines[n]) << "\": piece " << i + 1 << " \""
                       << escaped(listing[n][i].text) << "\" is not what the line holds there";
        }
        on = {ways.endson(false), ways.endson(true)};
        if (!on[0] && !on[1])
            return ::testing::AssertionFailure()
                   << "line " << n + 1 << " \"" << escaped(lines[n]) << "\": bytes missing from the output";
    }
    return ::testing::AssertionSuccess();
}

// Whether the debug2 trace shows the pieces of the listing in order: plain
// pieces as themselves, a syllable as <s> or <#s>, a jamo as <*s> or <#s>,
// each converted line closed by a newline.
::testing::AssertionResult tracefits(const std::string& trace, const Listing& listing) {
    std::size_t at = 0;
    auto take = [&](const std::string& text) {
        if (trace.compare(at, text.size(), text) != 0) return false;
        at += text.size();
        return true;
    };
    for (const auto& line : listing) {
        for (const Piece& p : line) {
            bool fits = p.kind == Piece::plain      ? take(p.text)
                        : p.kind == Piece::syllable ? take("<" + p.text + ">") || take("<#" + p.text + ">")
                                                    : take("<*" + p.text + ">") || take("<#" + p.text + ">");
            if (!fits)
                return ::testing::AssertionFailure()
                       << "trace at byte " << at << " does not show the piece \"" << escaped(p.text) << "\"";
        }
        if (!take("\n")) return ::testing::AssertionFailure() << "trace line not closed at byte " << at;
    }
    if (at != trace.size()) return ::testing::AssertionFailure() << "trace holds more than the pieces";
    return ::testing::AssertionSuccess();
}

// Lines of pseudo-random bytes mixed with the things TARVIK looks for.
// There is no NUL first in a line and no option line.
std::string garbage(std::uint32_t seed, int lines) {
    static const std::vector<std::string> tokens = {
        "an-nyeong", "hangeul", "HanGeul", "kka",  "*k",   "*ngng", "weon", "kim@", "[",  "]",
        "((",        "))",      "<ks:b0a1>", "<ks:", "\x82\xA0", "\x88", "-",    "--",   " ",  "\t",
        "\r",        "ABC",     "xyz",     "sta",  "!a",   "kak",  "@",    "a",    "\0"s,
    };
    std::mt19937 random(seed);
    std::string in;
    for (int n = 0; n < lines; ++n) {
        std::string line;
        int parts = static_cast<int>(random() % 40);
        for (int i = 0; i < parts; ++i) {
            std::uint32_t r = random();
            if (r % 3 == 0) {
                const std::string& token = tokens[(r >> 8) % tokens.size()];
                // a NUL only now and then: it cuts the line
                if (token != "\0"s || (r >> 16) % 8 == 0) line += token;
            } else {
                char c = static_cast<char>((r >> 8) & 0xFF);
                if (c != '\n' && c != '\0') line += c;
            }
        }
        if (!line.empty() && line[0] == '\0') line[0] = 'x';
        std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line.compare(first, 2, "//") == 0) line[first] = 'x';
        in += line + "\n";
    }
    return in;
}

TEST(E2eHostile, EveryByteValueInLines) {
    // Each line holds every byte but newline and NUL, from a different
    // starting value, and then a NUL that cuts it: what follows the NUL never
    // shows.  A line whose first byte is NUL ends the input.
    std::string in;
    for (int first = 0; first < 256; ++first) {
        std::string line;
        for (int i = 0; i < 256; ++i) {
            char c = static_cast<char>((first + i) & 0xFF);
            if (c != '\n' && c != '\0') line += c;
        }
        in += line + "\0tail an-nyeong\n"s;
    }
    in += "\0an-nyeong\nkka\n"s;
    const Rules rules;
    RunResult r = runtarvik({}, in);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(accountsfor(in, r.out, rules));
    EXPECT_EQ(r.out.find("tail"), std::string::npos);

    // The piece trace tells the same pieces, in the same order.
    RunResult traced = runtarvik({"-debug2"}, in);
    EXPECT_TRUE(traced.out == r.out);
    Listing listing;
    ASSERT_TRUE(readlisting(r.out, rules.nath, listing));
    EXPECT_TRUE(tracefits(traced.err, listing));
}

TEST(E2eHostile, BytesThatAreNoSyllableReachStandardOutput) {
    const std::vector<Rules> table = {
        {{}},
        {{"-capoff"}},
        {{"-seox"}},
        {{"-delim=k", "-nath=!"}, 'k', '!'},
        {{"-delim"}, ' '},
        {{"-zvoff=((", "-zvon=))"}, '-', '*', "((", "))"},
        {{"-outzv"}, '-', '*', "[", "]", false},
        {{"-dump", "-jnew"}},
        {{"-utf8"}, '-', '*', "[", "]", true, true},
    };
    for (std::size_t n = 0; n < table.size(); ++n) {
        const Rules& rules = table[n];
        std::string in = garbage(static_cast<std::uint32_t>(1000 + n), 300);
        RunResult r = runtarvik(rules.args, in);
        std::string what = "settings row " + std::to_string(n);
        EXPECT_EQ(r.status, 0) << what;
        EXPECT_EQ(r.err, "") << what;
        EXPECT_TRUE(accountsfor(in, r.out, rules)) << what;
    }
}

struct PieceCase {
    std::vector<std::string> args;
    std::string in;
    std::vector<std::string> pieces;  // <spelling> for a syllable, "|" for the end of a line
};

std::vector<std::string> piecesof(const std::string& out) {
    Listing listing;
    std::vector<std::string> pieces;
    if (!readlisting(out, '*', listing)) return {"unreadable: " + escaped(out)};
    for (const auto& line : listing) {
        for (const Piece& p : line)
            pieces.push_back(p.kind == Piece::syllable ? "<" + p.text + ">"
                             : p.kind == Piece::jamo   ? "<*" + p.text + ">"
                                                       : p.text);
        pieces.push_back("|");
    }
    return pieces;
}

TEST(E2eHostile, NulBytesInsideLines) {
    const std::vector<PieceCase> table = {
        {{}, "an\0nyeong\nhan\n"s, {"<an>", "|", "<han>", "|"}},
        {{}, "an\n\0han\nkim\n"s, {"<an>", "|"}},
        {{}, "\0"s, {}},
        {{}, "an\0"s, {"<an>", "|"}},
        // a Shift-JIS lead byte right before the NUL is a piece alone
        {{}, "x\x82\0" "an\n"s, {"x", "\x82", "|"}},
        // a KS code cut by the NUL: complete enough, or not a code at all
        {{}, "<ks:b0a\0" "1>\n"s, {"<ks:b0a", "|"}},
        {{}, "<ks:b0\0" "a1>\n"s, {"<", "ks", ":", "b", "0", "|"}},
        // an option line is cut too: the switch string is "<<", not "<<x"
        {{}, "//zvoff=<<\0x\nan<<xan\n"s, {"<an>", "x", "a", "n", "|"}},
        // a NUL right after a switch string
        {{}, "an[\0an\nan]an\n"s, {"<an>", "|", "a", "n", "<an>", "|"}},
    };
    for (const auto& c : table) {
        RunResult r = runtarvik(c.args, c.in);
        EXPECT_EQ(r.status, 0) << escaped(c.in);
        EXPECT_EQ(r.err, "") << escaped(c.in);
        EXPECT_EQ(piecesof(r.out), c.pieces) << escaped(c.in);
    }
}

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

TEST(E2eHostile, LineEndsDoNotChangeTheOutput) {
    // Each input, written with LF, gives the same output with CR LF and
    // without the last newline.
    const std::vector<std::string> inputs = {
        "an-nyeong kka *k x\n",
        "//optthru\n//zvoff=<<\nan<<an\n//notra\n  an [x]\n",
        "\n\nx\n",
        "a\rb\n",
        "x\x82\n<ks:b0a1\n",
        std::string(7997, 'a') + "\n",
        "hangeul\n" + std::string(7997, 'x') + "\n",
    };
    for (const auto& in : inputs) {
        RunResult lf = runtarvik({}, in);
        EXPECT_EQ(lf.status, 0) << escaped(in.substr(0, 40));
        EXPECT_EQ(lf.err, "") << escaped(in.substr(0, 40));
        for (const std::string& other : {crlf(in), in.substr(0, in.size() - 1)}) {
            RunResult r = runtarvik({}, other);
            EXPECT_TRUE(r.out == lf.out) << escaped(other.substr(0, 40));
            EXPECT_EQ(r.err, lf.err) << escaped(other.substr(0, 40));
            EXPECT_EQ(r.status, lf.status) << escaped(other.substr(0, 40));
        }
    }
    // A CR that is not before a newline is a byte of the line.
    EXPECT_EQ(piecesof(runtarvik({}, "han\r").out), (std::vector<std::string>{"<han>", "\r", "|"}));
    EXPECT_EQ(piecesof(runtarvik({}, "han\r\r\n").out), (std::vector<std::string>{"<han>", "\r", "|"}));
}

void expectlarge(const E2eCase& c) {
    RunResult r = runtarvik(c.args, c.in);
    EXPECT_TRUE(r.out == c.out) << "standard output of " << r.out.size() << " bytes, expected " << c.out.size();
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

TEST(E2eHostile, LineNumbersPastSixteenBits) {
    const std::string long20 = "12345678901234567890";
    const std::vector<E2eCase> table = {
        {{}, repeat("1\n", 100000) + std::string(7999, 'x') + "\n", repeat("1\n\n\n", 100000),
         "line #100001 too long\n", 1},
        {{}, repeat("\n", 65536) + "//zvon " + long20 + "\nan\n", repeat("\n\n", 65536),
         "line #65537, parameter too long: \"//opt zvon " + long20 + ".. \"\n", 1},
        {{"-debug1"}, repeat("\n", 100000), repeat("\n\n", 100000), "total #100000 lines\n", 0},
    };
    for (const auto& c : table) expectlarge(c);
}

TEST(E2eHostile, LongestLinesConvertCompletely) {
    const std::string aout = runtarvik({"a"}, "").out;
    const std::string aline = aout.substr(0, aout.find('\n') + 1);
    ASSERT_EQ(aline.compare(0, 7, "a   \t: "), 0);
    const std::string kkaline = "kka \t: hanja eops-eum\n";
    const std::string stuck = "a" + repeat("kka", 2665) + "x";      // 7997 characters
    const std::string divides = "a" + repeat("kka", 2665);          // 7996
    const std::string capitals = "A" + repeat("KKA", 2665) + "X";   // 7997
    const std::vector<E2eCase> table = {
        // each look-ahead depends on the one after it, up to the x that no
        // syllable can take: the line is one run of letters
        {{}, stuck + "\n", stuck + "\n\n\n"},
        {{"-seox"}, stuck + "\n", stuck + "\n\n\n"},
        {{}, divides + "\n", aline + repeat(kkaline, 2665) + "\n\n"},
        {{"-capoff"}, capitals + "\n", capitals + "\n\n\n"},
        {{"-capoff"}, "A" + repeat("KKA", 2665) + "\n", aline + repeat(kkaline, 2665) + "\n\n"},
        // capitals that do not divide: the check fails at once
        {{}, capitals + "\n", capitals + "\n\n\n"},
        {{}, std::string(7997, 'a') + "\n", repeat(aline, 7997) + "\n\n"},
        {{}, std::string(7998, 'a'), repeat(aline, 7998) + "\n\n"},
        {{}, repeat("a-", 3998) + "a\n", repeat(aline, 3999) + "\n\n"},
    };
    for (const auto& c : table) expectlarge(c);
}

TEST(E2eHostile, LongLetterRunIsOnePiece) {
    const std::vector<std::string> runs = {
        std::string(7997, 'x'),
        std::string(7997, 'Q'),
        "x" + repeat("han", 2665),
        repeat("hangeul", 1142) + "x",
        "x" + repeat("Kim", 2665),
    };
    for (const auto& run : runs) expectlarge({{}, run + "\n", run + "\n\n\n"});
    // the longest piece there can be: a last line of 7998 letters
    const std::string longest(7998, 'z');
    expectlarge({{}, longest, longest + "\n\n\n"});
}

TEST(E2eHostile, WriteErrorOnFullDevice) {
    const std::vector<E2eCase> table = {
        {{}, "an-nyeong\n", "", "write error on standard output\n", 1},
        // far more than the output buffer holds: the writes fail on the way
        {{}, repeat("an-nyeong kka *k x\n", 20000), "", "write error on standard output\n", 1},
        {{"-notra"}, repeat("an-nyeong\n", 50000), "", "write error on standard output\n", 1},
        {{"an-nyeong"}, "", "", "write error on standard output\n", 1},
        // the trace on standard error comes first
        {{"-debug2"}, "an x\n", "", "<an> x\nwrite error on standard output\n", 1},
        // a fatal error is reported as itself
        {{}, "an\n" + std::string(7999, 'x') + "\n", "", "line #2 too long\n", 1},
    };
    for (const auto& c : table) {
        RunResult r = runtarvik(c.args, c.in, nullptr, "/dev/full");
        EXPECT_EQ(r.err, c.err) << escaped(c.in.substr(0, 40));
        EXPECT_EQ(r.status, c.status) << escaped(c.in.substr(0, 40));
    }
}

TEST(E2eHostile, StandardInputIsADirectory) {
    const std::string anout = runtarvik({"an"}, "").out;
    ASSERT_EQ(anout.compare(0, 7, "an  \t: "), 0);
    const std::vector<E2eCase> table = {
        {{}, "", "", "read error on standard input\n", 1},
        {{"-debug1", "-notra"}, "", "", "read error on standard input\n", 1},
        // text on the command line: standard input is never read
        {{"an"}, "", anout, "", 0},
    };
    for (const auto& c : table) {
        RunResult r = runtarvik(c.args, "", "/");  // a directory
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

}  // namespace
