#!/usr/bin/env python3
"""The spacing-model builder on small hand-made sources: which sentences
its prose rules keep and drop (and count), how markup, TeX and translated
messages become text, the words of the word list as evidence of where
words begin and end (nouns with particles, verbs in their endings),
the held-out share, and which pairs it keeps when more exist than the
table holds."""
import gzip
import io
import os
import struct
import sys
import tarfile
import tempfile
import unicodedata
import unittest
import zipfile
from contextlib import redirect_stdout

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import build_bigram  # noqa: E402

PROSE = "선택한 개체를 삭제하려면 이 단추를 누릅니다."
OTHER_PROSE = "이 장에서는 문서의 기본 구조를 설명한다."


def write_mo(path, messages):
    """A gettext catalog holding msgid -> msgstr."""
    items = sorted([(b"", b"Content-Type: text/plain; charset=UTF-8\n")] +
                   [(k.encode(), v.encode()) for k, v in messages.items()])
    n = len(items)
    keys_at, values_at = 28, 28 + 8 * n
    data_at = 28 + 16 * n
    blob, ktab, vtab = b"", [], []
    for k, _ in items:
        ktab.append((len(k), data_at + len(blob)))
        blob += k + b"\0"
    for _, v in items:
        vtab.append((len(v), data_at + len(blob)))
        blob += v + b"\0"
    head = struct.pack("<7I", 0x950412de, 0, n, keys_at, values_at, 0, 0)
    body = b"".join(struct.pack("<2I", *t) for t in ktab + vtab)
    with open(path, "wb") as f:
        f.write(head + body + blob)


def read_model(path):
    with open(path, "rb") as f:
        data = f.read()
    fstab = struct.unpack("<2350i", data[:9400])
    n = fstab[-1]
    records = [struct.unpack("BB4B", data[9400 + 6 * i:9406 + 6 * i]) for i in range(n)]
    return fstab, records, len(data)


def record(path, pair):
    """The four counts of a pair in a model file, or None."""
    fstab, records, _ = read_model(path)
    k, second = ksc(pair)
    for r in records[fstab[k - 1] if k else 0:fstab[k]]:
        if (r[0] << 8) | r[1] == second:
            return list(r[2:])
    return None


# A word list in the hunspell-ko layout, stored decomposed as that list
# is: alias 1 a common noun, 2 an inflected form, 3 a forbidden noun,
# 4 a verb (it has the ending flags of -고 and -는), 5 an adjective (-고
# alone).
WORD_AFF = ("AF 5\nAF 9,530\nAF 1,2\nAF 9,15\nAF 57,58\nAF 57\n"
            "# 57 '-고'\n# 58 '-는'\n")
WORD_DIC = ["학교/1", "도서관/1", "학교/1", "먹었다/2", "금지어/3", "책/1", "똠방/1", "단추/1",
            "읽다/4", "작다/5"]


def ksc(pair):
    b = pair.encode("cp949")
    return (b[0] - 0xB0) * 94 + (b[1] - 0xA1), (b[2] << 8) | b[3]


class ProseRules(unittest.TestCase):
    CASES = [
        (PROSE, None),
        (OTHER_PROSE, None),
        ("저장 시 자동 백업 \U0001F600", "not CP949"),
        ("파일 열기", "too short"),
        ("파일열기저장하기닫기", "too short"),
        ("Click the OK button to 저장", "not Hangul"),
        ("문서를 저장하였습니다", "few words"),
        ("서식 도구 모음 단추 목록", "no endings"),
        ("보기 - 도구 모음 - 표준", "no endings"),
        # One ending at the end is enough; so are two inside.
        ("새 문서 서식 목록 보기는 간단하다", None),
        ("문서를 열고 저장 단추 목록", None),
    ]

    def test_verdicts(self):
        for line, want in self.CASES:
            self.assertEqual(build_bigram.prose_verdict(line), want, line)

    def test_sentences_split_after_hangul_only(self):
        got = list(build_bigram.sentences("문서를 엽니다. 버전 1.2 파일을 저장합니다! 끝"))
        self.assertEqual(got, ["문서를 엽니다.", "버전 1.2 파일을 저장합니다!", "끝"])


