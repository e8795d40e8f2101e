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
    # -- whole nouns that hold a shorter dictionary noun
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
