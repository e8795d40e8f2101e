#!/usr/bin/env python3
"""Builds the main dictionary from a word list: the hangul.dic image and the
C++ source of its six first-syllable index tables, from one run so that the
two always match. The tables' source also carries a fingerprint of the
image, by which the library refuses a hangul.dic of another build.

Word list: UTF-8, one entry a line, "word<TAB>dicpos string[<TAB>weight]";
'#' starts a comment line. A higher weight is kept first when something must
be dropped (default 0); the same word given twice within one class has its
classes merged into one dicpos string when the table has one.

Usage: build_handic.py OUT_DIC OUT_CPP WORDLIST...
"""
import os
import sys
from collections import defaultdict, OrderedDict

IMAGE_SIZE = 302574
HEADER_END = 84
N2_MAX, N3_MAX, VAR_MAX = 255, 511, 4095
NOUN_MAX_SYL, VERB_MAX_SYL = 8, 6
NSYL = 2350

# The part-of-speech strings, by dictionary-information index.
DICPOS = [
    "", "N", "NU", "U", "NP", "M", "P", "NM", "NUM", "NPU",
    "", "PU", "NPUM", "J", "I", "T", "TI", "Jb", "S", "Jh",
    "C", "Tl", "", "IJ", "TJ", "", "Jl", "IS", "Ig", "TC",
    "TIJ", "Il", "In", "CS", "Td", "Tg", "Tn", "Ts", "", "ICS",
    "TW", "TS", "Tb", "Id", "IC", "TCS", "TICS", "Jr", "Is", "TlIl",
    "TlJl", "TIS", "Ib", "W", "K", "TsIs", "TnIn", "IWK", "IW", "TIW",
    "TIC", "TWK", "WK", "TgIg", "IgW", "TbIb", "TId", "TICJW", "TIl", "TdId",
    "TIs", "TdIId", "JWK", "TlIlJl", "TTdI", "IJ", "IJbJ", "TJ", "TTsIs", "JK",
    "TbJ", "InW", "TlIlIrJl", "IIg", "IgJWK", "TgI", "TICW", "IWK", "TTd", "TlI",
    "Tu", "TS", "IsJs", "TJWK", "B", "D", "L", "BL", "BD", "DL",
    "c",
]

NOUN, VERB, ADVERB = "noun", "verb", "adverb"
CLASSES = (NOUN, VERB, ADVERB)


def pos_index(s):
    """First index whose string equals s; 0 when none (or s is empty)."""
    if not s:
        return 0
    for i in range(1, 101):
        if DICPOS[i] == s:
            return i
    return 0


def class_of(index):
    if 1 <= index <= 12:
        return NOUN
    if 13 <= index <= 93:
        return VERB
    if 94 <= index <= 99:
        return ADVERB
    return None


def units(s):
    """Class letters with their lower-case qualifiers: "TlIl" -> {Tl, Il}."""
    out, i = [], 0
    while i < len(s):
        j = i + 1
        while j < len(s) and s[j].islower():
            j += 1
        out.append(s[i:j])
        i = j
    return frozenset(out)


# Unit sets of every string of a class, first index wins.
UNIT_INDEX = {}
for _i in range(1, 100):
    if DICPOS[_i]:
        UNIT_INDEX.setdefault((class_of(_i), units(DICPOS[_i])), _i)


def conjugations(us):
    """The conjugations a unit set allows: each irregular letter, and ""
    for a class letter without one (the regular conjugation)."""
    return frozenset(u[1:] for u in us)


def keeping_conjugations(cls, want):
    """The string of the class that allows every conjugation of want
    (homonyms such as 굽다 "bend" and 굽다 "bake"), covering most of want and
    adding least to it; 0 when none allows them all."""
    need = conjugations(want)
    best, best_key = 0, None
    for (c, us), i in UNIT_INDEX.items():
        if c != cls or not need <= conjugations(us):
            continue
        key = (len(us & want), -len(us - want), -i)
        if best_key is None or key > best_key:
            best, best_key = i, key
    return best


def merge_indices(cls, indices):
    """One dicpos index for a word given several within one class: the exact
    union of their classes when the table has it, else the string that
    keeps every conjugation of the union, else the existing string that
    covers most of the union without adding anything."""
    want = frozenset().union(*(units(DICPOS[i]) for i in indices))
    exact = UNIT_INDEX.get((cls, want))
    if exact:
        return exact, True
    kept = keeping_conjugations(cls, want) if len(conjugations(want)) > 1 else 0
    if kept:
        return kept, False
    best, best_n = indices[0], -1
    for (c, us), i in UNIT_INDEX.items():
        if c == cls and us <= want and (len(us), -i) > (best_n, -best):
            best, best_n = i, len(us)
    return best, False


