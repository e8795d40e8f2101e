# -*- coding: utf-8 -*-
"""The commonest Korean forms through the real module and the real lexicon:
each text with the terms it must give and the terms it must not give.
Run from the build folder (it holds _tuk.so and xdic/)."""
import unittest

import _tuk


def ksc(text):
    return text.encode('cp949')


# (text, option letters, terms it must give as (tag, term),
#  terms it must not give: a term under any tag, or (tag, term))
ROWS = [
    # -- nouns before a particle or the copula
    (u'학생인 친구', '', [('N', u'학생'), ('N', u'친구')], [u'학생인']),
    (u'학생인 친구', 'V', [('N', u'학생'), ('N', u'친구')], [u'학생인']),
    (u'의사인', '', [('N', u'의사')], [u'의사인']),
    (u'의사인', 'V', [('N', u'의사')], [u'의사인']),
    (u'친구랑', '', [('N', u'친구')], [u'친구랑']),
    (u'친구랑', 'V', [('N', u'친구')], [u'친구랑']),
    (u'학교랑 집에 갔다', '', [('N', u'학교')], [u'학교랑']),
    (u'선생님이랑', '', [('N', u'선생님')], [u'선생님이랑']),
    (u'학생이다', '', [('N', u'학생')], [u'학생이다', u'학생이']),
    (u'확진자가 늘었다', '', [('K', u'확진자')], [u'확진자가', u'자가']),
    (u'확진자가 늘었다', 'V', [('K', u'확진자'), ('V', u'늘')], [u'확진자가', u'자가']),
    (u'인플루언서가', '', [('K', u'인플루언서')], [u'인플루언서가', u'서가']),
    # -- the copula after a pre-final ending
    (u'친구였습니다', '', [('N', u'친구')], [u'친구이']),
    (u'친구였습니다', 'V', [('N', u'친구')], [('V', u'친구이')]),
    (u'친구였으나 학교였는데', 'V', [('N', u'친구'), ('N', u'학교')], [u'친구이', u'학교이']),
    (u'선생님이시는데', '', [('N', u'선생님')], [u'선생님이']),
    (u'선생님이시는데', 'V', [('N', u'선생님')], [('V', u'선생님이')]),
    (u'선생님이셨으나', 'V', [('N', u'선생님')], [('V', u'선생님이')]),
    (u'학생이시겠으나', '', [('N', u'학생')], [u'학생이']),
    (u'학생이겠습니다', '', [('N', u'학생')], [u'학생이']),
    # the verbs keep their readings
    (u'먹었으나', 'V', [('V', u'먹')], []),
    (u'공부했으나', 'V', [('N', u'공부'), ('V', u'공부하')], []),
    # -- noun + 하, 되 or 시키 + auxiliary
    (u'생각해보자', '', [('N', u'생각')], [u'생각하']),
    (u'생각해보자', 'V', [('N', u'생각'), ('V', u'생각하')], []),
    (u'연락해주세요', '', [('N', u'연락')], [u'연락하']),
    (u'연락해주세요', 'V', [('N', u'연락'), ('V', u'연락하')], []),
    (u'필요해졌다', '', [('N', u'필요')], [u'필요하']),
    (u'필요해졌다', 'V', [('N', u'필요'), ('V', u'필요하')], []),
    (u'이야기해보자', '', [('N', u'이야기')], [u'이야기해보자', u'해보자']),
    (u'이야기해보자', 'V', [('N', u'이야기'), ('V', u'이야기하')], [u'이야기해보자', u'해보자']),
    (u'사용되어왔다', '', [('N', u'사용')], [u'사용되']),
    (u'사용되어왔다', 'V', [('N', u'사용')], [u'사용되']),
    (u'발전시켜왔다', '', [('N', u'발전')], [u'발전시키']),
    (u'발전시켜왔다', 'V', [('N', u'발전')], [u'발전시키']),
    (u'노력해왔고 정리해두었다', 'V', [('N', u'노력'), ('V', u'노력하'), ('N', u'정리'), ('V', u'정리하')], []),
    # the same nouns before 게 or 고 and an auxiliary
    (u'생각하고있다', 'V', [('N', u'생각'), ('V', u'생각하')], [u'생각하고']),
    (u'공부하게되었다', '', [('N', u'공부')], [u'공부하게']),
    # as with a blank before the auxiliary or no auxiliary at all
    (u'생각해 보자', 'V', [('N', u'생각'), ('V', u'생각하')], []),
    (u'공부했다', 'V', [('N', u'공부'), ('V', u'공부하')], []),
    (u'사용되었다', 'V', [('N', u'사용')], [u'사용되']),
    # a verb + auxiliary stays a verb; one syllable before 해 is no noun
    (u'먹어보자', 'V', [('V', u'먹')], []),
    (u'손해봤다', '1V', [], [u'손', u'손하']),
    (u'일되어가는', '1V', [], [u'일']),
    # -- X고 nouns before 하다
    (u'보고하고 있다', '', [('N', u'보고')], []),
    (u'보고하고 있다', 'V', [('N', u'보고'), ('V', u'보고하')], [('V', u'보')]),
    (u'참고하고 있다', '', [('N', u'참고')], []),
    (u'참고하고 있다', 'V', [('N', u'참고'), ('V', u'참고하')], [('V', u'참')]),
    (u'보고했다', '', [('N', u'보고')], []),
    (u'보고했다', 'V', [('N', u'보고'), ('V', u'보고하')], [('V', u'보')]),
    (u'보고하고있다', 'V', [('N', u'보고'), ('V', u'보고하')], [('V', u'보')]),
    # a verb + 고 before an auxiliary is no noun
    (u'보고 있다', 'V', [('V', u'보')], []),
    (u'먹고 있다', 'V', [('V', u'먹')], []),
    # -- a bare noun before a verb; a number before 세기; 겁니다
    (u'반 정도 되었다', '', [('S', u'정도')], [u'정']),
    (u'반 정도 되었다', 'V', [('S', u'정도')], [u'정']),
    (u'태도 바꿨다', '', [('N', u'태도')], [u'태']),
    (u'태도 바꿨다', 'V', [('N', u'태도'), ('V', u'바꾸')], [u'태']),
    (u'지도 보았다', '', [('N', u'지도')], [u'지']),
    (u'지도 보았다', 'V', [('N', u'지도'), ('V', u'보')], [u'지']),
    (u'할 수도 있다', 'V', [('V', u'있')], [u'수도']),
    (u'18 세기 초에', '', [('N', u'세기')], []),
    (u'18 세기 초에', 'V', [('N', u'세기')], []),
    (u'세 세기 동안', '', [('N', u'세기'), ('N', u'동안')], []),
    (u'19 세기의', '', [('N', u'세기')], []),
    (u'20 세기에', 'V', [('N', u'세기')], []),
    (u'20 대가 많다', '', [], [u'대가']),
    (u'20 대가 많다', 'V', [('V', u'많')], [u'대가']),
    (u'나이는 20 세다', 'V', [('N', u'나이')], [('V', u'세')]),
    (u'먹을 겁니다', '', [], [u'걸', u'겁니다']),
    (u'먹을 겁니다', 'V', [('V', u'먹')], [u'걸']),
    (u'올 겁니다', 'V', [('V', u'오')], [u'걸', u'올']),
    (u'올 겁니까', 'V', [('V', u'오')], [u'걸', u'올']),
    (u'갈 거예요', 'V', [('V', u'가')], [u'거예요']),
    (u'전화를 겁니다', 'V', [('N', u'전화'), ('V', u'걸')], []),
    # -- whole nouns that hold a shorter dictionary noun
    (u'고양이다', '', [('N', u'고양이')], [u'고양']),
    (u'고양이다', 'V', [('N', u'고양이')], [u'고양']),
    (u'귀여운 고양이다.', 'V', [('N', u'고양이'), ('V', u'귀엽')], [u'고양']),
    (u'고양이라고', '', [('N', u'고양이')], [u'고양']),
    (u'그것은 고양이라고 했다', 'V', [('N', u'고양이')], [u'고양']),
    (u'고양이야', '', [('N', u'고양이')], [u'고양']),
    (u'고양이야', 'V', [('N', u'고양이')], [u'고양']),
    (u'고양이야', 'm', [('N', u'고양이')], []),
    (u'우리 집 고양이야.', '', [('N', u'고양이')], [u'고양']),
    (u'호랑이야', '', [('N', u'호랑이')], [u'호랑']),
    (u'호랑이야', 'V', [('N', u'호랑이')], [u'호랑']),
    (u'호랑이야', 'm', [('N', u'호랑이')], []),
    (u'학생이다', '', [('N', u'학생')], [u'학생이']),
    (u'철수야 밥 먹어', 'V', [('N', u'철수'), ('V', u'먹')], [u'철수야']),
    # -- verb stems are no stopwords; a term does not depend on the words before
    (u'바람이 불면', '', [('N', u'바람')], [u'불']),
    (u'바람이 불면', 'V', [('N', u'바람'), ('V', u'불')], [('S', u'불')]),
    (u'꽃이 핀다', '', [], [u'피']),
    (u'꽃이 핀다', 'V', [('V', u'피')], [('S', u'피')]),
    (u'낮은 산', 'V', [('V', u'낮')], [('S', u'낮')]),
    (u'피가 났다', '', [('S', u'피')], []),
    (u'피가 났다', 'V', [('S', u'피'), ('V', u'나')], [('V', u'피')]),
    (u'큰 반면 일본은', '', [('N', u'반면'), ('N', u'일본')], []),
    (u'온순한 반면 호기심이', '', [('N', u'반면'), ('N', u'호기심')], []),
    (u'큰 반면 일본은', 'V', [('N', u'반면'), ('V', u'크')], []),
    (u'온순한 반면 호기심이', 'V', [('N', u'반면'), ('N', u'온순')], []),
    (u'반면', '', [('N', u'반면')], []),
    (u'그는 한 사람이다', '1V', [('S', u'사람')], [('1', u'한')]),
    (u'한이 맺혔다', '1V', [('1', u'한'), ('V', u'맺히')], []),
]


