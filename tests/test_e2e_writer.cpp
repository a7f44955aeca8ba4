// The output writer end to end: output lines by kind of piece, the piece
// trace, silent, and the Shift-JIS candidate lists as written.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "ground/settings.h"
#include "e2ecase.h"
#include "hanja/catalogue.h"
#include "hanja/jistable.h"
#include "hanja/reading.h"
#include "iconvtext.h"
#include "modernsyllables.h"

namespace {

const std::string an = "an  \t: " + sjis("安岸按晏案眼雁鞍顔鮟") + "\n";
const std::string nyeong = "nyeong\t: " + sjis("寧") + "nq\n";

TEST(E2eWriter, WorkedExample) {
    expectrun({{"-debug2"},
               "an-nyeong kka *k x\n",
               an + nyeong + " \nkka \t: hanja eops-eum\n \n<*k>\n \nx\n\n\n",
               "<an><nyeong> <kka> <#k> x\n"});
}

TEST(E2eWriter, RoadOfOneLine) {
    expectruns({
        {{}, "an-nyeong\n", an + nyeong + "\n\n"},
        {{"an-nyeong"}, "", an + nyeong + "\n\n"},
    });
}

TEST(E2eWriter, OutputLines) {
    const std::string ka = sjis("伽佳假價加可呵哥嘉嫁家暇架枷柯歌珂痂稼苛茄街袈訶賈跏軻迦駕");
    expectruns({
        // padded to four characters; longer spellings whole
        {{}, "ka\n", "ka  \t: " + ka + "\n\n\n"},
        {{}, "hil\n", "hil \t: " + sjis("詰") + "\n\n\n"},
        {{}, "kkeui\n", "kkeui\t: hanja eops-eum\n\n\n"},
        // an empty converted line gives just the two empty lines
        {{}, "\n\n", "\n\n\n\n"},
        {{"-notra"}, "an [x]\n", "an [x]\n"},
        {{}, "//dump\npol\n//jnew\nka\n", "pol \t: <ks:dce3>\n\n\nka  \t: " + sjis("伽佳仮価加可呵哥嘉嫁家暇架枷柯歌珂痂稼苛茄街袈訶賈跏軻迦駕") + "\n\n\n"},
    });
}

TEST(E2eWriter, TraceMarkers) {
    expectruns({
        {{"-debug2", "-silent"}, "kkeui *a *k\n", "", "<#kkeui> <*a> <#k>\n"},
        // the trace keeps its asterisk, the output line uses the nath character
        {{"-debug2"}, "//nath=!\n!a\n", "<!a>\n\n\n", "<*a>\n"},
        // unconverted lines are traced only when standard output is silent
        {{"-debug2", "-notra"}, "an\n", "an\n", ""},
        {{"-debug2", "-notra", "-silent"}, "an\n", "", "an\n"},
        {{"-debug2", "-silent"}, "//optthru\n//kw\nan\n", "", "//optthru\n//kw\n<an>\n"},
        {{"-silent"}, "an-nyeong\n", ""},
    });
}

// The candidate lists are built once per reading and then copied; option
// lines that switch jnew and dump between lines must still give each line
// the list of the settings in force, in Shift-JIS and in UTF-8: each
// section as a run with those settings on the command line lists it.
TEST(E2eWriter, CandidateListsFollowOptionLines) {
    struct Section {
        const char* option;  // the option line before the section
        std::vector<std::string> args;  // the settings in force after it
    };
    const Section sections[] = {{"", {}},
                                {"//jnew", {"-jnew"}},
                                {"//jold", {}},
                                {"//dump", {"-dump"}},
                                {"//jnew", {"-jnew", "-dump"}},
                                {"//jold", {"-dump"}},
                                {"//jnew", {"-jnew", "-dump"}}};
    std::string readings;
    for (int i = 0; i < READINGS; ++i) readings += std::string(ReadingIndex[i].reading) + "\n";
    for (const std::vector<std::string>& utf8 : {std::vector<std::string>{}, {"-utf8"}}) {
        std::string in, out;
        for (const Section& s : sections) {
            if (*s.option) in += std::string(s.option) + "\n";
            in += readings;
            std::vector<std::string> args = s.args;
            args.insert(args.end(), utf8.begin(), utf8.end());
            out += runtarvik(args, readings).out;
        }
        expectrun({utf8, in, out});
    }
    // and the sections differ: the settings change the lists
    EXPECT_NE(runtarvik({"-jnew"}, readings).out, runtarvik({}, readings).out);
    EXPECT_NE(runtarvik({"-dump"}, readings).out, runtarvik({}, readings).out);
}

// Every modern syllable's line carries its own spelling, the first time
// and every time after it; one without a reading says so.
TEST(E2eWriter, EveryModernSyllableHasItsOwnLine) {
    const std::vector<std::string> spellings = modernspellings();
    std::set<std::string> readings;
    for (int i = 0; i < READINGS; ++i) readings.insert(ReadingIndex[i].reading);
    std::string line, in;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        line += (i % 50 ? "-" : "") + spellings[i];
        if (i % 50 == 49 || i + 1 == spellings.size()) {
            in += line + "\n";
            line.clear();
        }
    }
    RunResult r = runtarvik({}, in + in);
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> lines;  // without the two empty lines after each input line
    for (std::size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1)
        if (end > at) lines.push_back(r.out.substr(at, end - at));
    ASSERT_EQ(lines.size(), 2 * spellings.size());
    int wrong = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& s = spellings[k % spellings.size()];
        std::string field = s;
        field.resize(std::max<std::size_t>(field.size(), 4), ' ');
        field += "\t: ";
        const bool right = readings.count(s) ? lines[k].rfind(field, 0) == 0 && lines[k] != field + "hanja eops-eum"
                                             : lines[k] == field + "hanja eops-eum";
        if (!right && ++wrong <= 5) ADD_FAILURE() << s << ": " << lines[k];
    }
    EXPECT_EQ(wrong, 0);
}

