// The parser's look-ahead against a plainly recursive parse: same results on
// random text under every setting the parse reads, traces in the same order,
// and lines whose recursive parse would take exponential time or a native
// stack as deep as the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ground/settings.h"
#include "jamowalk.h"
#include "roman/jamo.h"
#include "parsing.h"
#include "roman/parser.h"
#include "roman/scanner.h"

namespace {

struct Reference {
    bool found = false;
    std::string spelling;
    int consumed = 0;
};

// Outcomes already known, for the traced variant: a trial that finds its
// outcome here makes no attempt.
struct Known {
    std::map<std::pair<int, int>, bool> outcomes;
    std::string trace;
};

const char* walk(const char* text, const JamoSpelling* seoxtable, const JamoSpelling* table, int& matched) {
    const char* s = Settings.seox ? jamomatch(text, seoxtable, matched) : nullptr;
    return s ? s : jamomatch(text, table, matched);
}

Reference referencesyllable(const char* text, int length, int mustinitial, Known* known);

bool referencetrial(const char* text, int length, int mustinitial, Known* known) {
    if (known) {
        auto it = known->outcomes.find({length, mustinitial});
        if (it != known->outcomes.end()) return it->second;
    }
    bool found = referencesyllable(text, length, mustinitial, known).found;
    if (known) known->outcomes[{length, mustinitial}] = found;
    return found;
}

// The parse as defined, one native call per trial.
Reference referencesyllable(const char* text, int length, int mustinitial, Known* known) {
    if (known) known->trace += std::string("zvsyllable(\"") + text + "\")";
    Reference r;
    int matched;
    if (const char* initial = walk(text, seoxinitials, initials, matched)) {
        r.spelling += initial;
        r.consumed += matched;
        text += matched;
        length -= matched;
        if (length <= 0 || isboundary(text, Settings.capon, 1)) return {};
    } else if (mustinitial) {
        return {};
    }
    const char* vowel = walk(text, seoxvowels, vowels, matched);
    if (!vowel) return {};
    r.spelling += vowel;
    r.consumed += matched;
    text += matched;
    length -= matched;
    r.found = true;
    if (length <= 0 || isboundary(text, Settings.capon, 1) || referencetrial(text, length, 0, known)) return r;
    for (const JamoSpelling* table : {seoxfinals, finals1, finals2}) {
        if (table == seoxfinals && !Settings.seox) continue;
        const char* final = jamomatch(text, table, matched);
        if (!final) continue;
        if (length - matched <= 0 || isboundary(text + matched, Settings.capon, 0) ||
            referencetrial(text + matched, length - matched, 1, known)) {
            r.spelling += final;
            r.consumed += matched;
            return r;
        }
    }
    return {};
}

class Lookahead : public testing::Test {
protected:
    void SetUp() override {
        Settings = SettingsRecord{};
        newline();
    }
};

std::string randomtext(std::mt19937& random, std::size_t maxlength) {
    static const char letters[] = "aeouiwyaeoukgnshlrtpmjcdbxz@-AEOKGNS  ";
    std::size_t n = std::uniform_int_distribution<std::size_t>(0, maxlength)(random);
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += letters[std::uniform_int_distribution<std::size_t>(0, sizeof letters - 2)(random)];
    return text;
}

// Syllables of the tables' spellings run together: every syllable of it
// looks ahead to the end, nesting its trials about as deep as it has
// syllables.
std::string randomrun(std::mt19937& random, std::size_t length) {
    auto pick = [&](const JamoSpelling* table) {
        int rows = 0;
        while (table[rows].spelling) ++rows;
        return table[std::uniform_int_distribution<int>(0, rows - 1)(random)].spelling;
    };
    auto maybe = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    std::string text;
    while (text.size() < length) {
        if (maybe(80)) text += pick(maybe(90) ? initials : seoxinitials);
        text += pick(maybe(90) ? vowels : seoxvowels);
        if (maybe(40)) text += pick(maybe(50) ? finals1 : maybe(80) ? finals2 : seoxfinals);
    }
    return text;
}

void expectsame(const std::string& line, std::size_t position, int length, int mustinitial) {
    const char* text = line.c_str() + position;
    std::int16_t consumed, vowelseen;
    const char* s = parsed(text, static_cast<std::int16_t>(length), consumed, vowelseen, mustinitial);
    Reference r = referencesyllable(text, length, mustinitial, nullptr);
    SCOPED_TRACE("\"" + line + "\" at " + std::to_string(position) + ", length " + std::to_string(length) +
                 ", mustinitial " + std::to_string(mustinitial) + ", seox " + std::to_string(Settings.seox) +
                 ", capon " + std::to_string(Settings.capon) + ", delim '" + Settings.delim + "'");
    ASSERT_EQ(s != nullptr, r.found) << (s ? s : "none");
    if (!s) return;
    EXPECT_EQ(s, r.spelling);
    EXPECT_EQ(consumed, r.consumed);
    EXPECT_EQ(vowelseen, 1);
}

// Within a line the parser reuses what earlier calls found out, so every
// line is asked at all its positions, in a random order, before the next.
TEST_F(Lookahead, SameResultsAsTheRecursiveParse) {
    std::mt19937 random(20240611);
    for (Flag seox : {0, 1})
        for (Flag capon : {0, 1})
            for (char delim : {'-', 'k', ' ', 'a'}) {
                Settings.seox = seox;
                Settings.capon = capon;
                Settings.delim = delim;
                for (int n = 0; n < 1500; ++n) {
                    std::string line = n % 100 == 0 ? randomrun(random, 150) : randomtext(random, n % 5 == 0 ? 30 : 12);
                    newline();
                    std::vector<std::pair<std::size_t, int>> calls;
                    for (std::size_t p = 0; p < line.size(); ++p) calls.push_back({p, 0}), calls.push_back({p, 1});
                    std::shuffle(calls.begin(), calls.end(), random);
                    for (auto [p, mustinitial] : calls)
                        expectsame(line, p, static_cast<int>(line.size() - p), mustinitial);
                    // A line that ends earlier at the same place is another line.
                    if (!line.empty()) {
                        line.back() = '\0';
                        expectsame(line, 0, static_cast<int>(line.size()) - 1, 0);
                    }
                    if (HasFailure()) return;
                }
            }
}

// Runs of letters long enough for their trials to nest deep, each ended by
// a boundary of another kind in the middle of the line, are asked at every
// position in the scanner's order.
TEST_F(Lookahead, LongRunsEndWhereTheirLettersEnd) {
    std::mt19937 random(99);
    for (Flag seox : {0, 1})
        for (Flag capon : {0, 1})
            for (char delim : {'-', 'k'}) {
                Settings.seox = seox;
                Settings.capon = capon;
                Settings.delim = delim;
                for (const char* boundary : {"-", " ", "@", "K", "1", "@@", "k"})
                    for (int n = 0; n < 12; ++n) {
                        const std::string run = n % 4 == 0 ? std::string(40, 'a') : randomrun(random, 60);
                        const std::string line = run + boundary + randomrun(random, 60);
                        newline();
                        for (std::size_t p = 0; p < line.size(); ++p)
                            expectsame(line, p, static_cast<int>(line.size() - p), n % 2);
                        if (HasFailure()) return;
                    }
            }
}

// Settings changed between calls on the same line are noticed.
TEST_F(Lookahead, TheSameLineUnderOtherSettings) {
    const std::string line = "HanGEulkans-gak";
    auto everyposition = [&] {
        for (std::size_t p = 0; p < line.size(); ++p)
            for (int mustinitial : {0, 1}) expectsame(line, p, static_cast<int>(line.size() - p), mustinitial);
    };
    everyposition();
    Settings.seox = 1;
    newline();
    everyposition();
    Settings.capon = 0;
    newline();
    everyposition();
    Settings.delim = 'g';
    newline();
    everyposition();
}

// The trace of a parse on a fresh line is the recursive one's, less the
// attempts whose outcome was already known.
TEST_F(Lookahead, TracesInTheOrderOfTheRecursion) {
    std::mt19937 random(7);
    Settings.debug5 = 1;
    std::string expected;
    testing::internal::CaptureStderr();
    for (int n = 0; n < 3000; ++n) {
        Settings.seox = static_cast<Flag>(n % 2);
        Settings.capon = static_cast<Flag>(n / 2 % 2);
        std::string line = n % 50 == 0 ? randomrun(random, 120) : randomtext(random, 24);
        int mustinitial = n / 4 % 2;
        Known known;
        referencesyllable(line.c_str(), static_cast<int>(line.size()), mustinitial, &known);
        expected += known.trace;
        newline();
        std::int16_t consumed, vowelseen;
        parsed(line.c_str(), static_cast<std::int16_t>(line.size()), consumed, vowelseen, mustinitial);
    }
    std::string trace = testing::internal::GetCapturedStderr();
    auto differ = std::mismatch(trace.begin(), trace.end(), expected.begin(), expected.end());
    std::size_t at = static_cast<std::size_t>(differ.first - trace.begin());
    EXPECT_TRUE(trace == expected) << "first difference at " << at << ": got \""
                                   << trace.substr(at > 40 ? at - 40 : 0, 80) << "\", expected \""
                                   << expected.substr(at > 40 ? at - 40 : 0, 80) << "\"";
}

std::string kkaline(int copies, const char* tail) {
    std::string line = "a";
    for (int i = 0; i < copies; ++i) line += "kka";
    return line + tail;
}

// Parsed by plain recursion, "a" + "kka" * 20 + "x" takes 2^22 - 2 attempts;
// here no position is attempted more than once with each mustinitial.
TEST_F(Lookahead, AttemptsAtMostTwicePerPosition) {
    const std::string line = kkaline(20, "x");
    Settings.debug5 = 1;
    testing::internal::CaptureStderr();
    std::int16_t consumed, vowelseen;
    for (std::size_t p = 0; p < line.size(); ++p)
        EXPECT_EQ(parsed(line.c_str() + p, static_cast<std::int16_t>(line.size() - p), consumed, vowelseen, 0),
                  nullptr);
    std::string trace = testing::internal::GetCapturedStderr();
    std::size_t attempts = 0;
    for (std::size_t at = trace.find("zvsyllable("); at != std::string::npos; at = trace.find("zvsyllable(", at + 1))
        ++attempts;
    EXPECT_GE(attempts, line.size() / 3);
    EXPECT_LE(attempts, 2 * line.size());
}

// Walks a line the way the scanner does; gives the syllables, or "none at
// position" where one is missing.
std::string walkline(const std::string& line) {
    std::string found;
    std::size_t p = 0;
    while (p < line.size()) {
        std::int16_t consumed, vowelseen;
        const char* s = parsed(line.c_str() + p, static_cast<std::int16_t>(line.size() - p), consumed, vowelseen, 0);
        if (!s) return found + "none at " + std::to_string(p);
        found += s;
        found += ' ';
        p += static_cast<std::size_t>(consumed);
    }
    return found;
}

// The longest lines: every syllable of them looks ahead to the line's end.
TEST_F(Lookahead, LongLinesComplete) {
    std::string longest = kkaline(2665, "x");  // 7997 characters and the newline
    std::int16_t consumed, vowelseen;
    EXPECT_EQ(parsed(longest.c_str(), static_cast<std::int16_t>(longest.size()), consumed, vowelseen, 0), nullptr);
    EXPECT_EQ(parsed(longest.c_str() + 1, static_cast<std::int16_t>(longest.size() - 1), consumed, vowelseen, 1),
              nullptr);

    std::string kka = kkaline(2665, "");
    std::string expected = "a ";
    for (int i = 0; i < 2665; ++i) expected += "kka ";
    EXPECT_EQ(walkline(kka), expected);

    for (std::size_t length : {std::size_t{7998}, std::size_t{INT16_MAX}}) {
        newline();
        std::string vowels(length, 'a');
        const char* s = parsed(vowels.c_str(), static_cast<std::int16_t>(length), consumed, vowelseen, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s, "a");
        EXPECT_EQ(consumed, 1);
        if (length == 7998) {
            EXPECT_EQ(walkline(vowels).size(), 2 * length);
        }
    }
}

// Lines of every kind of piece, long runs of letters among them, so that
// the scan takes its rows of syllables and the parse its fills.
std::string randomline(std::mt19937& random) {
    static const char* const pieces[] = {"a", "kka", "an", "ng", "-", "-", "@", "A", "KA", "HanGeul", "*k", "*ng",
                                         "<ks:b0a1>", "<ks: b 0>", "x", " ", "\t", "\x82\xa0", "\xe9", "'", "hangul",
                                         "annyeong", "Dae-han", "min-kuk", "seoul", "kkakka", "yo", "@i"};
    std::string line;
    const int n = std::uniform_int_distribution<int>(0, 30)(random);
    for (int i = 0; i < n; ++i) {
        const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(std::size(pieces)) + 2)(random);
        if (pick >= static_cast<int>(std::size(pieces)))
            line += randomrun(random, std::uniform_int_distribution<std::size_t>(1, 60)(random));
        else
            line += pieces[pick];
    }
    return line.substr(0, 7990);
}

