#!/usr/bin/env python3
"""Writes src/hangul/jamounicode.inc, the Unicode jamo of every jamo table row.

    python3 tools/genjamo.py -o src/hangul/jamounicode.inc
    python3 tools/genjamo.py --check src/hangul/jamounicode.inc

The rows are read from src/hangul/jamorows.h, table by table, in their order.
Each row's jamo is found by its Unicode character name, looked up in
Python's unicodedata: the conjoining jamo (HANGUL CHOSEONG, JUNGSEONG or
JONGSEONG ...) for the rows of the initial, vowel and final tables, the
compatibility jamo (HANGUL LETTER ...) for the standalone rows.  A name is
built from the spelling: consonant clusters from the names of their letters
joined by '-', vowels from the table below.  The rows written with '_' have
no compatibility jamo; every other row must have its character.

Uses the standard library only; refuses to write anything when a check fails.
"""

import os
import re
import unicodedata

import emit
from emit import check
from gencatalogue import INITIALS, VOWELS, FINALS

JAMOROWS = os.path.join(os.path.dirname(__file__), "..", "src", "hangul", "jamorows.h")

# The tables whose rows get a jamo, and the block of Unicode names each
# takes.  All nine tables of jamorows.h.
TABLES = [("initials", "CHOSEONG"), ("seoxinitials", "CHOSEONG"),
          ("vowels", "JUNGSEONG"), ("seoxvowels", "JUNGSEONG"),
          ("finals1", "JONGSEONG"), ("finals2", "JONGSEONG"),
          ("seoxfinals", "JONGSEONG"),
          ("nathjamo", "LETTER"), ("seoxnathjamo", "LETTER")]

# The consonant letters and pairs of the spellings, longest first.  "ng"
# alone is ieung (the final of "hing"); in a cluster it is yesieung, as
# "gn" is.  A labial followed by "ng" is its light (kapyeoun) form.
CONSONANTS = [("00", "SSANGIEUNG"), ("kk", "SSANGKIYEOK"), ("tt", "SSANGTIKEUT"),
              ("pp", "SSANGPIEUP"), ("ss", "SSANGSIOS"), ("jj", "SSANGCIEUC"),
              ("nn", "SSANGNIEUN"), ("hh", "SSANGHIEUH"), ("ch", "CHIEUCH"),
              ("kh", "KHIEUKH"), ("th", "THIEUTH"), ("ph", "PHIEUPH"),
              ("ng", "YESIEUNG"), ("gn", "YESIEUNG"), ("k", "KIYEOK"),
              ("n", "NIEUN"), ("t", "TIKEUT"), ("r", "RIEUL"), ("l", "RIEUL"),
              ("m", "MIEUM"), ("p", "PIEUP"), ("s", "SIOS"), ("j", "CIEUC"),
              ("h", "HIEUH"), ("z", "PANSIOS"), ("q", "YEORINHIEUH"),
              ("0", "IEUNG")]
LABIALS = {"MIEUM", "PIEUP", "SSANGPIEUP", "PHIEUPH"}

VOWELNAMES = {"a": "A", "ae": "AE", "ya": "YA", "yae": "YAE", "eo": "EO",
              "e": "E", "yeo": "YEO", "ye": "YE", "o": "O", "wa": "WA",
              "wae": "WAE", "oe": "OE", "yo": "YO", "u": "U", "wo": "WEO",
              "we": "WE", "wi": "WI", "yu": "YU", "eu": "EU", "eui": "YI",
              "i": "I", "yoi": "YO-I", "yui": "YU-I", "@": "ARAEA",
              "@i": "ARAEA-I", "yoya": "YO-YA", "yoyae": "YO-YAE",
              "yuyeo": "YU-YEO", "yuye": "YU-YE"}
# Where the compatibility letter is named otherwise than the conjoining one.
LETTERNAMES = {"ARAEA-I": "ARAEAE"}

