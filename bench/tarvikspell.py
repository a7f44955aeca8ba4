#!/usr/bin/env python3
"""Hangul text in TARVIK's spelling: every modern syllable (U+AC00 to
U+D7A3) as the listing spells it, every other character as it is.

    bench/tarvikspell.py [--delimiter -] < hangul.txt > spelled.txt

Without --delimiter the syllables of a word run together (hankukeo); with
it the delimiter stands between two syllables that follow each other
(han-kuk-eo).  The spellings of the initials, vowels and finals are the
rows of the jamo tables of src/roman/jamo.cpp, each put in its Unicode jamo
order by tools/genjamo.py's reading of the tables.

As a module: spell(text, delimiter="") and SPELLINGS, the spelling of each
modern syllable by its number (its offset from U+AC00).
"""
import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import genjamo  # noqa: E402


def jamoorder():
    """The spellings of the modern initials, vowels and finals in Unicode's
    order; the initial ieung and the lack of a final are spelled ''."""
    rows = genjamo.build()

    def order(tables, first, count):
        spellings = [""] * count
        for table in tables:
            for spelling, code in rows[table]:
                if first <= code < first + count:
                    spellings[code - first] = spelling
        return spellings
    initials = order(["initials"], 0x1100, 19)
    vowels = order(["vowels"], 0x1161, 21)
    finals = order(["finals1", "finals2"], 0x11A7, 28)
    initials[11] = ""  # ieung: the syllable begins with its vowel
    return initials, vowels, finals


def syllablespellings():
    initials, vowels, finals = jamoorder()
    return [initials[n // 588] + vowels[n // 28 % 21] + finals[n % 28] for n in range(11172)]


SPELLINGS = syllablespellings()


def spell(text, delimiter=""):
    out = []
    previous = False
    for c in text:
        n = ord(c) - 0xAC00
        if 0 <= n < 11172:
            if previous and delimiter:
                out.append(delimiter)
            out.append(SPELLINGS[n])
            previous = True
        else:
            out.append(c)
            previous = False
    return "".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--delimiter", default="", help="written between the syllables of a word")
    args = parser.parse_args()
    sys.stdin.reconfigure(encoding="utf-8", errors="surrogateescape")
    sys.stdout.reconfigure(encoding="utf-8", errors="surrogateescape")
    for line in sys.stdin:
        sys.stdout.write(spell(line, args.delimiter))


if __name__ == "__main__":
    main()