// Every syllable the scan cuts, by whichever of its ways, is the plainly
// recursive parse's at its place, and a run of letters it leaves whole
// begins with no syllable; the pieces cover the line in order.
TEST_F(Lookahead, TheScansSyllablesAreTheRecursiveParses) {
    std::mt19937 random(11);
    static Line line;
    for (int n = 0; n < 1500; ++n) {
        Settings = SettingsRecord{};
        Settings.seox = static_cast<Flag>(n % 3 == 1);
        Settings.capon = static_cast<Flag>(n % 4 != 3);
        Settings.delim = n % 5 == 4 ? 'n' : '-';
        cutprepare();
        const std::string text = randomline(random);
        cutline(line, text.c_str(), static_cast<int>(text.size()));
        int at = 0;
        for (int i = 0; i < line.count; ++i) {
            const Piece& piece = line.piece[i];
            ASSERT_EQ(piece.at, at) << text;
            at += piece.length;
            const char* p = text.c_str() + piece.at;
            const int left = static_cast<int>(text.size()) - piece.at;
            SCOPED_TRACE("\"" + text + "\" at " + std::to_string(piece.at));
            if (piece.kind == PieceKind::SYLLABLE) {
                const Reference r = referencesyllable(p, left, 0, nullptr);
                ASSERT_TRUE(r.found);
                char spelling[LONGESTSYLLABLE + 1];
                keytext(piece.value, spelling);
                EXPECT_EQ(r.spelling, spelling);
                const bool dropped = r.consumed < left && p[r.consumed] == Settings.delim;
                EXPECT_EQ(piece.length, r.consumed + (dropped ? 1 : 0));
            } else if (piece.kind == PieceKind::PLAIN && p[0] >= 'a' && p[0] <= 'z' && p[0] != Settings.delim) {
                EXPECT_FALSE(referencesyllable(p, left, 0, nullptr).found);
            }
        }
        ASSERT_EQ(at, static_cast<int>(text.size())) << text;
    }
}