def ksc_number(ch):
    """KS C 5601 syllable number of one character, or -1."""
    try:
        b = ch.encode("euc-kr")
    except UnicodeEncodeError:
        return -1
    if len(b) != 2 or not (0xB0 <= b[0] <= 0xC8) or not (0xA1 <= b[1] <= 0xFE):
        return -1
    return (b[0] - 0xB0) * 94 + (b[1] - 0xA1)


def kssm(ch):
    return ch.encode("johab")


class Entry:
    __slots__ = ("word", "cls", "index", "weight", "order")

    def __init__(self, word, cls, index, weight, order):
        self.word, self.cls, self.index = word, cls, index
        self.weight, self.order = weight, order

    def nsyl(self):
        return len(self.word)

    def rest(self):
        return b"".join(kssm(c) for c in self.word[1:])

    def size(self):
        """Bytes the entry takes in the image (one-syllable nouns and verbs
        live in NV1 alone)."""
        n = self.nsyl()
        if self.cls == NOUN:
            return {1: 0, 2: 3, 3: 5}.get(n, 2 * (n - 1) + 1)
        if self.cls == VERB:
            return 0 if n == 1 else 2 * (n - 1) + 1
        return 2 * (n - 1) + 1

    def section(self):
        n = self.nsyl()
        if self.cls == NOUN:
            return {1: 0, 2: 1, 3: 2}.get(n, 3)
        if self.cls == VERB:
            return 0 if n == 1 else 4
        return 5

    def value(self):
        if self.cls == NOUN:
            return self.index
        if self.cls == VERB:
            return self.index - 12
        return self.index - 93

    def keep_key(self):
        """Sort key: entries that sort first are kept first."""
        return (-self.weight, self.nsyl(), self.order)


class Counts:
    def __init__(self):
        self.kept = defaultdict(int)
        self.dropped = defaultdict(lambda: defaultdict(int))
        self.merged = 0
        self.merge_inexact = 0

    def drop(self, cls, cause, n=1):
        self.dropped[cls or "unknown"][cause] += n


def read_entries(paths, counts):
    """Reads the word lists; returns one merged entry per (word, class)."""
    grouped = OrderedDict()
    order = 0
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\r\n")
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                fields = line.split("\t")
                word = fields[0].strip()
                pos = fields[1].strip() if len(fields) > 1 else ""
                try:
                    weight = int(fields[2]) if len(fields) > 2 and fields[2].strip() else 0
                except ValueError:
                    weight = 0
                index = pos_index(pos)
                cls = class_of(index)
                if cls is None:
                    counts.drop(None, "no dicpos string")
                    continue
                if not word or any(ksc_number(c) < 0 for c in word):
                    counts.drop(cls, "not KS C 5601 Hangul")
                    continue
                limit = {NOUN: NOUN_MAX_SYL, VERB: VERB_MAX_SYL}.get(cls)
                if limit and len(word) > limit:
                    counts.drop(cls, "too long")
                    continue
                key = (word, cls)
                if key in grouped:
                    e, idx = grouped[key]
                    if index not in idx:
                        idx.append(index)
                    e.weight = max(e.weight, weight)
                else:
                    grouped[key] = (Entry(word, cls, index, weight, order), [index])
                    order += 1
    entries = []
    for e, idx in grouped.values():
        if len(idx) > 1:
            e.index, exact = merge_indices(e.cls, idx)
            counts.merged += 1
            if not exact:
                counts.merge_inexact += 1
        entries.append(e)
    return entries


def enforce_blocks(entries, counts):
    """Keeps each block within its limit, dropping the lowest priority."""
    blocks = defaultdict(list)
    for e in entries:
        if e.section():
            blocks[(e.section(), ksc_number(e.word[0]))].append(e)
    keep = {id(e) for e in entries if not e.section()}
    for (section, _), members in blocks.items():
        members.sort(key=Entry.keep_key)
        used = 0
        for e in members:
            cost = 1 if section in (1, 2) else e.size()
            limit = N2_MAX if section == 1 else N3_MAX if section == 2 else VAR_MAX
            if used + cost <= limit:
                used += cost
                keep.add(id(e))
            else:
                counts.drop(e.cls, "block full")
    return [e for e in entries if id(e) in keep]


def enforce_image(entries, counts):
    """Keeps the sections within the image: drops nouns of least priority
    (then, if ever needed, adverbs and verbs)."""
    room = IMAGE_SIZE - HEADER_END
    total = sum(e.size() for e in entries)
    if total <= room:
        return entries
    drop_order = sorted(entries, key=lambda e: (
        {NOUN: 0, ADVERB: 1, VERB: 2}[e.cls], e.weight, -e.nsyl(), -e.order))
    dropped = set()
    for e in drop_order:
        if total <= room:
            break
        if e.size() == 0:
            continue
        total -= e.size()
        dropped.add(id(e))
        counts.drop(e.cls, "image full")
    return [e for e in entries if id(e) not in dropped]


