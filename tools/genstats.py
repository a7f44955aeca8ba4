#!/usr/bin/env python3
"""Writes src/guess/stats.inc, the statistics that -guess scores its ways with.

    python3 tools/genstats.py -o src/guess/stats.inc
    python3 tools/genstats.py --check src/guess/stats.inc

Counted from Korean text that Debian ships: the Korean LibreOffice help
(tools/koreantext.py; every tenth page kept out, for measuring) and the
words of the Korean spell checker's dictionary (package hunspell-ko, each
word once).  A word is a run of Hangul syllables.  The file holds:

- the cost of each modern syllable (its offset from U+AC00) and of the
  word's edge, as a unigram, in COSTUNIT bits;
- the cost of a syllable after another (or after the word's start, or the
  word's end after a syllable) for the pairs seen, in a hash table; a pair
  not seen costs its context's backoff plus the unigram (absolute
  discounting, interpolated);
- the cost of each word of the help text, in a hash table by a hash of its
  syllables.

Uses the standard library only; refuses to write anything when a check fails.
"""
import collections
import math
import re
import subprocess
import unicodedata

import emit
import koreantext
from emit import check

DICTIONARY = "/usr/share/hunspell/ko.dic"
SYLLABLES = 11172
EDGE = SYLLABLES          # the word's start or end
CONTEXTS = SYLLABLES + 1
COSTUNIT = 64             # costs in 1/64 bit
MAXCOST = 65535
DISCOUNT = 0.75
DICTIONARYWEIGHT = 1.0    # a dictionary word counts as this many words of text
UNSEEN = 0.05             # the count given to a syllable never seen
HANGUL = re.compile("[\uac00-\ud7a3]+")


def hashword(numbers):
    """FNV-1a over the syllable numbers, two bytes each; never 0."""
    h = 2166136261
    for n in numbers:
        for byte in (n & 0xFF, n >> 8):
            h = ((h ^ byte) * 16777619) & 0xFFFFFFFF
    return h or 1


def slot(key, bits):
    return ((key * 2654435761) & 0xFFFFFFFF) >> (32 - bits)


def cost(p):
    return min(MAXCOST, max(0, round(-math.log2(p) * COSTUNIT)))


def dictionarywords():
    words = []
    with open(DICTIONARY, encoding="utf-8") as f:
        next(f)
        for line in f:
            word = unicodedata.normalize("NFC", line.split("/")[0].strip())
            if word and HANGUL.fullmatch(word):
                words.append(word)
    return words


def count():
    unigram = collections.Counter()
    bigram = collections.Counter()
    words = collections.Counter()

    def add(word, weight):
        s = [EDGE] + [ord(c) - 0xAC00 for c in word] + [EDGE]
        for a, b in zip(s, s[1:]):
            bigram[a, b] += weight
        for c in s[1:]:
            unigram[c] += weight
    for line in koreantext.lines():
        for word in HANGUL.findall(line):
            words[word] += 1
            add(word, 1)
    for word in dictionarywords():
        add(word, DICTIONARYWEIGHT)
    return unigram, bigram, words


def hashtable(entries, minimum):
    """Open addressing with linear probing, at most half full."""
    bits = max(minimum, (2 * len(entries) - 1).bit_length())
    keys = [0] * (1 << bits)
    costs = [0] * (1 << bits)
    for key, value in sorted(entries.items()):
        i = slot(key, bits)
        while keys[i]:
            i = (i + 1) & ((1 << bits) - 1)
        keys[i], costs[i] = key, value
    return bits, keys, costs


def build():
    unigram, bigram, words = count()
    total = sum(unigram.values())
    p = [(unigram[c] + UNSEEN) / (total + UNSEEN * CONTEXTS) for c in range(CONTEXTS)]
    context = collections.Counter()
    followers = collections.Counter()
    for (a, _), n in bigram.items():
        context[a] += n
        followers[a] += 1
    pairs = {}
    backoff = [0] * CONTEXTS
    for a in range(CONTEXTS):
        if context[a]:
            backoff[a] = cost(DISCOUNT * followers[a] / context[a])
    for (a, b), n in bigram.items():
        q = (n - DISCOUNT) / context[a] + DISCOUNT * followers[a] / context[a] * p[b]
        pairs[a * CONTEXTS + b + 1] = cost(q)
    wordtotal = sum(words.values())
    known = {}
    for word, n in words.items():
        h = hashword([ord(c) - 0xAC00 for c in word])
        check(h not in known, f"two words share the hash {h}")
        known[h] = cost(n / wordtotal)
    check(len(words) > 5000 and len(unigram) > 1000, "too little text was read")
    check(words.most_common(1)[0][0] in ("수", "있습니다", "및", "을", "경우"), "the most frequent word is odd")
    return p, backoff, hashtable(pairs, 10), hashtable(known, 10), total, wordtotal


def array(name, kind, values, out):
    out.append(f"constexpr {kind} {name}[] = {{")
    for start in range(0, len(values), 16):
        out.append("    " + " ".join(f"{v}," for v in values[start:start + 16]))
    out.append("};")


def render(built):
    p, backoff, (pairbits, pairkeys, paircosts), (wordbits, wordkeys, wordcosts), total, wordtotal = built
    version = koreantext.packageversion()
    dictionary = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "hunspell-ko"],
                                capture_output=True, text=True).stdout.strip()
    out = ["// Generated by tools/genstats.py; do not edit.  Regenerate with",
           "//     python3 tools/genstats.py -o src/guess/stats.inc",
           "//",
           f"// Counted from libreoffice-help-ko {version} (every tenth page kept out)",
           f"// and the words of hunspell-ko {dictionary}: {round(total)} syllables and",
           f"// word ends, {wordtotal} words of text.  Costs in 1/{COSTUNIT} bit.",
           "",
           f"constexpr int STATSCOSTUNIT = {COSTUNIT};",
           f"constexpr int STATSEDGE = {EDGE};",
           f"constexpr int STATSCONTEXTS = {CONTEXTS};",
           f"constexpr int STATSPAIRBITS = {pairbits};",
           f"constexpr int STATSWORDBITS = {wordbits};"]
    array("statsunigram", "std::uint16_t", [cost(x) for x in p], out)
    array("statsbackoff", "std::uint16_t", backoff, out)
    array("statspairkeys", "std::uint32_t", pairkeys, out)
    array("statspaircosts", "std::uint16_t", paircosts, out)
    array("statswordkeys", "std::uint32_t", wordkeys, out)
    array("statswordcosts", "std::uint16_t", wordcosts, out)
    return "\n".join(out) + "\n"


def main():
    emit.run("genstats", __doc__.split("\n")[0], lambda: render(build()))


if __name__ == "__main__":
    main()