# After 였 / 이었 the common endings: the noun alone, with and without V; no
# stem 학교이 or 학생이, no guessed K 학생, nothing holding the ending.
AFTER_PAST_COPULA = [u'으나', u'는데', u'는데도', u'으며', u'으니', u'으므로', u'으면', u'는지', u'을', u'음', u'습니다', u'어', u'을까', u'으니까', u'는가']
for _e in AFTER_PAST_COPULA:
    ROWS += [
        (u'학교였' + _e, '', [('N', u'학교')], [u'학교이', u'학교였' + _e]),
        (u'학교였' + _e, 'V', [('N', u'학교')], [u'학교이']),
        (u'학생이었' + _e, '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    ]


def terms(text, letters):
    """(tag, CP949 term) of every term of the text under the letters."""
    # Every open reloads the shared dictionaries, so open right before.
    h = _tuk.tuk_open_index(letters, None)
    if h is None:
        raise AssertionError('the real dictionaries did not open')
    got = [(chr(t), s) for _, t, s in _tuk.tuk_get_stems(ksc(text), h)]
    _tuk.tuk_close_index(h)
    return got


def table_failures(rows):
    """The lines of a table of (text, letters, wanted, unwanted) rows whose
    terms miss a wanted one or hold an unwanted one."""
    failures = []
    for text, letters, want, lacks in rows:
        got = terms(text, letters)
        shown = ' '.join('%s:%s' % (t, s.decode('cp949')) for t, s in got)
        for tag, term in want:
            if (tag, ksc(term)) not in got:
                failures.append(u'%s [%s]: no %s %s in %s'
                                % (text, letters, tag, term, shown))
        for bad in lacks:
            if isinstance(bad, tuple):
                hit = (bad[0], ksc(bad[1])) in got
                bad = u' '.join(bad)
            else:
                hit = ksc(bad) in [s for _, s in got]
            if hit:
                failures.append(u'%s [%s]: unwanted %s in %s'
                                % (text, letters, bad, shown))
    return failures


class CommonForms(unittest.TestCase):
    def test_table(self):
        failures = table_failures(ROWS)
        self.assertFalse(failures, u'\n'.join(failures).encode('utf-8'))

if __name__ == '__main__':
    unittest.main()
