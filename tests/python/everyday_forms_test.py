# -*- coding: utf-8 -*-
"""Everyday verb forms and the last word of a text through the real module
and the real lexicon: each text with the terms it must give and the terms
it must not give. Run from the build folder (it holds _tuk.so and xdic/)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from term_table import table_failures

ROWS = [
    # -- a noun + the spoken 요 beside a verb in 요
    (u'물 좀 주세요', '', [], [u'주세']),
    (u'물 좀 주세요', 'V', [('V', u'주')], [u'주세', ('V', u'물')]),
    (u'배가 아파요', '', [], [u'아파', u'배가']),
    (u'배가 아파요', 'V', [('V', u'아프')], [u'아파', u'배가']),
    (u'어디 가세요', '', [], [u'가세']),
    (u'어디 가세요', 'V', [('V', u'가')], [u'가세']),
    # the honorific 세요 on a stem that ends in 시
    (u'안녕히 계세요', '', [], [u'계시', u'계세']),
    (u'안녕히 계세요', 'V', [('V', u'계시')], [('N', u'계시'), u'계세']),
    (u'안녕히 주무세요', '', [], [u'주무세']),
    (u'안녕히 주무세요', 'V', [('V', u'주무시')], [u'주무세']),
    # -- a lower reading that only begins the first dictionary word
    (u'여의도', '', [('N', u'여의도')], [u'여의']),
    (u'여의도에 갔다', '', [('N', u'여의도')], [u'여의']),
    (u'위기', '', [('N', u'위기')], [u'위']),
    (u'위기', '1', [('N', u'위기')], [u'위']),
    (u'경제 위기가 왔다', '1', [('N', u'경제'), ('N', u'위기')], [u'위']),
    # -- a verb form after a noun with a case particle
    (u'학교에 가면', '', [('N', u'학교')], [u'가면']),
    (u'학교에 가면', 'V', [('N', u'학교'), ('V', u'가')], [u'가면']),
    (u'한국어를 배우고 있다', '', [('N', u'한국어')], [u'배우']),
    (u'한국어를 배우고 있다', 'V', [('N', u'한국어'), ('V', u'배우')], [('N', u'배우')]),
    (u'영화를 보고 울었다', '', [('N', u'영화')], [u'보고']),
    (u'영화를 보고 울었다', 'V', [('V', u'보'), ('V', u'울')], [u'보고']),
    (u'방이 작고 어둡다', '', [], [u'작고']),
    (u'방이 작고 어둡다', 'V', [('V', u'작'), ('V', u'어둡')], [u'작고']),
    (u'키가 커서 좋다', 'V', [('V', u'크')], [u'커서']),
    # where the word is the noun, the noun stays
    (u'가면을 쓰고', '', [('N', u'가면')], []),
    (u'인기 배우가', '', [('N', u'인기'), ('N', u'배우')], []),
    (u'마우스 커서를', '', [('N', u'커서')], []),
    (u'피해가 컸다', '', [('N', u'피해')], []),
    (u'살인 사건', '', [('N', u'살인'), ('N', u'사건')], []),
    (u'자본주의적', '', [('C', u'자본주의')], []),
    # -- with V, no verb stem from a bare one-syllable verb below a noun,
    # adverb or determiner; the verbs themselves stay
    (u'잘 먹었다', 'V', [('V', u'먹')], [('V', u'잘')]),
    (u'새 차를 샀다', 'V', [('V', u'사')], [('V', u'새')]),
    (u'사고가 났다', 'V', [('N', u'사고'), ('V', u'나')], [('V', u'사')]),
    (u'학교에 갔다', 'V', [('V', u'가')], []),
    (u'밥을 먹을 때', 'V', [('V', u'먹')], []),
    # -- the last word of a noun phrase reads as it would anywhere else
    (u'오늘 확진자가', '', [('K', u'확진자')], [u'확진자가', u'자가']),
    (u'오늘 확진자가.', '', [('K', u'확진자')], [u'확진자가', u'자가']),
    (u'코로나19 확진자가', '', [('K', u'확진자')], [u'확진자가', u'자가']),
    (u'새로운 인플루언서가', '', [('K', u'인플루언서')], [u'인플루언서가', u'서가']),
    (u'친구가 학생인', '', [('N', u'학생')], [u'학생인']),
    (u'그는 "좋은 전망"이라며', '', [('N', u'전망')], [u'이라며']),
    (u'그가 "사실"이라니', '', [], [u'이라니']),
    (u'누가 "문제"이냐고', '', [], [u'이냐고']),
    # the predicate at the end still gets its final ending
    (u'친구가 학생이다', '', [('N', u'학생')], [u'학생이다']),
]


class EverydayForms(unittest.TestCase):
    def test_table(self):
        failures = table_failures(ROWS)
        self.assertFalse(failures, u'\n'.join(failures).encode('utf-8'))


if __name__ == '__main__':
    unittest.main()
