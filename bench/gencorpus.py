#!/usr/bin/env python3
"""Writes a deterministic corpus of romanized Korean for the throughput
benchmark: words of one to four KS C 5601 syllables (with and without the
'-' delimiter, some capitalized), some words that are no syllables, some
Shift-JIS characters and "<ks:xxxx>" codes, in lines of 40 to 120 bytes.

    python3 bench/gencorpus.py [megabytes] > corpus.txt
"""
import random
import sys

INITIALS = ["k", "kk", "n", "t", "tt", "r", "m", "p", "pp", "s", "ss", "", "j", "jj", "ch", "kh", "th", "ph", "h"]
VOWELS = ["a", "ae", "ya", "yae", "eo", "e", "yeo", "ye", "o", "wa", "wae", "oe", "yo", "u", "wo", "we", "wi",
          "yu", "eu", "eui", "i"]
FINALS = ["", "k", "kk", "ks", "n", "nj", "nh", "t", "l", "lk", "lm", "lp", "ls", "lth", "lph", "lh", "m", "p",
          "ps", "s", "ss", "ng", "j", "ch", "kh", "th", "ph", "h"]


def syllables():
    """The 2350 KS C 5601 syllables, spelled by the catalogue's rule."""
    out = []
    for row in range(0xB0, 0xC9):
        for cell in range(0xA1, 0xFF):
            s = ord(bytes([row, cell]).decode("euc_kr")) - 0xAC00
            out.append(INITIALS[s // 588] + VOWELS[(s % 588) // 28] + FINALS[s % 28])
    return out


def main():
    megabytes = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    rng = random.Random(1996)
    syl = syllables()
    # common syllables more often: the readings with Hanja come first in use
    weights = [1.0 / (1 + (i % 400)) for i in range(len(syl))]
    others = ["xyz", "qwerty", "http", "2026", "ok", "vs", "DNA", "x", "etc"]
    sjis = [bytes([0x88 + i % 8, 0x9F + i % 32]).decode("latin-1") for i in range(64)]
    target = int(megabytes * 1_000_000)
    out = sys.stdout.buffer
    size = 0
    while size < target:
        width = rng.randint(40, 120)
        words = []
        length = 0
        while length < width:
            r = rng.random()
            if r < 0.80:
                parts = rng.choices(syl, weights, k=rng.randint(1, 4))
                word = ("-" if rng.random() < 0.5 else "").join(parts)
                if rng.random() < 0.15:
                    word = word[0].upper() + word[1:]
            elif r < 0.90:
                word = rng.choice(others)
            elif r < 0.95:
                word = "".join(rng.choices(sjis, k=rng.randint(1, 3)))
            else:
                word = "<ks:%02x%02x>" % (rng.randint(0xCA, 0xFD), rng.randint(0xA1, 0xFE))
            if words and length + len(word) > 120:
                break
            words.append(word)
            length += len(word) + 1
        line = (" ".join(words) + "\n").encode("latin-1")
        out.write(line)
        size += len(line)


if __name__ == "__main__":
    main()
