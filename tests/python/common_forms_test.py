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
    # -- the copula after a pre-final ending
    # -- noun + 하, 되 or 시키 + auxiliary
    # -- X고 nouns before 하다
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
]


class CommonForms(unittest.TestCase):
    def terms(self, text, letters):
        # Every open reloads the shared dictionaries, so open right before.
        h = _tuk.tuk_open_index(letters, None)
        self.assertIsNotNone(h, 'the real dictionaries did not open')
        got = [(chr(t), s) for _, t, s in _tuk.tuk_get_stems(ksc(text), h)]
        _tuk.tuk_close_index(h)
        return got

    def test_table(self):
        failures = []
        for text, letters, want, lacks in ROWS:
            got = self.terms(text, letters)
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
        self.assertFalse(failures, u'\n'.join(failures).encode('utf-8'))


if __name__ == '__main__':
    unittest.main()
