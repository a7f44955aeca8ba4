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
// The node of the pair of syllables that begins at each piece of pairsat,
// -1 for none.
WordNode pairs[2 * LINESIZE];
// The pieces whose syllable and the next one's both have a number and
// whose syllable begins keys of two or more.
int pairsat[2 * LINESIZE];
int paircount = 0;
// Of those, the ones where a key begins.
int startsat[2 * LINESIZE];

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

// The places of pairs where a key begins, in order, into startsat, again
// with no branch on each; gives their number.
int startsof() {
    int starts = 0;
    for (int j = 0; j < paircount; ++j) {
        startsat[starts] = pairsat[j];
        starts += pairs[pairsat[j]] >= 0;
    }
    return starts;
}

// The longest key of two or more syllables that begins at piece i, a start,
// walked one syllable at a time from its first two until no key goes on:
// its syllables, 0 for none, and its node.
int longestkey(int i, WordNode& key) {
    WordNode node = pairs[i];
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
    // The first two steps of every walk of the line are made for all its
    // pairs of syllables before any walk goes on (some for pieces that a
    // word takes): made together, their reads of the index overlap.  Then
    // only the places where a key begins are walked from.
    wordpairs(numbers, pairsat, paircount, pairs);
    const int starts = startsof();
    int next = 0;  // the first piece that no word has taken
    for (int j = 0; j < starts; ++j) {
        const int i = startsat[j];
        if (i < next) continue;
        WordNode key = -1;
        const int syllables = longestkey(i, key);
        if (syllables < 2) continue;
        line.word[line.words++] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(syllables), key};
        next = i + syllables;
    }
    // For the writer, once the walks are done: what the words' reads ask
    // for first was asked for with the pairs, and is in the cache by now.
    for (int w = 0; w < line.words; ++w) wordprefetch(line.word[w].key);
}