def layout(entries):
    """Builds the image bytes and the six tables."""
    tables = {name: [[0, 0] for _ in range(NSYL)]
              for name in ("NV1", "N2Head", "N3Head", "N4Head", "VJHead", "ADHead")}
    by_section = defaultdict(lambda: defaultdict(list))
    for e in entries:
        k = ksc_number(e.word[0])
        s = e.section()
        if s == 0:
            tables["NV1"][k][0 if e.cls == NOUN else 1] = e.value()
        else:
            by_section[s][k].append(e)

    sections = []
    head_names = {1: "N2Head", 2: "N3Head", 3: "N4Head", 4: "VJHead", 5: "ADHead"}
    for s in range(1, 6):
        data = bytearray()
        head = tables[head_names[s]]
        nrec = 0
        for k in sorted(by_section[s]):
            members = by_section[s][k]
            if s in (1, 2):
                members.sort(key=lambda e: e.rest())
                head[k] = [nrec, len(members)]
                for e in members:
                    data += e.rest() + bytes([e.value()])
                nrec += len(members)
            else:
                start = len(data)
                for e in sorted(members, key=Entry.keep_key):
                    data += e.rest() + bytes([e.value()])
                head[k] = [start, len(data) - start]
        sections.append(bytes(data))

    image = bytearray(HEADER_END)
    image[0:len(b"main dictionary image")] = b"main dictionary image"
    offsets = [0]
    for data in sections:
        offsets.append(len(image))
        image += data
    for i, off in enumerate(offsets):
        image[60 + 4 * i:64 + 4 * i] = off.to_bytes(4, "little", signed=True)
    assert len(image) <= IMAGE_SIZE, len(image)
    image += bytes(IMAGE_SIZE - len(image))
    return bytes(image), tables, offsets


def fingerprint(image):
    """64-bit FNV-1a of the image; the loader computes the same."""
    h = 0xCBF29CE484222325
    for b in image:
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def write_tables(path, tables, image):
    out = ["/*",
           " * First-syllable index tables of one main dictionary build,",
           " * generated together with its hangul.dic. Do not edit.",
           " */",
           '#include "tuk_maindic.h"',
           ""]
    for name in ("NV1", "N2Head", "N3Head", "N4Head", "VJHead", "ADHead"):
        out.append("const int32_t %s[TUK_NSYL][2] = {" % name)
        rows = tables[name]
        for i in range(0, NSYL, 8):
            out.append("    " + " ".join("{%d,%d}," % tuple(r) for r in rows[i:i + 8]))
        out.append("};")
        out.append("")
    out.append("const uint64_t HandicFingerprint = 0x%016XULL;" % fingerprint(image))
    write_atomically(path, ("\n".join(out) + "\n").encode("ascii"))


def write_atomically(path, data):
    """Writes through a temporary file so that a reader never sees half."""
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def report(counts, entries, image_used):
    per = defaultdict(int)
    for e in entries:
        per[e.cls] += 1
    print("hangul.dic: %d bytes, %d used by records" % (IMAGE_SIZE, image_used))
    for cls in CLASSES + ("unknown",):
        drops = counts.dropped.get(cls, {})
        if not per[cls] and not drops:
            continue
        text = ", ".join("%s %d" % (c, n) for c, n in sorted(drops.items())) or "none"
        print("  %-7s kept %6d  dropped: %s" % (cls, per[cls], text))
    print("  merged sub-classes: %d (%d without an exact dicpos string)"
          % (counts.merged, counts.merge_inexact))
    letters = defaultdict(int)
    for e in entries:
        letters[DICPOS[e.index][0]] += 1
    names = (("N", "nouns"), ("P", "pronouns"), ("U", "dependent nouns"), ("M", "numerals"),
             ("T", "verbs"), ("I", "intransitive verbs"), ("J", "adjectives"),
             ("B", "adverbs"), ("D", "determiners"), ("L", "interjections"))
    print("  by first class letter: " +
          ", ".join("%s %d" % (name, letters[l]) for l, name in names if letters[l]))


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    out_dic, out_cpp, lists = argv[1], argv[2], argv[3:]
    counts = Counts()
    entries = read_entries(lists, counts)
    entries = enforce_blocks(entries, counts)
    entries = enforce_image(entries, counts)
    image, tables, offsets = layout(entries)
    write_atomically(out_dic, image)
    write_tables(out_cpp, tables, image)
    report(counts, entries, sum(e.size() for e in entries))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
