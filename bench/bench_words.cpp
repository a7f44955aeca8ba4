// What the dictionary costs under -words: libhangul's own load of the system
// dictionary, and one lookup of the longest key that begins a text of four
// syllables, answered by the dictionary (a query) or by the cache.
#include <benchmark/benchmark.h>
#include <hangul.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hanja/words.h"

namespace {

// The UTF-8 of Hangul syllable s (0 to 11171).
std::string syllable(std::uint32_t s) {
    const std::uint32_t c = 0xAC00 + s;
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// Texts of four syllables, each of the initial k or h, any vowel, and no
// final or the final n: every one is a key of one syllable, and many a
// pair of them one of two.
std::vector<std::string> texts(int count) {
    std::vector<std::string> all;
    std::uint32_t x = 1996;
    for (int i = 0; i < count; ++i) {
        std::string t;
        for (int k = 0; k < 4; ++k) {
            x = x * 1103515245u + 12345u;
            const std::uint32_t s = (x >> 8) % 588 / 28 * 28 + (x >> 20) % 2 * 4;  // no final or final n
            t += syllable(((x >> 16) % 2 ? 18 * 588 : 0) + s);
        }
        all.push_back(t);
    }
    return all;
}

void LibraryLoad(benchmark::State& state) {
    for (auto _ : state) {
        HanjaTable* table = hanja_table_load(SystemDictionary);
        benchmark::DoNotOptimize(table);
        hanja_table_delete(table);
    }
}

bool loaded = false;

void load() {
    if (!loaded) wordsload(nullptr);
    loaded = true;
}

// Cycles through twice as many texts as the cache holds, each in a slot
// another has taken since: every lookup is a query.
void Query(benchmark::State& state) {
    load();
    const std::vector<std::string> all = texts(1 << 14);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wordmatch(all[i].c_str(), 4));
        i = (i + 1) % all.size();
    }
}

void Cached(benchmark::State& state) {
    load();
    const std::vector<std::string> all = texts(1);
    for (auto _ : state) benchmark::DoNotOptimize(wordmatch(all[0].c_str(), 4));
}

BENCHMARK(LibraryLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(Query)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cached)->Unit(benchmark::kMicrosecond);

}  // namespace
