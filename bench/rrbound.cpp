// The RR reader's upper bound: for each line "hangul TAB romanized" on
// standard input, one flag a blank-separated word of the Hangul (1: the
// original is among the paths of the lattice of its romanized word), so
// that a choice by statistics can do no better.  A word's runs of letters
// and boundaries must each read back its runs of syllables, in order, and
// every other byte must be the same.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "guess/rr.h"

namespace {

bool isletter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool inrun(char c) { return isletter(c) || c == '-' || c == '\''; }

// The text's pieces: runs of modern syllables (as numbers) or of letters
// and boundaries, and every other byte alone, as strings.
struct Piece {
    bool run;
    std::string text;
    std::vector<std::uint16_t> syllables;
};

int syllableat(const std::string& s, std::size_t k) {
    if (k + 2 >= s.size()) return -1;
    const auto b0 = static_cast<unsigned char>(s[k]), b1 = static_cast<unsigned char>(s[k + 1]),
               b2 = static_cast<unsigned char>(s[k + 2]);
    if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return -1;
    const int c = (b0 & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F);
    return c >= 0xAC00 && c <= 0xD7A3 ? c - 0xAC00 : -1;
}

std::vector<Piece> piecesof(const std::string& s, bool hangul) {
    std::vector<Piece> out;
    for (std::size_t k = 0; k < s.size();) {
        Piece p{false, {}, {}};
        if (hangul) {
            while (k < s.size() && syllableat(s, k) >= 0) {
                p.syllables.push_back(static_cast<std::uint16_t>(syllableat(s, k)));
                k += 3;
            }
            p.run = !p.syllables.empty();
        } else if (isletter(s[k])) {
            // Quotes and hyphens around a word are its punctuation.
            while (k < s.size() && inrun(s[k])) p.text += s[k++];
            while (!isletter(p.text.back())) {
                p.text.pop_back();
                --k;
            }
            p.run = true;
        }
        if (!p.run) p.text = s[k++];
        out.push_back(p);
    }
    return out;
}

bool readsas(const std::string& text, const std::vector<std::uint16_t>& word) {
    std::vector<GuessEdge> edges(16 * text.size() + 16);
    int count;
    while ((count = rrlattice(text.data(), static_cast<int>(text.size()), edges.data(),
                              static_cast<int>(edges.size()))) < 0)
        edges.resize(2 * edges.size());
    std::vector<int> reached, next;
    for (int e = 0; e < count; ++e)
        if (edges[e].from == 0 && edges[e].syllable == word[0]) reached.push_back(e);
    for (std::size_t k = 1; k < word.size() && !reached.empty(); ++k) {
        next.clear();
        for (int e = 0; e < count; ++e) {
            if (edges[e].syllable != word[k]) continue;
            for (int left : reached)
                if (rrjoin(edges[left], edges[e])) {
                    next.push_back(e);
                    break;
                }
        }
        reached.swap(next);
    }
    for (int e : reached)
        if (edges[e].to == text.size()) return true;
    return false;
}

bool wordreads(const std::string& hangul, const std::string& roman) {
    const std::vector<Piece> h = piecesof(hangul, true), r = piecesof(roman, false);
    if (h.size() != r.size()) return false;
    for (std::size_t k = 0; k < h.size(); ++k) {
        if (h[k].run != r[k].run) return false;
        if (h[k].run ? !readsas(r[k].text, h[k].syllables) : h[k].text != r[k].text) return false;
    }
    return true;
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::size_t k = 0;
    while (k < s.size()) {
        while (k < s.size() && s[k] == ' ') ++k;
        const std::size_t start = k;
        while (k < s.size() && s[k] != ' ') ++k;
        if (k > start) out.push_back(s.substr(start, k - start));
    }
    return out;
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t tab = line.find('\t');
        const std::vector<std::string> h = words(line.substr(0, tab)),
                                       r = words(tab == std::string::npos ? "" : line.substr(tab + 1));
        std::string flags;
        for (std::size_t k = 0; k < h.size(); ++k) flags += k < r.size() && wordreads(h[k], r[k]) ? '1' : '0';
        std::cout << flags << '\n';
    }
}
