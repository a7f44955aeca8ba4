// The word stage over the pieces of a line.
#include "stages/wordstage.h"

#include <cstdint>

#include "hangul/syllable.h"
#include "hanja/words.h"

namespace {

// The modern syllable number of piece i where it is a syllable that has
// one, else -1.
int modernat(const Line& line, int i) {
    if (i >= line.count || line.piece[i].kind != PieceKind::SYLLABLE) return -1;
    const unsigned number = keynumber(line.piece[i].value);
    return number < MODERNSYLLABLES ? static_cast<int>(number) : -1;
}

}  // namespace

void findwords(Line& line) {
    line.words = 0;
    std::uint16_t run[WORDSYLLABLES];
    for (int i = 0; i < line.count;) {
        int count = 0;
        for (int number; count < WORDSYLLABLES && (number = modernat(line, i + count)) >= 0; ++count)
            run[count] = static_cast<std::uint16_t>(number);
        const int syllables = count >= 2 ? wordmatch(run, count) : 0;
        if (syllables >= 2) {
            line.word[line.words++] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(syllables)};
            i += syllables;
        } else {
            ++i;
        }
    }
}
