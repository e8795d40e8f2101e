#!/usr/bin/env python3
"""The dictionary builder: block limits, merging of sub-classes, drops by
priority with their counts, and the image layout the lookups rely on."""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
BUILDER = os.path.join(SOURCE, "tools", "build_handic.py")
IMAGE_SIZE = 302574


def syllable(k):
    """The KS C 5601 Hangul syllable of number k."""
    return bytes([0xB0 + k // 94, 0xA1 + k % 94]).decode("euc-kr")


def johab(s):
    return s.encode("johab")


class Build:
    def __init__(self, lines):
        self.dir = tempfile.TemporaryDirectory()
        words = os.path.join(self.dir.name, "words.txt")
        with open(words, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        self.dic = os.path.join(self.dir.name, "hangul.dic")
        self.cpp = os.path.join(self.dir.name, "tables.cpp")
        run = subprocess.run([sys.executable, BUILDER, self.dic, self.cpp, words],
                             capture_output=True, text=True, check=True)
        self.report = run.stdout
        with open(self.dic, "rb") as f:
            self.image = f.read()
        self.tables = self.read_tables()
        self.dir.cleanup()

    def read_tables(self):
        tables, name, rows = {}, None, []
        with open(self.cpp) as f:
            for line in f:
                if line.startswith("const int32_t"):
                    name, rows = line.split()[2].split("[")[0], []
                elif line.startswith("};"):
                    tables[name] = rows
                elif line.startswith("const uint64_t HandicFingerprint"):
                    tables["fingerprint"] = int(line.split("=")[1].strip(" ;\n").rstrip("ULL"), 16)
                elif name and "{" in line:
                    for cell in line.replace("}", "").split("{")[1:]:
                        a, b = cell.strip().rstrip(",").split(",")[:2]
                        rows.append((int(a), int(b)))
        return tables

    def offset(self, section):
        p = 60 + 4 * section
        return int.from_bytes(self.image[p:p + 4], "little", signed=True)

    def section1_block(self, k):
        first, n = self.tables["N2Head"][k]
        base = self.offset(1) + 3 * first
        return [self.image[base + 3 * i:base + 3 * i + 3] for i in range(n)]

    def line(self, cls):
        for line in self.report.splitlines():
            if line.strip().startswith(cls):
                return line
        return ""


class BuilderTest(unittest.TestCase):
    def test_image_has_its_size_and_sorted_fixed_blocks(self):
        words = ["%s%s\tN" % (syllable(0), syllable(k)) for k in (900, 5, 300, 2000, 1)]
        b = Build(words)
        self.assertEqual(len(b.image), IMAGE_SIZE)
        block = b.section1_block(0)
        self.assertEqual(len(block), 5)
        codes = [int.from_bytes(r[:2], "big") for r in block]
        self.assertEqual(codes, sorted(codes))
        self.assertTrue(all(r[2] == 1 for r in block))
        self.assertEqual(len(b.tables["NV1"]), 2350)

    def test_tables_carry_the_fingerprint_of_their_image(self):
        # 64-bit FNV-1a, as the loader computes it; another word list gives
        # another fingerprint.
        def fnv(data):
            h = 0xCBF29CE484222325
            for byte in data:
                h = ((h ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
            return h
        a = Build(["%s%s\tN" % (syllable(0), syllable(1))])
        b = Build(["%s%s\tN" % (syllable(0), syllable(2))])
        self.assertEqual(a.tables["fingerprint"], fnv(a.image))
        self.assertEqual(b.tables["fingerprint"], fnv(b.image))
        self.assertNotEqual(a.tables["fingerprint"], b.tables["fingerprint"])

    def test_sections_and_values(self):
        b = Build(["가\tN", "가\tI", "꼭\tB", "아름답\tJb", "대한민국임시정부\tN"])
        self.assertEqual(b.tables["NV1"][0], (1, 2))          # "I" is 14 - 12
        off, length = b.tables["ADHead"][ord("꼭".encode("euc-kr")[1:]) - 0xA1 +
                                         ("꼭".encode("euc-kr")[0] - 0xB0) * 94]
        self.assertEqual(length, 1)                              # value byte only
        self.assertEqual(b.image[b.offset(5) + off], 1)          # B is 94 - 93
        k = ("아".encode("euc-kr")[0] - 0xB0) * 94 + "아".encode("euc-kr")[1] - 0xA1
        off, length = b.tables["VJHead"][k]
        rec = b.image[b.offset(4) + off:b.offset(4) + off + length]
        self.assertEqual(rec, johab("름답") + bytes([17 - 12]))

    def test_full_fixed_block_drops_the_lowest_weight(self):
        words = ["%s%s\tN\t%d" % (syllable(0), syllable(k), 10) for k in range(1, 256)]
        words.append("%s%s\tN\t1" % (syllable(0), syllable(400)))
        words.append("%s%s\tN\t50" % (syllable(0), syllable(401)))
        b = Build(words)
        block = b.section1_block(0)
        self.assertEqual(len(block), 255)
        seconds = {r[:2] for r in block}
        self.assertIn(johab(syllable(401)), seconds)
        self.assertNotIn(johab(syllable(400)), seconds)
        self.assertIn("block full 2", b.line("noun"))

    def test_variable_block_stays_within_its_byte_limit(self):
        # 8-syllable nouns take 15 bytes: 273 fit in 4,095.
        words = ["%s%s\tN" % (syllable(3), "".join(syllable((k * 7 + j) % 2350) for j in range(7)))
                 for k in range(300)]
        b = Build(words)
        _, length = b.tables["N4Head"][3]
        self.assertLessEqual(length, 4095)
        self.assertEqual(length, 273 * 15)
        self.assertIn("block full 27", b.line("noun"))

    def test_subclasses_merge_into_one_string(self):
        b = Build(["것\tN", "것\tU", "이르\tTl", "이르\tIl", "이르\tJl"])
        self.assertEqual(b.tables["NV1"][("것".encode("euc-kr")[0] - 0xB0) * 94 +
                                         "것".encode("euc-kr")[1] - 0xA1][0], 2)   # NU
        k = ("이".encode("euc-kr")[0] - 0xB0) * 94 + "이".encode("euc-kr")[1] - 0xA1
        off, length = b.tables["VJHead"][k]
        self.assertEqual(b.image[b.offset(4) + off + length - 1], 73 - 12)        # TlIlJl
        self.assertIn("merged sub-classes: 2", b.report)

    def verb_value(self, b, stem):
        k = (stem.encode("euc-kr")[0] - 0xB0) * 94 + stem.encode("euc-kr")[1] - 0xA1
        if len(stem) == 1:
            return b.tables["NV1"][k][1] + 12
        off, length = b.tables["VJHead"][k]
        return b.image[b.offset(4) + off + length - 1] + 12

    def test_homonyms_keep_both_conjugations(self):
        # A regular verb beside an irregular one of the same stem: the merged
        # string must still allow both, even where no exact union exists.
        cases = [(["굽\tTI", "굽\tTbIb"], 80),          # TbJ: 굽어 and 구워
                 (["묻\tTI", "묻\tTdId"], 71),          # TdIId: 묻어 and 물어
                 (["누르\tTlIl", "누르\tJr"], 82),      # TlIlIrJl: 눌러 and 누르러
                 (["달\tTWK", "달\tTI", "달\tJ"], 93)]  # one conjugation: the old rule, TJWK
        for lines, index in cases:
            b = Build(lines)
            self.assertEqual(self.verb_value(b, lines[0].split("\t")[0]), index, lines)

    def test_drops_are_counted_by_cause(self):
        b = Build(["가나다라마바사아자\tN", "가나다라마바사\tT", "학교\tQ", "school\tN",
                   "똠방\tN", "학교\tN"])
        self.assertIn("kept      1", b.line("noun"))
        self.assertIn("too long 1", b.line("noun"))
        self.assertIn("not KS C 5601 Hangul 2", b.line("noun"))
        self.assertIn("too long 1", b.line("verb"))
        self.assertIn("no dicpos string 1", b.line("unknown"))

    def test_full_image_drops_nouns_of_least_weight_first(self):
        # 8-syllable nouns over many first syllables: more than the image holds.
        words = []
        for k in range(2350):
            for j in range(10):
                rest = "".join(syllable((k + 13 * j + 101 * m) % 2350) for m in range(7))
                words.append("%s%s\tN\t%d" % (syllable(k), rest, j))
        words.append("먹\tT\t0")
        b = Build(words)
        self.assertEqual(len(b.image), IMAGE_SIZE)
        self.assertIn("image full", b.line("noun"))
        used = sum(length for _, length in b.tables["N4Head"])
        self.assertLessEqual(b.offset(3) + used, IMAGE_SIZE)
        self.assertNotEqual(b.tables["NV1"][("먹".encode("euc-kr")[0] - 0xB0) * 94 +
                                            "먹".encode("euc-kr")[1] - 0xA1][1], 0)


if __name__ == "__main__":
    unittest.main()
