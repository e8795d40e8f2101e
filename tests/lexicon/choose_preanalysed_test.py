#!/usr/bin/env python3
"""The choice rule of the pre-analysed word chooser on tiny corpora (a form
whose verb stem wins, one whose noun stem wins, one too close to call),
and the merge with the hand list in the loader's order."""
import os
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import choose_preanalysed as cp  # noqa: E402


def noun(stem, josa='', rank=1):
    return cp.Reading(rank, stem, 'N', 'N', 2 if josa else 1, josa, '', 0, '', 0, 0, 20)


def verb(stem, eomi, rank=1, pomi=0):
    return cp.Reading(rank, stem, 'V', 'IWK', 11, '', eomi, pomi, '', 0, 0, 20)


# The word 가면 reads as the noun first and as 가 + 면 second; the corpus
# differs only in how often each stem shows in its other forms.
QUESTION = {'가면': [noun('가면'), verb('가', '면', rank=2)]}


def corpus(verb_forms, noun_forms):
    """Counts and readings: 가면 seen 5 times, the verb 가 in 가고 and 가서,
    the noun 가면 in 가면을 and bare nouns of other words, so that both
    classes have their usual tails."""
    counts = {'가면': 5, '가고': verb_forms // 2, '가서': verb_forms - verb_forms // 2,
              '가면을': noun_forms, '학교': 40, '학교를': 20, '먹고': 30, '먹면': 10}
    readings = dict(QUESTION)
    readings.update({
        '가고': [verb('가', '고')], '가서': [verb('가', '아서')],
        '가면을': [noun('가면', '을')], '학교': [noun('학교')],
        '학교를': [noun('학교', '를')], '먹고': [verb('먹', '고')], '먹면': [verb('먹', '면')],
    })
    return counts, readings


class ChoiceRule(unittest.TestCase):
    def chosen(self, verb_forms, noun_forms):
        counts, readings = corpus(verb_forms, noun_forms)
        return [(f, r.stem, r.eomi) for f, r, _, _ in cp.choose(counts, readings)]

    def test_verb_stem_wins(self):
        self.assertEqual(self.chosen(400, 0), [('가면', '가', '면')])

    def test_noun_stem_wins(self):
        self.assertEqual(self.chosen(40, 30), [])

    def test_too_close_to_call(self):
        # the verb's expected count of the form is above the noun's, but
        # not by the margin
        counts, readings = corpus(400, 0)
        shares = cp.tail_shares(counts, readings)
        verb_e = cp.expected(400, shares[('V', '면')])
        for noun_forms in range(0, 40):
            noun_e = cp.expected(noun_forms, shares[('N', '')])
            if verb_e > noun_e and verb_e < cp.MARGIN * noun_e:
                break
        else:
            self.fail('no close count')
        self.assertEqual(self.chosen(400, noun_forms), [])

    def test_too_little_evidence(self):
        self.assertEqual(self.chosen(cp.MIN_EVIDENCE - 1, 0), [])

    def test_nominal_ending_and_hand_words_are_left(self):
        counts, readings = corpus(400, 0)
        readings['가면'] = [noun('가면'), verb('가', '기', rank=2)]
        self.assertEqual(cp.choose(counts, readings), [])
        counts, readings = corpus(400, 0)
        self.assertEqual(cp.choose(counts, readings, skip={'가면'}), [])

    def test_entry_line(self):
        self.assertEqual(cp.entry_line('가면', verb('가', '면')), '가면\t가\tIWK\t면\te')
        self.assertEqual(cp.entry_line('갔다', verb('가', '다', pomi=4)),
                         '갔다\t가\tIWK\t었\tf\t다\te')


class Merge(unittest.TestCase):
    def test_loader_order_and_hand_first(self):
        with tempfile.TemporaryDirectory() as d:
            hand = os.path.join(d, 'hand.dic')
            chosen = os.path.join(d, 'chosen.txt')
            out = os.path.join(d, 'tuk-rma.dic')
            with open(hand, 'w', encoding='utf-8') as f:
                f.write('; hand\n그리고\t그리고\tB\n나는\t나\tNP\t는\tj\n')
            with open(chosen, 'w', encoding='utf-8') as f:
                f.write('; chosen\n가면\t가\tIWK\t면\te\n나는\t날\tTI\t는\te\n')
            self.assertEqual(cp.merge(out, hand, chosen), (2, 1))
            with open(out, 'rb') as f:
                lines = f.read().decode('cp949').splitlines()
        self.assertEqual(lines, ['; hand', '가면\t가\tIWK\t면\te', '그리고\t그리고\tB',
                                 '나는\t나\tNP\t는\tj'])


if __name__ == '__main__':
    unittest.main()
