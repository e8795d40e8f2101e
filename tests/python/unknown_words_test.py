# -*- coding: utf-8 -*-
"""Words no dictionary knows, through the real module and the real lexicon:
loanwords and names stay whole instead of being cut into dictionary nouns
that only spell their syllables, a name is not cut before a syllable that
looks like an ending, and the ASCII pieces of a mixed word are no noun
parts. Each word is tried alone, as the last word of a text and in the
middle of one, with the defaults and with V. Run from the build folder (it
holds _tuk.so and xdic/)."""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from term_table import table_failures  # noqa: E402


# (word, terms it must give as (tag, term), terms it must not give: a term
#  under any tag, or (tag, term))
WORDS = [
    # -- loanwords and names: the whole word, none of the nouns it spells
    (u'스타벅스', [('K', u'스타벅스')], [u'스타', u'벅스']),
    (u'일리노이', [('K', u'일리노이')], [u'일리', u'노이']),
    (u'그레이스', [('K', u'그레이스')], [u'그', u'레이스']),
    (u'블룸버그뉴스', [('K', u'블룸버그뉴스')], [u'블룸', u'버그']),
    (u'오소리오', [('K', u'오소리오')], [u'오소리', u'오']),
    # -- a name ending in 라 or 니 is no noun + dropped copula
    (u'티아라', [('K', u'티아라')], [u'티아']),
    (u'모토로라', [('K', u'모토로라')], [u'모토로']),
    (u'디즈니', [('K', u'디즈니')], [u'디즈']),
    # -- digits and Latin letters of a mixed word are no noun parts
    (u'주요20개국', [('P', u'주요'), ('P', u'개국')], [('P', u'20')]),
    (u'아이패드2', [], [('P', u'2')]),
    (u'채널A', [('P', u'채널')], [('P', u'A')]),
    # -- guards: real compounds keep their parts
    (u'정보검색', [('C', u'정보검색'), ('D', u'정보'), ('D', u'검색')], []),
    (u'경부고속도로', [('C', u'경부고속도로'), ('P', u'경부'), ('P', u'고속'),
                 ('P', u'도로')], []),
    # -- guards: a guessed noun keeps its particle cut off
    (u'확진자가', [('K', u'확진자')], [u'확진자가', u'자가']),
    (u'인플루언서가', [('K', u'인플루언서')], [u'인플루언서가', u'서가']),
    (u'유튜버도', [('K', u'유튜버')], [u'유튜버도']),
    (u'틱톡커의', [('K', u'틱톡커')], [u'틱톡커의']),
]

# Where the word stands: alone, last, in the middle.
ALONE, LAST, MIDDLE = u'%s', u'오늘 %s', u'%s 공연'
PLACES = [ALONE, LAST, MIDDLE, u'%s 공연을 봤다']


def rows(words):
    out = []
    for word, want, lacks in words:
        for place in PLACES:
            for letters in ('', 'V'):
                out.append((place % word, letters, want, lacks))
    return out


class UnknownWords(unittest.TestCase):
    def test_table(self):
        failures = table_failures(rows(WORDS))
        self.assertFalse(failures, u'\n'.join(failures).encode('utf-8'))


if __name__ == '__main__':
    unittest.main()
