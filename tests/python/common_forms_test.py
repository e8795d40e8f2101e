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
    # the noun alone; no stem 학교이 / 친구이 / 선생님이, no guessed K 학생
    (u'학교였으나', '', [('N', u'학교')], [u'학교이', u'학교였으나']),
    (u'학교였으나', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었으나', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였는데', '', [('N', u'학교')], [u'학교이', u'학교였는데']),
    (u'학교였는데', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었는데', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였는데도', '', [('N', u'학교')], [u'학교이', u'학교였는데도']),
    (u'학교였는데도', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었는데도', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였으며', '', [('N', u'학교')], [u'학교이', u'학교였으며']),
    (u'학교였으며', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었으며', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였으니', '', [('N', u'학교')], [u'학교이', u'학교였으니']),
    (u'학교였으니', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었으니', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였으므로', '', [('N', u'학교')], [u'학교이', u'학교였으므로']),
    (u'학교였으므로', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었으므로', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였으면', '', [('N', u'학교')], [u'학교이', u'학교였으면']),
    (u'학교였으면', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었으면', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였는지', '', [('N', u'학교')], [u'학교이', u'학교였는지']),
    (u'학교였는지', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었는지', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였을', '', [('N', u'학교')], [u'학교이', u'학교였을']),
    (u'학교였을', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었을', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였음', '', [('N', u'학교')], [u'학교이', u'학교였음']),
    (u'학교였음', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었음', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였습니다', '', [('N', u'학교')], [u'학교이', u'학교였습니다']),
    (u'학교였습니다', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었습니다', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였어', '', [('N', u'학교')], [u'학교이', u'학교였어']),
    (u'학교였어', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었어', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였을까', '', [('N', u'학교')], [u'학교이', u'학교였을까']),
    (u'학교였을까', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었을까', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였으니까', '', [('N', u'학교')], [u'학교이', u'학교였으니까']),
    (u'학교였으니까', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었으니까', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
    (u'학교였는가', '', [('N', u'학교')], [u'학교이', u'학교였는가']),
    (u'학교였는가', 'V', [('N', u'학교')], [u'학교이']),
    (u'학생이었는가', '', [('N', u'학생')], [('K', u'학생'), u'학생이']),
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
