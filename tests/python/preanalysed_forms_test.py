# -*- coding: utf-8 -*-
"""The pre-analysed words chosen from the corpus, through the real module
and the real lexicon: the verb forms the list mends give the verb and not
the dictionary noun, the nouns beside them keep theirs, and every verb
entry of xdic/tuk-rma.dic is its word's one reading. Run from the build
folder (it holds _tuk.so and xdic/)."""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common_forms_test import ksc, table_failures, terms  # noqa: E402


# (text, option letters, terms it must give as (tag, term),
#  terms it must not give: a term under any tag, or (tag, term))
ROWS = [
    # -- a rare dictionary noun before a common verb form
    (u'학교에 가면', '', [('N', u'학교')], [u'가면']),
    (u'학교에 가면', 'V', [('N', u'학교'), ('V', u'가')], [u'가면']),
    (u'방이 작고 어둡다', '', [('S', u'방')], [u'작고']),
    (u'방이 작고 어둡다', 'V', [('S', u'방'), ('V', u'작')], [u'작고']),
    (u'그림을 그릴 때', 'V', [('N', u'그림'), ('V', u'그리')], [u'그릴']),
    (u'값을 주어야 한다', 'V', [('S', u'값'), ('V', u'주')], [u'주어']),
    # -- a noun + dropped copula before a verb stem + ending
    (u'한국어를 배우고 있다', '', [], [u'배우']),
    (u'한국어를 배우고 있다', 'V', [('V', u'배우')], [('N', u'배우')]),
    (u'파일을 지우고 다시 열었다', 'V', [('N', u'파일'), ('V', u'지우')], [('N', u'지우')]),
    (u'오류를 고치면 된다', 'V', [('N', u'오류'), ('V', u'고치')], [('N', u'고치')]),
    # -- the nouns where the word is the noun
    (u'가면을 쓰고', '', [('N', u'가면')], []),
    (u'가면을 쓰고', 'V', [('N', u'가면')], []),
    (u'인기 배우가', '', [('N', u'배우')], []),
    (u'인기 배우가', 'V', [('N', u'배우')], []),
    (u'마우스 커서를', '', [('N', u'커서')], []),
    (u'마우스 커서를', 'V', [('N', u'커서')], []),
    (u'피해가 컸다', '', [('N', u'피해')], []),
    (u'피해가 컸다', 'V', [('N', u'피해')], []),
    (u'살인 사건', '', [('N', u'살인'), ('N', u'사건')], []),
    (u'살인 사건', 'V', [('N', u'살인'), ('N', u'사건')], []),
    (u'그것은 사실이다', '', [('S', u'사실')], []),
    (u'그것은 사실이다', 'V', [('S', u'사실')], []),
]


def verb_entries():
    """(word, stem) of the verb entries of xdic/tuk-rma.dic: a stem other
    than the word, an ending and no copula."""
    out = []
    with open('xdic/tuk-rma.dic', 'rb') as f:
        for line in f:
            if line.startswith(b';') or not line.strip():
                continue
            tokens = line.decode('cp949').split()
            tags = tokens[4::2]
            if 'e' in tags and 'c' not in tags and tokens[1] != tokens[0]:
                out.append((tokens[0], tokens[1]))
    return out


class PreanalysedForms(unittest.TestCase):
    def test_table(self):
        failures = table_failures(ROWS)
        self.assertFalse(failures, u'\n'.join(failures).encode('utf-8'))

    def test_every_verb_entry_mends_its_word(self):
        # The stored reading is the word's analysis: the word alone gives
        # no noun term, and with V only its verb stem (when the index
        # keeps that stem at all).
        entries = verb_entries()
        self.assertTrue(len(entries) > 10, 'the chosen words are not in xdic/tuk-rma.dic')
        failures = []
        for word, stem in entries:
            for letters in ('', 'V'):
                got = terms(word, letters)
                wrong = [(t, s) for t, s in got if (t, s) != ('V', ksc(stem))]
                if wrong:
                    failures.append(u'%s [%s]: gives %s' % (word, letters, u' '.join(
                        u'%s:%s' % (t, s.decode('cp949')) for t, s in wrong)))
        self.assertFalse(failures, u'\n'.join(failures).encode('utf-8'))

if __name__ == '__main__':
    unittest.main()