// The parse reads letters ahead before it knows that it needs them, but
// never past the NUL that ends a line: each line here ends an allocation
// of its own, where the asan preset finds any read beyond it, and its
// pieces are those of the same text with letters after its NUL.  The ends
// of runs of letters are where the reads ahead stop short, so the lines
// are short runs with what may end them.
TEST_F(Lookahead, NothingPastTheLinesEndIsRead) {
    std::mt19937 random(23);
    static Line tight, roomy;
    for (int n = 0; n < 4000; ++n) {
        Settings = SettingsRecord{};
        Settings.seox = static_cast<Flag>(n % 3 == 1);
        Settings.capon = static_cast<Flag>(n % 4 != 3);
        cutprepare();
        std::string text = randomrun(random, std::uniform_int_distribution<std::size_t>(1, 9)(random));
        if (n % 2) text += randomtext(random, 2);
        const auto size = static_cast<int>(text.size());
        const auto line = std::make_unique<char[]>(text.size() + 1);
        std::copy(text.begin(), text.end(), line.get());
        line[text.size()] = '\0';
        const std::string padded = text + '\0' + "kkakka";
        cutline(tight, line.get(), size);
        cutline(roomy, padded.c_str(), size);
        SCOPED_TRACE("\"" + text + "\"");
        ASSERT_EQ(tight.count, roomy.count);
        for (int i = 0; i < tight.count; ++i) {
            EXPECT_EQ(tight.piece[i].at, roomy.piece[i].at);
            EXPECT_EQ(tight.piece[i].length, roomy.piece[i].length);
            EXPECT_EQ(tight.piece[i].kind, roomy.piece[i].kind);
            EXPECT_EQ(tight.piece[i].value, roomy.piece[i].value);
        }
    }
}

// Empty switch texts switch at every position, once each way: a piece of
// no bytes before nearly every byte, and the longest line still fits.
TEST_F(Lookahead, EmptySwitchTextsAtEveryByte) {
    static Line line;
    Settings.zvon[0] = Settings.zvoff[0] = '\0';
    cutprepare();
    const std::string text(7997, '.');
    cutline(line, text.c_str(), static_cast<int>(text.size()));
    int switches = 0, at = 0;
    for (int i = 0; i < line.count; ++i) {
        ASSERT_EQ(line.piece[i].at, at);
        at += line.piece[i].length;
        switches += line.piece[i].kind == PieceKind::SWITCH;
    }
    EXPECT_EQ(at, 7997);
    EXPECT_GE(switches, 7997);
    Settings.inzv = 1;
}

}  // namespace
