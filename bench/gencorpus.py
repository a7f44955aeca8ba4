#!/usr/bin/env python3
"""Writes a deterministic corpus of romanized Korean for the throughput
benchmark: words of one to four KS C 5601 syllables (with and without the
'-' delimiter, some capitalized), some words that are no syllables, some
Shift-JIS characters and "<ks:xxxx>" codes, in lines of 40 to 120 bytes.
The syllables follow the frequencies of Korean text, or with --even are
drawn evenly from all 2350 (most of them have no Hanja: a text on which
the parse, not the output, is nearly all of the work).

    python3 bench/gencorpus.py [--even] [megabytes] > corpus.txt
"""
import os
import random
import sys

# The catalogue's jamo spellings, in Unicode's order, from its generator.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from gencatalogue import INITIALS, VOWELS, FINALS  # noqa: E402


def syllables():
    """The 2350 KS C 5601 syllables, spelled by the catalogue's rule."""
    out = []
    for row in range(0xB0, 0xC9):
        for cell in range(0xA1, 0xFF):
            s = ord(bytes([row, cell]).decode("euc_kr")) - 0xAC00
            out.append(INITIALS[s // 588] + VOWELS[(s % 588) // 28] + FINALS[s % 28])
    return out


# The commonest syllables of Korean text, commonest first (particles and
# endings among them, most of them without Hanja, and the Sino-Korean
# syllables of everyday words).  They take a Zipf share of the syllables; the
# other syllables of the catalogue share the rest evenly.
COMMON = """i ta neun eui e ka ko ha ji ki eul seo ro sa han ri ja tae to na in eu su eo
jeong si il kuk po je jeon ju a hae pu teul sang man jeok seong kwa myeon jang ke ku
jung ra so tong u yeo keos saeng won se wi sin kye hoe kong mun kyeong kae hwa pi seon
yo hak kang mi hyeon yong ip cheon seol ryeok eom ma ye kyo mul ttae hu
ap ok chi chu sil ol wa sik eun ik kwan hyeong kan ryo mo ne eop ya""".split()


def frequencies(syl):
    common = [s for s in dict.fromkeys(COMMON) if s in syl]
    rank = {s: k for k, s in enumerate(common)}
    zipf = [1.0 / (k + 1) for k in range(len(common))]
    tail = 0.25 * sum(zipf) / 0.75 / (len(syl) - len(common))
    return [zipf[rank[s]] if s in rank else tail for s in syl]


def main():
    args = sys.argv[1:]
    even = "--even" in args
    args = [a for a in args if a != "--even"]
    megabytes = float(args[0]) if args else 10
    rng = random.Random(1996)
    syl = syllables()
    weights = [1.0] * len(syl) if even else frequencies(syl)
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
