# -*- coding: utf-8 -*-
"""Everyday nouns in short sentences through the real module and the real
lexicon, where the reading of a word depends on its neighbours: each text
with the terms it must give and must not give (the table and its check are
those of common_forms_test). Run from the build folder."""
import unittest

import common_forms_test as forms

# (text, option letters, terms it must give as (tag, term),
#  terms it must not give: a term under any tag, or (tag, term))
ROWS = [
    # -- a noun the sentence pass must keep
    (u'자기 자신 속에서', '', [('S', u'자신')], []),
    (u'자기 자신을 믿어라', '', [('S', u'자신')], []),
    (u'원인 중 하나', '', [('N', u'원인')], []),
    (u'길이 미끄럽다', '', [('S', u'길')], [u'길이']),
    (u'빠른 반면 비싸다', '', [('N', u'반면')], []),
    (u'맛있는 반면 비싸다', '', [('N', u'반면')], []),
    (u'가격이 싼 반면 품질이 좋다', '', [('N', u'가격'), ('N', u'반면'), ('N', u'품질')], []),
    (u'요한도 유명한 출판업자였다', '', [('N', u'유명'), ('N', u'출판업자')], [u'유명한']),
    # -- a reading dropped behind the whole noun stays dropped
    (u'고양이 잔다', '', [('N', u'고양이')], [u'고양']),
    (u'귀여운 고양이 잔다', '', [('N', u'고양이')], [u'고양']),
    (u'귀여운 고양이 잔다', 'V', [('N', u'고양이'), ('V', u'귀엽')], [u'고양']),
    # -- 때 after a noun is the noun, after an adnominal ending too
    (u'휴가 때 갔다', '', [('N', u'휴가'), ('S', u'때')], []),
    (u'휴가 때 갔다', 'V', [('N', u'휴가'), ('S', u'때')], [('V', u'때')]),
    (u'점심 때 갈 거면', 'V', [('N', u'점심'), ('S', u'때')], [('V', u'때')]),
    (u'어릴 때', '', [('S', u'때')], []),
    (u'시험 때 공부했다', '', [('N', u'시험'), ('S', u'때'), ('N', u'공부')], []),
    # -- no guessed term with 하 or the copula and its ending glued on
    (u'유명한 가수', '', [('N', u'유명'), ('N', u'가수')], [u'유명한']),
    (u'중요함을 알았다', '', [('N', u'중요')], [u'중요함']),
    (u'필요함을 느꼈다', '', [('N', u'필요')], [u'필요함']),
    (u'가수임을 밝혔다', '', [('N', u'가수')], [u'가수임']),
    (u'사실임이 드러났다', '', [('S', u'사실')], [u'사실임']),
    (u'학생임에도 불구하고', '', [('N', u'학생')], [u'학생임']),
    (u'학생인 친구', '', [('N', u'학생'), ('N', u'친구')], [u'학생인']),
    (u'행복한 하루', '', [('N', u'행복'), ('N', u'하루')], [u'행복한']),
    # a noun suffix is no copula: the compound stays
    (u'파일네임', '', [('K', u'파일네임')], []),
    (u'코드네임을 바꿨다', '', [('K', u'코드네임')], []),
    (u'서버네임을 적었다', '', [('K', u'서버네임')], []),
    # -- the copula and its ending after a closing quote or bracket
    (u'"위기"이지만 기회다', '', [('N', u'위기'), ('N', u'기회')], [u'이지', u'이지만']),
    (u'(위기)이지만 기회다', '', [('N', u'위기'), ('N', u'기회')], [u'이지', u'이지만']),
    (u'"위기"이라며 말했다', '', [('N', u'위기')], [u'이라며']),
    (u'"위기"이냐고 물었다', '', [('N', u'위기')], [u'이냐고']),
    (u'"위기"이라니', '', [('N', u'위기')], [u'이라니']),
    # -- an adverb before what it modifies gives no noun
    (u'거의 다 왔다', '', [], [u'거의']),
    (u'거의 다 왔다', 'V', [('V', u'오')], [u'거의']),
    (u'그대로 두었다', '', [], [u'그대로']),
    (u'제일 좋다', '', [], [u'제일']),
    (u'결국 떠났다', '', [], [u'결국']),
    (u'이제 간다', '', [], [u'이제']),
    (u'우선 먹자', '', [], [u'우선']),
    # the same word before a bare noun is the noun of a compound
    (u'실제 모습', '', [('N', u'실제'), ('N', u'모습')], []),
    # -- an interjection keeps its own tag: no term
    (u'예', '', [], [u'예']),
]


class SentenceNouns(forms.CommonForms):
    rows = ROWS


if __name__ == '__main__':
    unittest.main()
