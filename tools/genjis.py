#!/usr/bin/env python3
"""Writes src/hanja/jisdata.cpp, the KS-to-JIS table of the Hanja.

    python3 tools/genjis.py -o src/hanja/jisdata.cpp
    python3 tools/genjis.py --check src/hanja/jisdata.cpp

Every KS C 5601 Hanja code gets the Shift-JIS code of its JIS X 0208
character by the rule: decode the code with Python's euc_kr codec, replace a
CJK compatibility ideograph by its unified ideograph (NFC), and encode that
with the shift_jis codec; where it has none the cell holds "nq".  The cells
that depart from the rule, and the alternative (newjis) characters, are kept
in tools/jisexceptions.txt.  Beside the Shift-JIS texts every cell gets the
UTF-8 of its Hanja as euc_kr decodes it (compatibility ideographs kept) and of
its newjis character as shift_jis decodes it.

JIS X 0208 is used in its 1983 form: the two characters that 1990 added and
that the shift_jis codec knows, 凜 and 熙, are never held.

The known figures of the table are checked; the generator writes nothing and
exits with status 1 when one of them does not hold.  Standard library only.
"""

import os
import unicodedata

import emit
from emit import CheckFailed, check

HERE = os.path.dirname(os.path.abspath(__file__))
EXCEPTIONS = os.path.join(HERE, "jisexceptions.txt")

ROWS = range(0xCA, 0xFE)
CELLS = range(0xA1, 0xFF)
HANJA = [(row << 8) | cell for row in ROWS for cell in CELLS]
ROWCELLS = 96

# JIS X 0208 characters added in 1990, as Shift-JIS codes.
ADDED1990 = {0xEAA3: "凜", 0xEAA4: "熙"}
# Hanja that 1983 added at the end of the second level, held by their codes.
ADDED1983 = {0xEA9F: "堯", 0xEAA1: "遙", 0xEAA2: "瑤"}
# The one cell whose code lies outside the lead bytes 0x88 to 0xEA.
OUTSIDE = {0xD4CE: 0x8157}

# Cells as the table must give them: KS code, Hanja, oldjis, newjis (None for
# none, "nq" for the marker).
EXAMPLES = [
    (0xCAC2, "慤", 0x9CC0, None), (0xCBAD, "强", 0x8BAD, None),
    (0xD2AE, "內", 0x93E0, None), (0xFDD9, "黑", 0x8D95, None),
    (0xD4CE, "仝", 0x8157, None), (0xD1AD, "琦", "nq", None),
    (0xCFD0, "國", 0x9AA0, 0x8D91),
    (0xD1E2, "樂", 0x9ED9, 0x8A79), (0xD5A5, "樂", 0x9ED9, 0x8A79),
    (0xE4C5, "樂", 0x9ED9, 0x8A79), (0xE8F9, "樂", 0x9ED9, 0x8A79),
    (0xCFCF, "龜", 0xEA9D, 0x8B54), (0xD0A2, "龜", 0xEA9D, 0x8B54),
    (0xD0B8, "龜", 0xEA9D, 0x8B54), (0xE5A3, "鶯", 0xE9F2, 0x89A7),
    (0xCEBD, "館", 0x8AD9, 0x8ADA), (0xDDFA, "秘", 0x94E9, 0xE24F),
    (0xEADB, "衛", 0x8971, 0xE5CA), (0xFBFE, "畵", 0xE160, 0x89E6),
    (0xFDF4, "戱", 0x9D45, 0x8B59), (0xFDC1, "卉", "nq", None),
    (0xCAC4, None, "nq", None), (0xDCE3, None, "nq", None),
    (0xFDFE, None, 0x8B6C, None),
]



def ks(code):
    return f"0x{code:04X}"


def pair(code):
    return bytes([code >> 8, code & 0xFF])


def kschar(code):
    """The Unicode character of a KS code, compatibility ideographs kept."""
    text = pair(code).decode("euc_kr")
    check(len(text) == 1, f"{ks(code)} decodes to {len(text)} characters")
    return text


def unified(char):
    text = unicodedata.normalize("NFC", char)
    check(len(text) == 1, f"U+{ord(char):04X} normalizes to {len(text)} characters")
    return text