// Syllables with extension jamo have lines of their own as well, spelled
// by their rows (yoe is written yoi), the first time and after it; and
// their Hangul text.
TEST(E2eWriter, ExtensionSyllablesHaveTheirOwnLines) {
    const std::string none = "\t: hanja eops-eum\n";
    expectrun({{"-seox"},
               "za-yoe zan an za\nyoe za\n",
               "za  " + none + "yoi " + none + " \nzan " + none + " \n" + an + " \nza  " + none + "\n\n" +
                   "yoi " + none + " \nza  " + none + "\n\n"});
    // as Hangul text, conjoining jamo: pansios and a; ieung and yo-i; n
    expectrun({{"-hangul", "-seox"},
               "za-yoe zan za\nza\n",
               "\u1140\u1161\u110B\u1188 \u1140\u1161\u11AB \u1140\u1161\n\u1140\u1161\n"});
}

// The listing of a long mixed input is Shift-JIS throughout: every reading,
// every catalogue syllable, capitals, delimiters, jamo, Shift-JIS text and
// KS codes, under the default lists and under jnew.
TEST(E2eWriter, WholeOutputIsShiftJis) {
    std::string in;
    for (int i = 0; i < READINGS; ++i) in += std::string(ReadingIndex[i].reading) + "-";
    in += "\n";
    for (int i = 0; i < SYLLABLES; ++i) in += std::string(SyllableCatalogue[i]) + (i % 3 ? " " : "\n");
    in += "\nHanGeul an-nyeong an--nyeong *k *ngng kkeui [xyz] 123 " + sjis("漢字のテキスト") + " <ks:b0a1> ka@\n";
    const std::string mixed = in + "//jnew\n" + in;
    RunResult r = runtarvik({}, mixed);
    EXPECT_EQ(r.status, 0);
    EXPECT_GT(r.out.size(), mixed.size());
    const std::string utf8 = converted("UTF-8", "SHIFT_JIS", r.out);
    EXPECT_NE(utf8, "<iconv failed>");
    EXPECT_NE(utf8.find("an  \t: 安岸按晏案眼雁鞍顔鮟\nnyeong\t: 寧nq\n"), std::string::npos);
}

}  // namespace

namespace {

// Standard output that is no terminal is written in large blocks; whatever
// is left when a later line proves fatal is still written, before the exit.
TEST(E2eWriter, OutputBeforeAFatalLineIsAllWritten) {
    std::string in, out;
    for (int i = 0; i < 20000; ++i) {
        in += "x\n";
        out += "x\n\n\n";
    }
    in += std::string(8000, 'x') + "\n";
    expectrun({{}, in, out, "line #20001 too long\n", 1});
}

}  // namespace

namespace {

// Runs tarvik with the arguments on the input, standard output and
// standard error in one file, each byte where its write put it.
std::string runonefile(const std::vector<std::string>& args, const std::string& input) {
    char inpath[] = "/tmp/tarvikinXXXXXX", outpath[] = "/tmp/tarvikoutXXXXXX";
    const int in = mkstemp(inpath), out = mkstemp(outpath);
    if (in < 0 || out < 0 || write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) return "";
    const pid_t pid = fork();
    if (pid == 0) {
        lseek(in, 0, SEEK_SET);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        exectarvik(args);
    }
    waitpid(pid, nullptr, 0);
    std::string all;
    char buf[65536];
    lseek(out, 0, SEEK_SET);
    for (ssize_t got; (got = read(out, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(got));
    close(in);
    close(out);
    unlink(inpath);
    unlink(outpath);
    return all;
}

// Standard output that is no terminal goes out in blocks of 65536 bytes,
// each written when the next byte finds it full: a message on standard
// error comes after the blocks that were full before it, the rest of the
// output after it, however the lines fall across the blocks; as a listing
// and as Hangul text.
TEST(E2eWriter, AMessageFollowsTheFullBlocksOfOutput) {
    constexpr std::size_t BLOCK = 65536;
    const std::string toolong = std::string(8000, 'x') + "\n";
    std::string syllables;
    for (int i = 0; i < 3000; ++i) syllables += "an-nyeong ha-sim-ni-kka kkeui x *k " + std::to_string(i) + "\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"-hangul"}}) {
        // lines that fill two blocks exactly: the second is written after the message
        std::string exact;
        const std::size_t xlines = 2 * BLOCK / runtarvik(args, "x\n").out.size();
        for (std::size_t i = 0; i < xlines; ++i) exact += "x\n";
        for (const std::string& head : {syllables, exact, "//jnew\n" + syllables + "//dump\n" + syllables}) {
            const std::string out = runtarvik(args, head).out;
            ASSERT_GT(out.size(), BLOCK);
            const std::size_t before = (out.size() - 1) / BLOCK * BLOCK;
            const auto lines = std::count(head.begin(), head.end(), '\n');
            const std::string message = "line #" + std::to_string(lines + 1) + " too long\n";
            const std::string got = runonefile(args, head + toolong);
            const std::string want = out.substr(0, before) + message + out.substr(before);
            // compared without a listing of the two: they are long
            std::size_t same = 0;
            while (same < got.size() && same < want.size() && got[same] == want[same]) ++same;
            EXPECT_TRUE(got == want) << "the same up to byte " << same << " of " << want.size()
                                     << ", the message at " << before << (args.empty() ? "" : ", -hangul");
        }
    }
}

}  // namespace
