// What the dictionary costs under -words: the load of the system dictionary
// into the index, one lookup of the longest key that begins a text of four
// syllables with the text of its words, and one step of the walk.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "hanja/words.h"

namespace {

// Texts of four syllables by their numbers, each of the initial k or h, any
// vowel, and no final or the final n: every one is a key of one syllable,
// and many a pair of them one of two.
std::vector<std::uint16_t> texts(int count) {
    std::vector<std::uint16_t> all;
    std::uint32_t x = 1996;
    for (int i = 0; i < count * 4; ++i) {
        x = x * 1103515245u + 12345u;
        const std::uint32_t s = (x >> 8) % 588 / 28 * 28 + (x >> 20) % 2 * 4;  // no final or final n
        all.push_back(static_cast<std::uint16_t>(((x >> 16) % 2 ? 18 * 588 : 0) + s));
    }
    return all;
}

void Load(benchmark::State& state) {
    for (auto _ : state) wordsload(&SystemDictionary, 1);
}

bool loaded = false;

void load() {
    if (!loaded) wordsload(&SystemDictionary, 1);
    loaded = true;
}

void Match(benchmark::State& state) {
    load();
    const std::vector<std::uint16_t> all = texts(1 << 14);
    std::size_t i = 0;
    for (auto _ : state) {
        if (wordmatch(all.data() + i, 4)) benchmark::DoNotOptimize(wordlist());
        i = (i + 4) % all.size();
    }
}

void Step(benchmark::State& state) {
    load();
    const std::vector<std::uint16_t> all = texts(1 << 14);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wordstep(wordstep(WORDROOT, all[i]), all[i + 1]));
        i = (i + 4) % all.size();
    }
}

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Match)->Unit(benchmark::kMicrosecond);
BENCHMARK(Step)->Unit(benchmark::kMicrosecond);

}  // namespace