def rulecode(code):
    """The Shift-JIS code that the rule gives a KS Hanja code, or None."""
    try:
        encoded = unified(kschar(code)).encode("shift_jis")
    except UnicodeEncodeError:
        return None
    check(len(encoded) == 2, f"{ks(code)} encodes to {len(encoded)} Shift-JIS bytes")
    return (encoded[0] << 8) | encoded[1]


def incp932(code):
    try:
        unified(kschar(code)).encode("cp932")
    except UnicodeEncodeError:
        return False
    return True


def jischar(sjis, where):
    """The character of a Shift-JIS code of JIS X 0208 in its 1983 form."""
    try:
        text = pair(sjis).decode("shift_jis")
    except UnicodeDecodeError:
        raise CheckFailed(f"{where}: {ks(sjis)} is no Shift-JIS character") from None
    check(len(text) == 1 and text.encode("shift_jis") == pair(sjis),
          f"{where}: {ks(sjis)} does not map one to one")
    check(sjis not in ADDED1990, f"{where}: {ks(sjis)} was added to JIS X 0208 in 1990")
    return text


def hexcode(word, digits, where):
    check(len(word) == digits and all(c in "0123456789ABCDEF" for c in word),
          f"{where}: {word!r} is not {digits} upper-case hexadecimal digits")
    return int(word, 16)


def readexceptions(path):
    """The sections of the exceptions file, each a list of (line number, text)."""
    sections = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
                check(current not in sections, f"line {number}: section {line} twice")
                sections[current] = []
            else:
                check(current is not None, f"line {number}: text before any section")
                sections[current].append((number, line))
    return sections


def rowlists(lines):
    """Lines of "ROW: CELL SJIS, ..." as a dictionary KS code -> Shift-JIS code."""
    cells = {}
    for number, line in lines:
        where = f"line {number}"
        row, _, rest = line.partition(":")
        row = hexcode(row, 2, where)
        for item in rest.split(","):
            words = item.split()
            check(len(words) == 2, f"{where}: {item.strip()!r} is not a cell and a code")
            code = (row << 8) | hexcode(words[0], 2, where)
            check(code in HANJASET, f"{where}: {ks(code)} is no Hanja code")
            check(code not in cells, f"{where}: {ks(code)} listed twice")
            cells[code] = hexcode(words[1], 4, where)
    return cells


def charcheck(char, code, where):
    check(unified(char) == unified(kschar(code)),
          f"{where}: {ks(code)} is {kschar(code)}, not {char}")


def replacedlist(lines):
    """The [replaced] section: KS code -> (code held, rule's code, newjis or None)."""
    cells = {}
    for number, line in lines:
        where = f"line {number}"
        words = line.split()
        check(len(words) in (7, 8), f"{where}: expected 7 or 8 fields")
        code = hexcode(words[0], 4, where)
        check(code in HANJASET and code not in cells, f"{where}: {ks(code)} bad or twice")
        charcheck(words[1], code, where)
        held, rule = hexcode(words[2], 4, where), hexcode(words[4], 4, where)
        check(jischar(held, where) == words[3], f"{where}: {ks(held)} is not {words[3]}")
        check(pair(rule).decode("shift_jis") == words[5], f"{where}: {ks(rule)} is not {words[5]}")
        check(rulecode(code) == rule,
              f"{where}: the rule gives {ks(code)} {rulecode(code)!r}, not {ks(rule)}")
        check(held != rule, f"{where}: {ks(code)} holds the rule's own code")
        new = None
        if words[6] != "-":
            check(len(words) == 8, f"{where}: the newjis character is missing")
            new = hexcode(words[6], 4, where)
            check(jischar(new, where) == words[7], f"{where}: {ks(new)} is not {words[7]}")
        cells[code] = (held, rule, new)
    return cells


def nonelist(lines):
    """The [none] section: KS code -> the rule's code that it does not hold."""
    cells = {}
    for number, line in lines:
        where = f"line {number}"
        words = line.split()
        check(len(words) == 3, f"{where}: expected 3 fields")
        code = hexcode(words[0], 4, where)
        check(code in HANJASET and code not in cells, f"{where}: {ks(code)} bad or twice")
        charcheck(words[1], code, where)
        rule = hexcode(words[2], 4, where)
        check(rulecode(code) == rule, f"{where}: the rule does not give {ks(code)} {ks(rule)}")
        cells[code] = rule
    return cells


