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
    # -- noun + 하, 되 or 시키 + auxiliary
    # -- X고 nouns before 하다
    # -- a bare noun before a verb; a number before 세기; 겁니다
    # -- whole nouns that hold a shorter dictionary noun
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
