// TEMPORARY: stands in for syllablehangul until it lands on main.
#include "roman/hangulstub.h"

#include <cstring>
#include <string>
#include <unordered_map>

// Finds the spelling in a map filled on the first call with each of the 11172 modern Hangul
// syllables, then writes the syllable's three UTF-8 bytes and a closing 0 to out, which needs room
// for four; an unknown spelling gives 0 and an empty string.
int syllablehangul(const char* spelling, char* out) {
    static const char* const I[] = {"k", "kk", "n", "t", "tt", "r", "m", "p", "pp", "s", "ss", "", "j", "jj", "ch", "kh", "th", "ph", "h"};
    static const char* const V[] = {"a", "ae", "ya", "yae", "eo", "e", "yeo", "ye", "o", "wa", "wae", "oe", "yo", "u", "wo", "we", "wi", "yu", "eu", "eui", "i"};
    static const char* const F[] = {"", "k", "kk", "ks", "n", "nj", "nh", "t", "l", "lk", "lm", "lp", "ls", "lth", "lph", "lh", "m", "p", "ps", "s", "ss", "ng", "j", "ch", "kh", "th", "ph", "h"};
    static std::unordered_map<std::string, int> m;
    if (m.empty())
        for (int s = 0; s < 11172; ++s) m[std::string(I[s / 588]) + V[s % 588 / 28] + F[s % 28]] = s;
    auto it = m.find(spelling);
    if (it != m.end()) {
        int s = it->second;
        {
            // "han" is 18 * 588 + 0 * 28 + 4 = 10588, so c is 0xD55C and the bytes are ED 95 9C.
            unsigned c = 0xAC00 + s;
            out[0] = static_cast<char>(0xE0 | (c >> 12));
            out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out[2] = static_cast<char>(0x80 | (c & 0x3F));
            out[3] = 0;
            return 3;
        }
    }
    out[0] = 0;
    return 0;
}