HANJASET = set(HANJA)


def build():
    """oldjis (code or "nq") and newjis (code or None) of every Hanja code."""
    sections = readexceptions(EXCEPTIONS)
    check(sorted(sections) == ["newjis", "none", "replaced", "variants"],
          f"sections {sorted(sections)}")
    variants = rowlists(sections["variants"])
    replaced = replacedlist(sections["replaced"])
    none = nonelist(sections["none"])
    newjis = rowlists(sections["newjis"])

    chars = [kschar(code) for code in HANJA]
    check(len(HANJA) == 4888 and len(set(chars)) == 4888, "the 4888 Hanja are not distinct")
    check(all(unicodedata.name(unified(c)).startswith("CJK UNIFIED IDEOGRAPH") for c in chars),
          "a Hanja is no CJK ideograph")

    check(len(variants) == 120, f"[variants] has {len(variants)} cells, not 120")
    check(len(replaced) == 21, f"[replaced] has {len(replaced)} cells, not 21")
    check(len(none) == 1, f"[none] has {len(none)} cells, not 1")
    check(len(newjis) == 309, f"{len(newjis)} newjis values, not 309")
    check(len(variants.keys() | replaced.keys() | none.keys()) == 142,
          "the sections [variants], [replaced] and [none] overlap")
    for code, held in variants.items():
        check(rulecode(code) is None, f"[variants]: the rule gives {ks(code)} a code")
        jischar(held, f"[variants] {ks(code)}")

    rule = {code: rulecode(code) for code in HANJA
            if code not in variants and code not in replaced and code not in none}
    ruled = [c for c in rule.values() if c is not None]
    check(len(rule) == 4746, f"{len(rule)} cells follow the rule, not 4746")
    check(len(ruled) == 4312, f"the rule gives {len(ruled)} codes, not 4312")
    check(len(rule) - len(ruled) == 434, f"the rule gives {len(rule) - len(ruled)} nq, not 434")
    # Vendor extensions count as no character.  Code page 932 has the Hanja of
    # 74 of the rule's nq cells; with 0xFDC1, whose 卉 is in JIS X 0208 itself,
    # 75 of the table's 435 nq cells (checked below).
    vendor = [code for code, c in rule.items() if c is None and incp932(code)]
    check(len(vendor) == 74, f"{len(vendor)} nq cells of the rule that code page 932 has, not 74")

    # 凜 and 熙 (JIS X 0208 of 1990) only ever come from the rule in [replaced].
    late = {code: c for code in HANJA if (c := rulecode(code)) in ADDED1990}
    check(sorted(late.values()) == [0xEAA3, 0xEAA3, 0xEAA4] and late.keys() <= replaced.keys(),
          f"the 1990 characters come from {sorted(map(ks, late))}")

    old = {}
    for code in HANJA:
        if code in variants:
            old[code] = variants[code]
        elif code in replaced:
            old[code] = replaced[code][0]
        elif code in none:
            old[code] = "nq"
        else:
            old[code] = rule[code] if rule[code] is not None else "nq"
    codes = [c for c in old.values() if c != "nq"]
    check(len(codes) == 4453, f"oldjis holds {len(codes)} codes, not 4453")
    check(len(old) - len(codes) == 435, f"oldjis holds {len(old) - len(codes)} nq, not 435")
    vendor = [code for code, held in old.items() if held == "nq" and incp932(code)]
    check(len(vendor) == 75 and 0xD1AD in vendor and 0xFDC1 in vendor,
          f"{len(vendor)} nq cells that code page 932 has, not 75")
    for code, held in old.items():
        if held == "nq":
            continue
        jischar(held, f"oldjis of {ks(code)}")
        if code in OUTSIDE:
            check(held == OUTSIDE[code], f"{ks(code)} holds {ks(held)}")
        else:
            check(0x88 <= held >> 8 <= 0xEA, f"{ks(code)} holds {ks(held)}, lead byte out of range")
    for sjis, char in ADDED1983.items():
        check(jischar(sjis, char) == char and sjis in codes, f"{char} {ks(sjis)} is never held")

    for code, new in newjis.items():
        where = f"newjis of {ks(code)}"
        jischar(new, where)
        check(old[code] != "nq", f"{where}: the cell holds nq")
        check(new != old[code], f"{where}: equals oldjis")
    for code, (_, _, new) in replaced.items():
        check(newjis.get(code) == new, f"[replaced] and [newjis] disagree on {ks(code)}")
    inrule = [c for c in newjis if c in rule]
    inreplaced = [c for c in newjis if c in replaced]
    ruleasnew = [c for c in inreplaced if newjis[c] == replaced[c][1]]
    invariants = sorted(c for c in newjis if c in variants)
    check(len(inrule) == 301, f"{len(inrule)} newjis in cells of the rule, not 301")
    check(len(ruleasnew) == 5 and sorted(set(inreplaced) - set(ruleasnew)) == [0xEDE1],
          "the newjis of [replaced] are not 5 rule codes and 0xEDE1")
    check(invariants == [0xFBFE, 0xFDF4], f"newjis in [variants]: {list(map(ks, invariants))}")

    for code, hanja, held, new in EXAMPLES:
        if hanja is not None:
            charcheck(hanja, code, f"example {ks(code)}")
        check(old[code] == held and newjis.get(code) == new, f"example {ks(code)} does not hold")
    return old, newjis