# Rows whose jamo are known by their code, as a check of the naming rule.
EXAMPLES = [("nathjamo", "rk", 0x313A), ("nathjamo", "00", 0x3180),
            ("nathjamo", "mng", 0x3171), ("nathjamo", "ngs", 0x3182),
            ("nathjamo", "@i", 0x318E), ("nathjamo", "0", 0x3147),
            ("nathjamo", "ng", 0x3147), ("initials", "r", 0x1105),
            ("seoxinitials", "gn", 0x114C), ("vowels", "eui", 0x1174),
            ("seoxvowels", "@", 0x119E), ("finals1", "l", 0x11AF),
            ("finals2", "lth", 0x11B4), ("seoxfinals", "ngs", 0x11F1)]



def readtables():
    """The canonical spellings of every table of jamorows.h, in row order."""
    with open(JAMOROWS, encoding="utf-8") as f:
        source = f.read()
    tables = {}
    for name, body in re.findall(r"JamoSpelling (\w+)\[\] = \{(.*?)\n\};", source, re.S):
        tables[name] = re.findall(r'^\s*\{"([^"]*)"', body, re.M)
    return tables


def consonantname(spelling):
    """The name of a consonant spelling, or None where it is no cluster of
    known letters."""
    if spelling == "ng":
        return "IEUNG"
    parts, rest = [], spelling
    while rest:
        for letters, name in CONSONANTS:
            if rest.startswith(letters):
                parts.append(name)
                rest = rest[len(letters):]
                break
        else:
            return None
    if len(parts) == 2 and parts[1] == "YESIEUNG" and parts[0] in LABIALS:
        return "KAPYEOUN" + parts[0]
    return "-".join(parts)


def jamoname(spelling, block):
    if spelling in VOWELNAMES:
        name = VOWELNAMES[spelling]
        if block == "LETTER":
            name = LETTERNAMES.get(name, name)
    else:
        name = consonantname(spelling)
        if name is None:
            return None
    return f"HANGUL {block} {name}"


def build():
    tables = readtables()
    result = {}
    for table, block in TABLES:
        check(table in tables, f"jamorows.h has no table {table}")
        codes = []
        for spelling in tables[table]:
            name = jamoname(spelling, block)
            try:
                code = ord(unicodedata.lookup(name)) if name else 0
            except KeyError:
                code = 0
            if "_" in spelling:
                check(code == 0, f"{table} row {spelling} has a jamo")
            else:
                check(code != 0, f"{table} row {spelling}: Unicode has no {name}")
            codes.append((spelling, code))
        result[table] = codes
    for table, spelling, code in EXAMPLES:
        check((spelling, code) in result[table], f"{table} row {spelling} is not U+{code:04X}")

    # The ordinary tables are the catalogue's jamo, in any order: their
    # conjoining jamo are the 19 modern initials, 21 vowels and 27 finals,
    # each spelled as the catalogue spells it.
    def modern(tables, first, spellings):
        got = sorted((code - first, s) for t in tables for s, code in result[t])
        want = [(i, s) for i, s in enumerate(spellings) if s]
        return got == want
    check(modern(["initials"], 0x1100, INITIALS), "the initials are not the catalogue's")
    check(modern(["vowels"], 0x1161, VOWELS), "the vowels are not the catalogue's")
    check(modern(["finals1", "finals2"], 0x11A7, FINALS), "the finals are not the catalogue's")
    return result


def render(result):
    out = ["// Generated by tools/genjamo.py from the jamo tables of jamorows.h and",
           "// the character names of Python's unicodedata; do not edit.",
           "// Regenerate with",
           "//     python3 tools/genjamo.py -o src/hangul/jamounicode.inc",
           "//",
           "// Included by syllable.cpp: for each table, the Unicode jamo of each row",
           "// in row order (0: none), conjoining jamo for the initial, vowel and",
           "// final tables, compatibility jamo for the standalone ones.",
           ""]
    for table, _ in TABLES:
        rows = result[table]
        out.append(f"constexpr char32_t {table}unicode[] = {{")
        for start in range(0, len(rows), 6):
            items = " ".join(f"/* {s} */ 0x{c:04X}," for s, c in rows[start:start + 6])
            out.append("    " + items)
        out.append("};")
    return "\n".join(out) + "\n"


def main():
    emit.run("genjamo", __doc__.split("\n")[0], lambda: render(build()))


if __name__ == "__main__":
    main()
