// The word stage over the pieces of a line.
#include "stages/wordstage.h"

#include <cstdint>

#include "hangul/syllable.h"
#include "hanja/words.h"

namespace {

// The modern syllable number of each piece of the line that is a syllable
// with one, else -1, and -1 after the last piece: each is asked for by
// every word that may take it.
int numbers[2 * LINESIZE + 1];
// The pieces whose syllable and the next one's both have a number and
// whose syllable begins keys of two or more.
int pairsat[2 * LINESIZE];
int paircount = 0;

// The pieces' numbers, and the places of pairs, without a branch on what
// each piece is, which text changes too often to predict: a piece of
// another kind has its number made and dropped.
void numberpieces(const Line& line) {
    paircount = 0;
    bool before = false;  // the piece before has a number, one that begins keys
    for (int i = 0; i < line.count; ++i) {
        const Piece& piece = line.piece[i];
        const unsigned number = keynumber(piece.value);  // any value's rows are in the tables
        const bool has = (piece.kind == PieceKind::SYLLABLE) & (number < MODERNSYLLABLES);
        numbers[i] = static_cast<int>(number | (0u - static_cast<unsigned>(!has)));  // all ones, -1, for none
        pairsat[paircount] = i - 1;
        paircount += before & has;
        before = has & wordbegins(number);
    }
    numbers[line.count] = -1;
}

// The longest key of two or more syllables that begins at piece i, walked
// one syllable at a time from the node of its first two until no key goes
// on: its syllables, 0 for none, and its node.
int longestkey(int i, WordNode node, WordNode& key) {
    int longest = 0;
    if (wordiskey(node)) longest = 2, key = node;
    for (int k = 2; k < WORDSYLLABLES && numbers[i + k] >= 0; ++k) {
        node = wordstep(node, static_cast<unsigned>(numbers[i + k]));
        if (node < 0) break;
        if (wordiskey(node)) longest = k + 1, key = node;
    }
    return longest;
}

}  // namespace

void findwords(Line& line) {
    line.words = 0;
    numberpieces(line);
    // Every pair's first read is asked for before any is looked up, so that
    // the reads overlap; then only the pairs at pieces that no word has
    // taken are looked up, and walked on from.
    wordpairsahead(numbers, pairsat, paircount);
    int next = 0;  // the first piece that no word has taken
    for (int j = 0; j < paircount; ++j) {
        const int i = pairsat[j];
        if (i < next) continue;
        const WordNode pair = wordpair(numbers[i], numbers[i + 1], numbers[i + 2]);
        if (pair < 0) continue;
        WordNode key = -1;
        const int syllables = longestkey(i, pair, key);
        if (syllables < 2) continue;
        line.word[line.words++] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(syllables), key};
        next = i + syllables;
    }
    // For the writer, once the walks are done: what the words' reads ask
    // for first was asked for with the pairs, and is in the cache by now.
    for (int w = 0; w < line.words; ++w) wordprefetch(line.word[w].key);
}