def cellnumber(code):
    return ((code >> 8) - 0xCA) * ROWCELLS + ((code & 0xFF) - 0xA0)


def escape(data):
    return '"' + "".join(f"\\x{b:02X}" for b in data) + '"'


def cells(old, newjis):
    """The four texts of every cell, as C++ string literals."""
    total = len(ROWS) * ROWCELLS
    table = {"oldjis": ['"xx"'] * total, "newjis": ['""'] * total,
             "oldutf8": ['""'] * total, "newutf8": ['""'] * total}
    for code in HANJA:
        n = cellnumber(code)
        table["oldjis"][n] = '"nq"' if old[code] == "nq" else escape(pair(old[code]))
        utf8 = kschar(code).encode("utf-8")
        check(len(utf8) == 3, f"{ks(code)} is {len(utf8)} bytes in UTF-8")
        table["oldutf8"][n] = escape(utf8)
        if code in newjis:
            table["newjis"][n] = escape(pair(newjis[code]))
            utf8 = pair(newjis[code]).decode("shift_jis").encode("utf-8")
            check(len(utf8) == 3, f"newjis of {ks(code)} is {len(utf8)} bytes in UTF-8")
            table["newutf8"][n] = escape(utf8)
    return table


HEADER = """\
// Generated by tools/genjis.py from the euc_kr and shift_jis codecs of
// Python's standard library and tools/jisexceptions.txt; do not edit.
// Regenerate with
//     python3 tools/genjis.py -o src/hanja/jisdata.cpp
//
// 52 rows of 96 cells, for the KS rows 0xCA to 0xFD and the cell bytes 0xA0 to
// 0xFF; each line is marked with the KS code of its first cell.  oldjis holds
// the Shift-JIS code of the Hanja, "nq" where JIS X 0208 has none, "xx" in the
// cells 0xA0 and 0xFF; newjis the alternative character or nothing; oldutf8
// the Hanja in UTF-8; newutf8 the alternative character in UTF-8.
#include "hanja/jisdata.h"

const JisTable HanjaJisTable = {
"""


def render(table):
    out = [HEADER]
    perline = 8
    for name in ("oldjis", "newjis", "oldutf8", "newutf8"):
        out.append(f"    // {name}\n    {{\n")
        texts = table[name]
        for start in range(0, len(texts), perline):
            code = ((ROWS[0] + start // ROWCELLS) << 8) | (0xA0 + start % ROWCELLS)
            out.append(f"        /* {code:04X} */ " + ", ".join(texts[start:start + perline]) + ",\n")
        out.append("    },\n")
    out.append("};\n")
    return "".join(out)


def main():
    emit.run("genjis", __doc__.split("\n")[0], lambda: render(cells(*build())))


if __name__ == "__main__":
    main()