class Extraction(unittest.TestCase):
    def test_html_drops_code_and_markup(self):
        page = ("<html><body><p>" + PROSE.replace("단추", "<b>단추</b>") +
                "</p><pre>명령을 입력하면 됩니다 합니다</pre>"
                "<p><code>파일을 지웁니다 모두</code> 이 &amp; 저 문서를 봅니다.</p></body></html>")
        got = list(build_bigram.html_paragraphs(page))
        self.assertEqual(got, [PROSE, "이 & 저 문서를 봅니다."])

    def test_tex_keeps_what_prints(self):
        tex = ("% 주석은 인쇄되지 않는다\n"
               "\\section{개요}\n"
               "\\TeX 은 \\index{조판}조판을 위한 프로그램이다 \\TeX{} $x^2$를 쓴다.\n"
               "줄이 바뀌어도~\\emph{한} 문장이다.\n"
               "\n"
               "\\begin{verbatim}\n명령을 입력한다 여기서\n\\end{verbatim}\n"
               "100\\% 새 문단이다.\n")
        got = [p for p in build_bigram.tex_paragraphs(tex) if p]
        self.assertEqual(got, ["개요 X은 조판을 위한 프로그램이다 X X를 쓴다. "
                               "줄이 바뀌어도 한 문장이다.", "100% 새 문단이다."])

    def test_messages_lose_accelerators_and_keep_placeholders_joined(self):
        self.assertEqual(build_bigram.message_text("~파일을 %1에 저장할 수 없습니다."),
                         "파일을 X에 저장할 수 없습니다.")
        self.assertEqual(build_bigram.message_text("{ -brand-short-name }이 <b>문서</b>를 엽니다"),
                         "X이 문서를 엽니다")

    def test_language_pack_lines(self):
        ftl = "# 주석 줄은 읽지 않습니다 정말로\nkey = 문서를 저장하지 못했습니다 다시 합니다\n    .label = 열기\n"
        got = list(build_bigram.pack_paragraphs(ftl.encode(), "a.ftl"))
        self.assertEqual(got, ["문서를 저장하지 못했습니다 다시 합니다", "열기"])
        dtd = '<!ENTITY a.label "새 창에서 링크를 엽니다">\n'
        self.assertEqual(list(build_bigram.pack_paragraphs(dtd.encode(), "a.dtd")),
                         ["새 창에서 링크를 엽니다"])


