#!/usr/bin/env python3
"""The word-list importer on a small hand-made affix file and word list:
conjugation types read from the "-어" rules, verbs told from adjectives,
word classes from the flag aliases, derived verbs left to their noun, and
the curated lists with their corrections."""
import io
import os
import sys
import tempfile
import unicodedata
import unittest
from contextlib import redirect_stdout

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import import_words  # noqa: E402


def nfd(s):
    return unicodedata.normalize("NFD", s)


AFF = """SET UTF-8
FLAG num
AF 18
AF 9,530
AF 57,195
AF 58,195
AF 59
AF 60,195
AF 61,195
AF 62
AF 65,195
AF 64
AF 66,195
AF 540
AF 194,195
AF 6,530
AF 15
AF 1,17
AF 22,57
AF 530
AF 57,195,196
# 57 '-어'
SFX 57 Y 4
SFX 57 다 어 [ᅥᅮ]다
SFX 57 ᅳ다 ᅡ ᅳ다
SFX 57 ᅩᇂ다 ᅪ 놓다
SFX 57 다 여 하다
# 58 '-어'
SFX 58 Y 1
SFX 58 ᆮ다 ᆯ어 ᆮ다
# 59 '-어'
SFX 59 Y 1
SFX 59 ᆸ다 워 ᆸ다
# 60 '-어'
SFX 60 Y 1
SFX 60 ᆸ다 와 ᆸ다
# 61 '-어'
SFX 61 Y 1
SFX 61 ᆺ다 어 ᆺ다
# 62 '-어'
SFX 62 Y 1
SFX 62 ᅡᇂ다 ᅢ ᅡᇂ다
# 64 '-어'
SFX 64 Y 1
SFX 64 다 러 르다
# 65 '-어'
SFX 65 Y 1
SFX 65 르다 ᆯ러 르다
# 66 '-어'
SFX 66 Y 1
SFX 66 ᅮ다 ᅥ ᅮ다
# 196 '-으면'
SFX 196 Y 1
SFX 196 다 면 ᅡ다
# 194 '-다'
SFX 194 Y 1
SFX 194 0 0 .
# 195 '-는'
SFX 195 Y 1
SFX 195 다 는 다
"""

DIC = [("학교", 1), ("공부", 1), ("먹다", 2), ("공부하다", 2), ("듣다", 3), ("가깝다", 4),
       ("돕다", 5), ("긋다", 6), ("하얗다", 7), ("흐르다", 8), ("푸르다", 9), ("푸다", 10),
       ("꼭", 11), ("갖다", 12), ("그", 13), ("깨끗히", 14), ("먹는", 15), ("싶다", 16), ("잡다", 2),
       # A compound given the regular flag conjugates like its last verb,
       # unless that verb is a homonym of two conjugations (묻다).
       ("오르다", 8), ("떠오르다", 2), ("묻다", 2), ("묻다", 3), ("파묻다", 2),
       # Verb forms beside Sino-Korean readings.
       ("아프다", 2), ("아파하다", 2), ("운동하다", 2), ("강하다", 18)]
# Sino-Korean readings: 아파 (of 아파하다, but 아프 + 어 + 하다) and the
# place name 강하면 (also 강하 + 면) are verb forms; 운동 and 동대문 are not.
HANJA = "아파:阿波:\n운동:運動:\n강하면:江夏面:place\n동대문:東大門:gate\n"
# Numerals: words with particle flags and no noun flag.
NUMERALS = {"삼천": "NM", "오백": "NM", "칠십": "NM", "삼천오백": "NM", "십만": "NM",
            "이천": "M", "구조": "M", "다섯": "M", "만만": "M", "백천": "M", "삼삼": "M"}
DIC += [(word, 17) for word in NUMERALS]


class ImporterTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        tmp = tempfile.TemporaryDirectory()
        d = tmp.name
        with open(os.path.join(d, "ko.aff"), "w", encoding="utf-8") as f:
            f.write(nfd(AFF))
        with open(os.path.join(d, "ko.dic"), "w", encoding="utf-8") as f:
            f.write("%d\n" % len(DIC))
            for word, alias in DIC:
                f.write("%s/%d\n" % (nfd(word), alias))
        curated = os.path.join(d, "words")
        os.mkdir(curated)
        with open(os.path.join(curated, "nouns.txt"), "w", encoding="utf-8") as f:
            f.write("# curated\n것\tU\n사과\tN\t7\n")
        with open(os.path.join(curated, "corrections.txt"), "w", encoding="utf-8") as f:
            f.write("-학교\tN\n먹\tTWK\n")
        out = os.path.join(d, "words.txt")
        with redirect_stdout(io.StringIO()):
            with open(os.path.join(d, "hanja.txt"), "w", encoding="utf-8") as f:
                f.write(HANJA)
            rc = import_words.main(["import_words.py", out, curated, os.path.join(d, "ko.dic"),
                                    os.path.join(d, "ko.aff"), os.path.join(d, "hanja.txt")])
        assert rc == 0
        cls.entries = {}
        with open(out, encoding="utf-8") as f:
            for line in f:
                word, pos, weight = line.rstrip("\n").split("\t")
                cls.entries.setdefault(word, []).append((pos, int(weight)))
        tmp.cleanup()

    def pos(self, word):
        return [p for p, _ in self.entries.get(word, [])]

    def test_conjugation_types_come_from_the_rules(self):
        expected = {"잡": "TI", "듣": "TdId", "가깝": "Jb", "돕": "TbIb", "긋": "TsIs",
                    "하얗": "Jh", "흐르": "TlIl", "푸르": "Jr", "푸": "Tu"}
        for stem, pos in expected.items():
            self.assertEqual(self.pos(stem), [pos], stem)

    def test_defective_verbs_without_the_eo_form_are_verbs(self):
        self.assertEqual(self.pos("갖"), ["TI"])

    def test_other_classes_and_skipped_entries(self):
        self.assertEqual(self.pos("공부"), ["N"])
        self.assertEqual(self.pos("꼭"), ["B"])
        self.assertEqual(self.pos("그"), ["P"])
        for word in ("깨끗히", "먹는", "공부하", "학교"):
            self.assertNotIn(word, self.entries, word)

    def test_verbal_noun_is_weighted_up(self):
        self.assertEqual(self.entries["공부"][0][1],
                         import_words.W_NOUN + import_words.W_VERBAL_NOUN_BONUS)

    def test_curated_lists_and_corrections(self):
        self.assertEqual(self.entries["것"], [("U", import_words.W_CURATED)])
        self.assertEqual(self.entries["사과"], [("N", 7)])
        self.assertEqual(self.pos("먹"), ["TWK"])

    def test_sino_korean_numerals_are_nouns_too(self):
        # Those the analyser converts to digits must reach the index terms.
        for word, pos in NUMERALS.items():
            self.assertEqual(self.pos(word), [pos], word)

    def test_compounds_conjugate_like_their_last_verb(self):
        self.assertEqual(self.pos("떠오르"), ["TlIl"])
        self.assertEqual(self.pos("파묻"), ["TI"])
        self.assertEqual(self.pos("묻"), ["TI", "TdId"])

    def test_sino_korean_readings_that_are_verb_forms_are_no_nouns(self):
        self.assertNotIn("아파", self.entries)
        self.assertEqual(self.pos("아파하"), ["TI"])
        self.assertNotIn("강하면", self.entries)
        self.assertEqual(self.pos("강하"), ["TI"])
        self.assertEqual(self.entries["운동"], [("N", import_words.W_NOUN + import_words.W_VERBAL_NOUN_BONUS)])
        self.assertNotIn("운동하", self.entries)
        self.assertEqual(self.entries["동대문"], [("N", import_words.W_PLACE)])

    def test_auxiliary_adjectives(self):
        self.assertEqual(self.pos("싶"), ["JK"])


if __name__ == "__main__":
    unittest.main()
