#!/usr/bin/env python3
"""Writes real Korean text in TARVIK's spelling for the -words benchmark:
the Hangul of the Korean LibreOffice help (package libreoffice-help-ko, its
.html and .xhp files in name order), each word of Hangul syllables written
with the canonical spellings of its syllables joined by '-', the words of a
paragraph on one line, at most 4000 bytes, until the size asked for.

    python3 bench/genkorean.py [megabytes] > korean.txt
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from gencatalogue import INITIALS, VOWELS, FINALS  # noqa: E402

HELP = "/usr/share/libreoffice/help/ko"
TAG = re.compile(r"<[^>]*>")
WORD = re.compile("[\uac00-\ud7a3]+")
LINE = 4000


def spelling(c):
    s = ord(c) - 0xAC00
    return INITIALS[s // 588] + VOWELS[(s % 588) // 28] + FINALS[s % 28]


def paragraphs():
    files = []
    for folder, _, names in os.walk(HELP):
        files += [os.path.join(folder, n) for n in names if n.endswith((".html", ".xhp"))]
    for path in sorted(files):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for piece in re.split(r"</?(?:p|paragraph|h[1-6]|li|title|td)\b[^>]*>", text):
            words = WORD.findall(html.unescape(TAG.sub(" ", piece)))
            if words:
                yield " ".join("-".join(spelling(c) for c in w) for w in words)


def main():
    size = float(sys.argv[1]) if len(sys.argv) > 1 else 2
    limit = int(size * 1e6)
    written = 0
    out = sys.stdout
    for line in paragraphs():
        while len(line) > LINE:
            cut = line.rfind(" ", 0, LINE)
            cut = cut if cut > 0 else LINE
            out.write(line[:cut] + "\n")
            written += cut + 1
            line = line[cut + 1:]
        out.write(line + "\n")
        written += len(line) + 1
        if written >= limit:
            return
    sys.exit("the help holds less Hangul than asked for")


if __name__ == "__main__":
    main()