class Corpus(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def put(self, rel, data):
        path = os.path.join(self.root, "src", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def trained_name(self, stem, ext=".html", member=""):
        """A file name that is not in the held-out share (nor its member
        of an archive)."""
        for i in range(100):
            name = "%s%d%s" % (stem, i, ext)
            if not build_bigram.is_heldout(name + member):
                return name
        raise AssertionError("no trained name")

    def heldout_name(self):
        for i in range(1000):
            name = "held%d.html" % i
            if build_bigram.is_heldout(name):
                return name
        raise AssertionError("no held-out name")

    def build(self, *extra):
        out = os.path.join(self.root, "bigram.dic")
        held = os.path.join(self.root, "heldout.txt")
        text = io.StringIO()
        with redirect_stdout(text):
            rc = build_bigram.main(["build_bigram.py", out, os.path.join(self.root, "src"),
                                    "--heldout", held] + list(extra))
        self.assertEqual(rc, 0)
        with open(held, encoding="utf-8") as f:
            return out, f.read().splitlines(), text.getvalue()

    def test_every_kind_of_file_is_read_and_each_rule_counted(self):
        a, b = self.trained_name("a"), self.trained_name("b")
        self.put(a, ("<p>%s</p><p>파일 열기</p>" % PROSE).encode())
        self.put(b, ("<p>%s</p>" % PROSE).encode())          # a duplicate
        write_mo(self.put(self.trained_name("m", ".mo"), b""), {"Save": "문서를 저장할 수 없습니다."})
        z = io.BytesIO()
        with zipfile.ZipFile(z, "w") as pack:
            pack.writestr("l10n/a.ftl", "k = 새 창에서 링크를 엽니다\n")
            pack.writestr("l10n/._a.ftl", "k = 숨은 파일은 읽지 않습니다\n")
        self.put(self.trained_name("p", ".xpi", "/l10n/a.ftl"), z.getvalue())
        self.put(self.trained_name("g", ".tex.gz"), gzip.compress("이 장에서는 표를 만드는 법을 다룬다.\n".encode()))
        t = io.BytesIO()
        with tarfile.open(fileobj=t, mode="w:gz") as tar:
            data = "\\section{소개} 그림을 넣는 방법을 알아본다.\n".encode()
            info = tarfile.TarInfo("src/fig.tex")
            info.size = len(data)
            tar.addfile(info, io.BytesIO(data))
        self.put(self.trained_name("s", ".tar.gz", "/src/fig.tex"), t.getvalue())
        _, _, report = self.build()
        self.assertIn("5 sentences trained", report)
        self.assertRegex(report, r"1 dropped, too short")
        self.assertRegex(report, r"1 dropped, duplicate")

    def test_heldout_files_are_not_trained(self):
        held = self.heldout_name()
        self.put(held, ("<p>%s</p><p>%s</p>" % (PROSE, OTHER_PROSE)).encode())
        # The second sentence also stands on a trained page: not unseen.
        self.put(self.trained_name("t"), ("<p>%s</p>" % OTHER_PROSE).encode())
        out, heldout, report = self.build()
        self.assertEqual(heldout, [PROSE])
        self.assertIn("1 sentences trained", report)
        _, records, _ = read_model(out)
        # 18 characters, 17 pairs, the last before a full stop not counted.
        self.assertEqual(len(records), 16)

    def word_list(self):
        dic = self.put("ko.dic", ("%d\n" % len(WORD_DIC) + "".join(
            unicodedata.normalize("NFD", w) + "\n" for w in WORD_DIC)).encode())
        return dic, self.put("ko.aff", WORD_AFF.encode())

    def test_nouns_of_the_word_list_are_words_of_their_own(self):
        dic, aff = self.word_list()
        # Nouns only, each once, of two syllables or more, KS C 5601 only.
        self.assertEqual(build_bigram.lexicon_nouns(dic, aff), ["단추", "도서관", "학교"])
        self.put(self.trained_name("a"), ("<p>%s</p>" % PROSE).encode())
        out, _, report = self.build("--nouns", dic, "--nouns-aff", aff)
        self.assertIn("3 nouns of", report)
        b = build_bigram
        inner, before, bare, part = (b.NOUN_WEIGHT, b.NOUN_BLANK_BEFORE_WEIGHT,
                                     b.BARE_NOUN_WEIGHT, b.PARTICLE_WEIGHT)
        # Inner pairs joined once, a blank before the first pair, a blank
        # after the last (the bare noun), whatever the number of forms.
        self.assertEqual(record(out, "학교"), [before, 0, bare, inner])
        self.assertEqual(record(out, "도서"), [before, 0, 0, inner])
        self.assertEqual(record(out, "서관"), [0, 0, bare, inner])
        # Each particle joined to the noun, a blank after it; where two
        # particles start alike (에, 에서; 이, 이다), only the shorter ends
        # there.
        for pair in ("교가", "교를", "교는", "교와", "교로", "교의", "교도", "교다",
                     "관을", "관은", "관과", "관의", "관도"):
            self.assertEqual(record(out, pair), [0, 0, part, part], pair)
        self.assertEqual(record(out, "교에"), [0, 0, part, 2 * part])
        self.assertEqual(record(out, "관이"), [0, 0, part, 2 * part])
        self.assertEqual(record(out, "교이"), [0, 0, 0, part])
        self.assertEqual(record(out, "관으"), [0, 0, 0, part])
        # The particle goes by the last syllable's final consonant.
        for pair in ("교을", "교과", "관가", "관를", "관와", "관다"):
            self.assertIsNone(record(out, pair), pair)
        # Across a blank: the end of a particle or an ending, then the
        # first syllable of a word of the list, seen once as such.
        cross = build_bigram.CROSS_WEIGHT
        for pair in ("를학", "는도", "의단", "고학", "기읽", "에작"):
            self.assertEqual(record(out, pair), [0, cross, 0, 0], pair)
        # So are the ends of the words that stand before a noun: an
        # adnominal ending, the suffix -적, a determiner.
        for pair in ("한학", "적도", "런단", "운작", "그학", "및도"):
            self.assertEqual(record(out, pair), [0, cross, 0, 0], pair)
        # No pair across two nouns, none from the other words, none from
        # an ending that is not a crossing end (는데).
        for pair in ("관학", "교단", "추학", "먹었", "금지", "데학"):
            self.assertIsNone(record(out, pair), pair)
        # A pair of the prose keeps its counts and gains the word list's.
        with_nouns = dict((p, record(out, p)) for p in ("선택", "단추"))
        plain, _, _ = self.build()
        self.assertIsNone(record(plain, "학교"))
        self.assertEqual(with_nouns["선택"], record(plain, "선택"))
        got = record(plain, "단추")
        self.assertEqual(with_nouns["단추"],
                         [got[0] + before, got[1], got[2] + bare, got[3] + inner])

    def test_verbs_and_adjectives_of_the_word_list_in_their_endings(self):
        dic, aff = self.word_list()
        self.assertEqual(build_bigram.lexicon_stems(dic, aff),
                         [("읽", "", True), ("작", "", False)])
        self.put(self.trained_name("a"), ("<p>%s</p>" % PROSE).encode())
        out, _, report = self.build("--nouns", dic, "--nouns-aff", aff)
        self.assertIn("2 verb and adjective stems", report)
        w = build_bigram.VERB_WEIGHT
        # A one-syllable stem with a one-syllable ending is a word alone.
        for pair in ("읽다", "읽고", "읽게", "읽기", "읽은", "읽을", "읽어",
                     "작다", "작고", "작은", "작아", "읽던", "작던"):
            self.assertEqual(record(out, pair), [w, 0, w, w], pair)
        # 읽지 stands alone and begins 읽지요; 읽는 stands alone and begins
        # 읽는다, 읽는데 and 읽는가.
        self.assertEqual(record(out, "읽지"), [2 * w, 0, w, 2 * w])
        self.assertEqual(record(out, "지요"), [0, 0, 2 * w, 2 * w])
        self.assertEqual(record(out, "읽는"), [4 * w, 0, w, 4 * w])
        self.assertEqual(record(out, "는다"), [0, 0, w, w])
        self.assertEqual(record(out, "는데"), [0, 0, w, w])
        self.assertEqual(record(out, "는가"), [0, 0, w, w])
        self.assertEqual(record(out, "었다"), [0, 0, w, w])
        # An adjective takes no 는, and its vowel asks for 아.
        for pair in ("작는", "작어", "읽아"):
            self.assertIsNone(record(out, pair), pair)

    def test_forms_of_a_stem(self):
        cases = [
            # (stem, irregular class, verb?, forms that must be there,
            #  forms that must not)
            ("가", "", True, ["가다", "가는", "간다", "간", "갈", "갑니다"], ["가은"]),
            ("가", "", True, ["가지요", "가던", "가는데", "가는가"], []),
            ("크", "", False, ["크다", "큰", "클", "큽니다", "크지요", "크던"],
             ["큰다", "크는", "크는데", "크는가"]),
            ("공부하", "", True, ["공부한다", "공부했다", "공부해서", "공부하여"], []),
            ("살", "", True, ["살다", "살고", "살기"], ["살는", "살은", "살아"]),
            ("잡", "", True, ["잡아", "잡았다", "잡는다", "잡습니다", "잡으면"], ["잡어"]),
            # An irregular stem whose consonant changes keeps the unchanged
            # endings alone.
            ("돕", "b", True, ["돕다", "돕고", "돕는"], ["돕은", "돕아", "돕었다"]),
        ]
        for stem, irr, is_verb, there, absent in cases:
            forms = build_bigram.stem_forms(stem, irr, is_verb)
            for f in there:
                self.assertIn(f, forms, stem)
            for f in absent:
                self.assertNotIn(f, forms, stem)

    def test_the_word_list_needs_both_files(self):
        self.put(self.trained_name("a"), ("<p>%s</p>" % PROSE).encode())
        err = io.StringIO()
        sys_stderr, sys.stderr = sys.stderr, err
        try:
            rc = build_bigram.main(["b", os.path.join(self.root, "x.dic"),
                                    os.path.join(self.root, "src"), "--nouns", "ko.dic"])
        finally:
            sys.stderr = sys_stderr
        self.assertEqual(rc, 2)

    def test_the_most_often_seen_pairs_fill_a_small_table(self):
        # 가나 seen three times, 다라 twice, 마바 and 사아 once each.
        counts = {}
        for line in ["가나"] * 3 + ["다라"] * 2 + ["마바", "사아"]:
            build_bigram.count_line(line, counts)
        kept, dropped = build_bigram.choose_records(counts, 3)
        self.assertEqual(dropped, 1)
        self.assertEqual([k for k, _ in kept], sorted([ksc("가나"), ksc("다라"), ksc("마바")]))
        # A tie goes to the lower pair code, whatever the reading order.
        reordered = dict(reversed(list(counts.items())))
        self.assertEqual(build_bigram.choose_records(reordered, 3)[0], kept)

    def test_record_limit_on_the_command_line(self):
        self.put(self.trained_name("a"), ("<p>%s</p>" % PROSE).encode())
        out, _, report = self.build("--max-records", "4")
        fstab, records, size = read_model(out)
        self.assertEqual(fstab[-1], 4)
        self.assertEqual(size, 9400 + 6 * 4)
        self.assertRegex(report, r"4 records kept, \d+ dropped")
        self.assertEqual(list(fstab), sorted(fstab))
        out, _, _ = self.build()
        self.assertGreater(read_model(out)[0][-1], 4)

    def test_a_limit_above_the_table_is_refused(self):
        self.put(self.trained_name("a"), ("<p>%s</p>" % PROSE).encode())
        err = io.StringIO()
        sys_stderr, sys.stderr = sys.stderr, err
        try:
            rc = build_bigram.main(["b", os.path.join(self.root, "x.dic"),
                                    os.path.join(self.root, "src"), "--max-records", "156488"])
        finally:
            sys.stderr = sys_stderr
        self.assertEqual(rc, 2)

    def test_counts_become_bytes_with_their_ratios(self):
        self.assertEqual(build_bigram.scale([510, 255, 0, 1020]), [128, 64, 0, 255])
        self.assertEqual(build_bigram.scale([3, 0, 0, 0]), [3, 1, 0, 0])


if __name__ == "__main__":
    unittest.main()
