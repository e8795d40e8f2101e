#!/usr/bin/env python3
"""Generates codes/code_tables.cpp, the compiled-in code-conversion tables.

The standard mappings come from the C library's converter (iconv CP949 and
JOHAB), the Hanja readings from the Unicode Han database (Unihan_Readings,
field kHangul, readings marked as KS X 1001 ones), the symbol maps from the
program's own rules written out below. Run once; the output is committed
and the build does not need this tool's inputs.

    python3 tools/gen_code_tables.py [output.cpp]
"""
import bz2
import ctypes
import os
import sys

UNIHAN = "/usr/share/unicode/Unihan_Readings.txt.bz2"
NOCHAR = 0x3F3F
BLANKS = 0x2020
FILLER = 0xA4D4

# ---------------------------------------------------------------- iconv


class Iconv:
    """One glibc converter; convert() gives the output bytes or None."""

    def __init__(self, to, frm):
        self.libc = ctypes.CDLL("libc.so.6", use_errno=True)
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.libc.iconv.restype = ctypes.c_size_t
        self.libc.iconv.argtypes = [ctypes.c_void_p,
                                    ctypes.POINTER(ctypes.c_void_p),
                                    ctypes.POINTER(ctypes.c_size_t),
                                    ctypes.POINTER(ctypes.c_void_p),
                                    ctypes.POINTER(ctypes.c_size_t)]
        self.cd = self.libc.iconv_open(to.encode(), frm.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            sys.exit("iconv_open %s -> %s failed" % (frm, to))

    def convert(self, data):
        self.libc.iconv(self.cd, None, None, None, None)
        inbuf = ctypes.create_string_buffer(data, len(data))
        outbuf = ctypes.create_string_buffer(16)
        inp = ctypes.c_void_p(ctypes.addressof(inbuf))
        outp = ctypes.c_void_p(ctypes.addressof(outbuf))
        inleft = ctypes.c_size_t(len(data))
        outleft = ctypes.c_size_t(16)
        r = self.libc.iconv(self.cd, ctypes.byref(inp), ctypes.byref(inleft),
                            ctypes.byref(outp), ctypes.byref(outleft))
        if r == ctypes.c_size_t(-1).value or inleft.value != 0:
            return None
        return outbuf.raw[:16 - outleft.value]


def pair_value(b):
    """A two-byte result as a 16-bit value, or None."""
    if b is None or len(b) != 2:
        return None
    return b[0] << 8 | b[1]


TO_JOHAB = Iconv("JOHAB", "CP949")
TO_CP949 = Iconv("CP949", "JOHAB")
TO_UTF8 = Iconv("UTF-8", "CP949")


def cp949_to_johab(lead, trail):
    return pair_value(TO_JOHAB.convert(bytes([lead, trail])))


def johab_to_cp949(code):
    return pair_value(TO_CP949.convert(bytes([code >> 8, code & 0xFF])))


def is_johab_syllable(code):
    """A Johab code with a real initial and a real vowel."""
    cho, jung = (code >> 10) & 0x1F, (code >> 5) & 0x1F
    return code & 0x8000 and 2 <= cho <= 20 and jung >= 3

# ---------------------------------------------------------------- tables


def make_kssmcode():
    t = []
    for lead in range(0xB0, 0xC9):
        for trail in range(0xA1, 0xFF):
            v = cp949_to_johab(lead, trail)
            assert v is not None and is_johab_syllable(v), (lead, trail)
            t.append(v)
    assert len(t) == 2350
    return t


def make_extension(leads, trails):
    t = []
    for lead in leads:
        for trail in trails:
            v = cp949_to_johab(lead, trail)
            t.append(v if v is not None and is_johab_syllable(v) else NOCHAR)
    return t


def make_ksc_code():
    t = []
    for code in range(0x8861, 0xD3BE):
        v = johab_to_cp949(code)
        t.append(v if v is not None else NOCHAR)
    assert len(t) == 19293
    return t


# The 92 symbols that become two ASCII characters of the same look.
LISTED_SYMBOLS = {
    0xA1A9: 0x202D, 0xA1AA: 0x2D2D, 0xA1AB: 0x7C7C, 0xA1AD: 0x207E,
    0xA1AE: 0x2027, 0xA1AF: 0x2027, 0xA1B0: 0x2022, 0xA1B1: 0x2022,
    0xA1B2: 0x205B, 0xA1B3: 0x205D, 0xA1B4: 0x203C, 0xA1B5: 0x203E,
    0xA1B6: 0x3C3C, 0xA1B7: 0x3E3E, 0xA1BC: 0x205B, 0xA1BD: 0x205D,
    0xA1C2: 0x3C3D, 0xA1C3: 0x3E3D, 0xA1C7: 0x2027, 0xA1C8: 0x2022,
    0xA1E6: 0x2D3E, 0xA1E7: 0x3C2D, 0xA1EC: 0x3C3C, 0xA1ED: 0x3E3E,
    0xA2A9: 0x2022, 0xA2E2: 0x544D,
    0xA5A1: 0x2069, 0xA5A2: 0x6969, 0xA5A4: 0x6976, 0xA5A5: 0x2076,
    0xA5A6: 0x7669, 0xA5A9: 0x6978, 0xA5AA: 0x2078, 0xA5B0: 0x2049,
    0xA5B1: 0x4949, 0xA5B3: 0x4956, 0xA5B4: 0x2056, 0xA5B5: 0x5649,
    0xA5B8: 0x4958, 0xA5B9: 0x2058,
    0xA7A1: 0x756C, 0xA7A2: 0x6D6C, 0xA7A3: 0x646C, 0xA7A4: 0x206C,
    0xA7A5: 0x6B6C, 0xA7A6: 0x6363, 0xA7AB: 0x666D, 0xA7AC: 0x6E6D,
    0xA7AD: 0x756D, 0xA7AE: 0x6D6D, 0xA7AF: 0x636D, 0xA7B0: 0x6B6D,
    0xA7B5: 0x6861, 0xA7B6: 0x7567, 0xA7B7: 0x6D67, 0xA7B8: 0x6B67,
    0xA7B9: 0x6B74, 0xA7BC: 0x6442, 0xA7BF: 0x7073, 0xA7C0: 0x6E73,
    0xA7C1: 0x7573, 0xA7C2: 0x6D73, 0xA7C3: 0x7056, 0xA7C4: 0x6E56,
    0xA7C5: 0x7556, 0xA7C6: 0x6D56, 0xA7C7: 0x6B56, 0xA7C8: 0x4D56,
    0xA7C9: 0x7041, 0xA7CA: 0x6E41, 0xA7CB: 0x7541, 0xA7CC: 0x6D41,
    0xA7CD: 0x6B41, 0xA7CE: 0x7057, 0xA7CF: 0x6E57, 0xA7D0: 0x7557,
    0xA7D1: 0x6D57, 0xA7D2: 0x6B57, 0xA7D3: 0x4D57, 0xA7D4: 0x487A,
    0xA7DC: 0x7046, 0xA7DD: 0x6E46, 0xA7DE: 0x7546, 0xA7E0: 0x6364,
    0xA7E4: 0x7372, 0xA7E5: 0x5061, 0xA7E9: 0x5762, 0xA7EA: 0x6C6D,
    0xA7EB: 0x6C78, 0xA7EC: 0x4271, 0xA7ED: 0x4779, 0xA7EE: 0x5376,
}
assert len(LISTED_SYMBOLS) == 92


def symbol_value(lead, trail):
    code = lead << 8 | trail
    if lead == 0xA4:
        if trail <= 0xD3:
            v = cp949_to_johab(lead, trail)
            assert v is not None and v & 0x8000, hex(code)
            return v
        return BLANKS
    if lead == 0xA3:
        if trail in (0xA3, 0xFE):
            return BLANKS
        if trail == 0xAC:
            return 0x2C20
        if trail == 0xAE:
            return 0x2E20
        return 0x2000 | (trail - 0x80)
    return LISTED_SYMBOLS.get(code, BLANKS)


def make_kssmsymb():
    t = [symbol_value(lead, trail)
         for lead in range(0xA1, 0xAD) for trail in range(0xA1, 0xFF)]
    assert len(t) == 1128
    return t


def is_ksc5601_char(lead, trail):
    return TO_UTF8.convert(bytes([lead, trail])) is not None


def ksc_symbol_value(code):
    lead, trail = code >> 8, code & 0xFF
    if code == 0xDB2F:
        return 0xA4FD
    if code == 0xDB30:
        return 0xA4FE
    row = 0xA1 + 2 * (lead - 0xD9)
    if 0x31 <= trail <= 0x7E:
        col = trail + 0x70
    elif 0x91 <= trail <= 0xA0:
        col = trail + 0x5E
    elif 0xA1 <= trail <= 0xFE:
        row, col = row + 1, trail
    else:
        return FILLER
    if row == 0xA4 or not is_ksc5601_char(row, col):
        return FILLER
    return row << 8 | col


def make_ksc_symb():
    t = [ksc_symbol_value(code) for code in range(0xD931, 0xDEF2)]
    assert len(t) == 1473
    return t

# ---------------------------------------------------------------- Hanja


def ksc_of_syllable(s):
    """KS C 5601 code of one Hangul syllable, or None."""
    try:
        b = s.encode("euc-kr")
    except UnicodeEncodeError:
        return None
    if len(b) != 2 or not 0xB0 <= b[0] <= 0xC8:
        return None
    return b[0] << 8 | b[1]


def load_ks_readings():
    """Unicode scalar -> sorted KS C 5601 codes of its KS X 1001 readings.

    A reading marked 0 names KS X 1001. Two compatibility ideographs of
    KS X 1001 carry their one reading under the mark X only; it is taken
    when a character has no reading marked 0."""
    readings = {}
    with bz2.open(UNIHAN, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] != "kHangul":
                continue
            codes, fallback = set(), set()
            for item in parts[2].split():
                syl, _, marks = item.partition(":")
                k = ksc_of_syllable(syl)
                if k and "0" in marks:
                    codes.add(k)
                elif k and "X" in marks:
                    fallback.add(k)
            codes = codes or fallback
            if codes:
                readings[int(parts[0][2:], 16)] = sorted(codes)
    return readings


def make_ks_hanja():
    readings = load_ks_readings()
    t = []
    previous = 0
    for lead in range(0xCA, 0xFE):
        for trail in range(0xA1, 0xFF):
            u = TO_UTF8.convert(bytes([lead, trail]))
            assert u is not None, (hex(lead), hex(trail))
            cands = readings.get(ord(u.decode("utf-8")))
            assert cands, "no KS reading for %02X%02X" % (lead, trail)
            # The smallest reading that keeps the order is the only choice
            # that never blocks a later position.
            fit = [c for c in cands if c >= previous]
            assert fit, "order broken at %02X%02X" % (lead, trail)
            previous = fit[0]
            t.append(previous)
    assert len(t) == 4888
    runs = 1 + sum(1 for i in range(1, len(t)) if t[i] != t[i - 1])
    assert runs == 473, runs
    assert t[(0xD2 - 0xCA) * 94 + 0xB3 - 0xA1] == ksc_of_syllable("녀")
    assert t[(0xD4 - 0xCA) * 94 + 0xFA - 0xA1] == ksc_of_syllable("라")
    return t

# ---------------------------------------------------------------- checks


def initial_sound_class(reading_ksc):
    """The initial-sound rule applied to a reading."""
    s = bytes([reading_ksc >> 8, reading_ksc & 0xFF]).decode("euc-kr")
    n = ord(s) - 0xAC00
    cho, jung = n // 588, (n % 588) // 28
    NIEUN, RIEUL = 2, 5
    YA, YAE, YEO, YE, YO, YU, I = 2, 3, 6, 7, 12, 17, 20
    A, AE, O, OE, U, EU = 0, 1, 8, 11, 13, 18
    if cho == NIEUN and jung in (YEO, YO, YU, I):
        return 1
    if cho == RIEUL and jung in (YA, YEO, YE, YO, YU, I):
        return 1
    if cho == RIEUL and jung in (A, AE, O, OE, U, EU):
        return 2
    return 0


def hanja_type_by_ranges(lead, trail):
    """The code-range table the library's HanjaType follows."""
    def within(spans):
        return any(lo <= trail <= hi for lo, hi in spans)
    if lead == 0xD2:
        return 1 if within([(0xB3, 0xBC), (0xE3, 0xE3), (0xEE, 0xEF), (0xF9, 0xFC)]) else 0
    if lead == 0xD4:
        return 2 if within([(0xFA, 0xFE)]) else 0
    if lead == 0xD5:
        return 2 if trail <= 0xD2 else 1
    if lead == 0xD6:
        return 2 if 0xCC <= trail <= 0xF4 else 1
    if lead == 0xD7:
        return 2 if within([(0xA4, 0xB0), (0xCD, 0xD5)]) else 1
    if lead == 0xD8:
        return 1 if trail <= 0xA3 else 0
    return 0


def check_hanja_types(ks_hanja):
    for i, reading in enumerate(ks_hanja):
        lead, trail = 0xCA + i // 94, 0xA1 + i % 94
        assert initial_sound_class(reading) == hanja_type_by_ranges(lead, trail), \
            "initial-sound class differs at %02X%02X" % (lead, trail)


def check_round_trips(kssmcode, cod1, cod2, ksc_code):
    def back(v):
        return ksc_code[v - 0x8861] if 0x8861 <= v <= 0xD3BD else None
    for i, v in enumerate(kssmcode):
        assert back(v) == (0xB0 + i // 94) << 8 | (0xA1 + i % 94)
    for base_lead, width, base_trail, table in ((0x81, 190, 0x41, cod1), (0xA1, 96, 0x41, cod2)):
        for i, v in enumerate(table):
            if v != NOCHAR:
                assert back(v) == (base_lead + i // width) << 8 | (base_trail + i % width)
    syllables = len(kssmcode) + sum(v != NOCHAR for v in cod1) + sum(v != NOCHAR for v in cod2)
    assert syllables == 11172, syllables

# ---------------------------------------------------------------- output


def emit(out, name, size, values, comment):
    out.append("/* %s */" % comment)
    out.append("const unsigned short %s[%d] = {" % (name, size))
    for i in range(0, len(values), 10):
        out.append("    " + ", ".join("0x%04X" % v for v in values[i:i + 10]) + ",")
    out.append("};")
    out.append("")


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "codes", "code_tables.cpp")
    kssmcode = make_kssmcode()
    cod1 = make_extension(range(0x81, 0xA1), range(0x41, 0xFF))
    cod2 = make_extension(range(0xA1, 0xC7), range(0x41, 0xA1))
    assert len(cod1) == 6080 and len(cod2) == 3648
    ksc_code = make_ksc_code()
    kssmsymb = make_kssmsymb()
    ksc_symb = make_ksc_symb()
    ks_hanja = make_ks_hanja()
    check_round_trips(kssmcode, cod1, cod2, ksc_code)
    check_hanja_types(ks_hanja)

    out = [
        "/*",
        " * The code-conversion tables, generated by tools/gen_code_tables.py from",
        " * the C library's CP949/JOHAB converter, the Unicode Han readings and the",
        " * symbol rules written in that tool. Do not edit: run the tool again.",
        " * Self-contained so that the dictionary builders can compile it in.",
        " */",
        '#include "code_tables.h"',
        "",
    ]
    emit(out, "KSSMCODE", 2350, kssmcode, "KS C 5601 syllable number -> KSSM")
    emit(out, "KSSMCOD1", 6080, cod1, "(lead - 0x81) * 190 + (trail - 0x41) -> Johab, first CP949 extension area")
    emit(out, "KSSMCOD2", 3648, cod2, "(lead - 0xA1) * 96 + (trail - 0x41) -> Johab, second CP949 extension area")
    emit(out, "KSSMSYMB", 1128, kssmsymb, "(lead - 0xA1) * 94 + (trail - 0xA1) -> KSSM jamo or two ASCII characters")
    emit(out, "KS_HANJA", 4888, ks_hanja, "(lead - 0xCA) * 94 + (trail - 0xA1) -> KS C 5601 code of the Hangul reading")
    emit(out, "KSC_CODE", 19293, ksc_code, "Johab - 0x8861 -> KS C 5601 / CP949")
    emit(out, "KSC_SYMB", 1473, ksc_symb, "Johab - 0xD931 -> KS C 5601 symbol")
    with open(target, "w") as f:
        f.write("\n".join(out))
    print("wrote", os.path.normpath(target))


if __name__ == "__main__":
    main()
