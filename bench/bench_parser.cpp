// The syllable parser on lines of up to 7998 characters: time per character
// should not grow with the length.
//
// Lines:
//   kka     "a" + "kka" * k + "x": every syllable looks ahead to the line's end
//           and fails there (exponential when parsed by plain recursion);
//   vowels  "a" * n: one look-ahead nested per character;
//   normal  ordinary romanized text with blanks and delimiters.
// Start parses at position 0 of a fresh line; Walk asks at every position
// from the start on, stepping over a syllable and one delimiter after it, or
// over one character where no syllable begins, as the scanner moves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ground/settings.h"
#include "roman/parser.h"

namespace {

// Begins the line anew, as the scanner does for every line it cuts: the
// parser's memory belongs to one line.
void newline(const std::string& line) {
    parseline(line.c_str() + line.size(), static_cast<int>(line.size()));
}

std::string kkaline(std::size_t n) {
    std::string line(n - 2 - (n - 2) / 3 * 3 + 1, 'a');  // pads to n
    while (line.size() + 3 < n) line += "kka";
    return line + "x";
}

std::string vowelline(std::size_t n) { return std::string(n, 'a'); }

std::string normalline(std::size_t n) {
    const std::string text = "an-nyeong hangeul kkachi-ga dalgi seoul-eseo gimchi HanGeul weon ";
    std::string line;
    while (line.size() < n) line += text;
    line.resize(n);
    return line;
}

std::int16_t walk(const std::string& line) {
    std::int16_t syllables = 0;
    const char* p = line.c_str();
    int left = static_cast<int>(line.size());
    while (left > 0) {
        std::int16_t consumed;
        if (zvsyllable(p, static_cast<std::int16_t>(left), consumed, 0) >= 0) {
            ++syllables;
            if (consumed < left && p[consumed] == Settings.delim) ++consumed;
        } else {
            consumed = 1;
        }
        p += consumed;
        left -= consumed;
    }
    return syllables;
}

void report(benchmark::State& state, std::size_t n) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
    state.counters["per_char"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

template <std::string (*makeline)(std::size_t)>
void Start(benchmark::State& state) {
    std::size_t n = static_cast<std::size_t>(state.range(0));
    std::string line = makeline(n);
    parseprepare();
    for (auto _ : state) {
        newline(line);
        std::int16_t consumed;
        benchmark::DoNotOptimize(zvsyllable(line.c_str(), static_cast<std::int16_t>(n), consumed, 0));
    }
    report(state, n);
}

template <std::string (*makeline)(std::size_t)>
void Walk(benchmark::State& state) {
    std::size_t n = static_cast<std::size_t>(state.range(0));
    std::string line = makeline(n);
    parseprepare();
    for (auto _ : state) {
        newline(line);
        benchmark::DoNotOptimize(walk(line));
    }
    report(state, n);
}

void lengths(benchmark::internal::Benchmark* b) {
    for (int n : {100, 1000, 4000, 7998}) b->Arg(n);
}

BENCHMARK(Start<kkaline>)->Name("kka/Start")->Apply(lengths);
BENCHMARK(Walk<kkaline>)->Name("kka/Walk")->Apply(lengths);
BENCHMARK(Start<vowelline>)->Name("vowels/Start")->Apply(lengths);
BENCHMARK(Walk<vowelline>)->Name("vowels/Walk")->Apply(lengths);
BENCHMARK(Start<normalline>)->Name("normal/Start")->Apply(lengths);
BENCHMARK(Walk<normalline>)->Name("normal/Walk")->Apply(lengths);

}  // namespace
