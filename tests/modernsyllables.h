// Test helpers: the spellings of the 11172 modern Hangul syllables by the
// catalogue's rule (initial, vowel and final in Unicode's jamo order), and
// UTF-8 of a code point.
#pragma once

#include <string>
#include <vector>

inline const char* const ModernInitials[] = {"k", "kk", "n", "t", "tt", "r", "m", "p", "pp", "s",
                                             "ss", "", "j", "jj", "ch", "kh", "th", "ph", "h"};
inline const char* const ModernVowels[] = {"a", "ae", "ya", "yae", "eo", "e", "yeo", "ye", "o", "wa", "wae",
                                           "oe", "yo", "u", "wo", "we", "wi", "yu", "eu", "eui", "i"};
inline const char* const ModernFinals[] = {"", "k", "kk", "ks", "n", "nj", "nh", "t", "l", "lk",
                                           "lm", "lp", "ls", "lth", "lph", "lh", "m", "p", "ps", "s",
                                           "ss", "ng", "j", "ch", "kh", "th", "ph", "h"};

// Spelling i is that of U+AC00 + i.
inline std::vector<std::string> modernspellings() {
    std::vector<std::string> all;
    for (const char* initial : ModernInitials)
        for (const char* vowel : ModernVowels)
            for (const char* final : ModernFinals) all.push_back(std::string(initial) + vowel + final);
    return all;
}

inline std::string utf8of(char32_t c) {
    std::string s;
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}
