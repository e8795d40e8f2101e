# -*- coding: utf-8 -*-
"""The check shared by the table tests of real words: each text, opened
with its option letters, must give some terms and must not give others.
Run from the build folder (it holds _tuk.so and xdic/)."""
import _tuk


def ksc(text):
    return text.encode('cp949')


def terms(text, letters):
    # Every open reloads the shared dictionaries, so open right before.
    h = _tuk.tuk_open_index(letters, None)
    if h is None:
        raise AssertionError('the real dictionaries did not open')
    got = [(chr(t), s) for _, t, s in _tuk.tuk_get_stems(ksc(text), h)]
    _tuk.tuk_close_index(h)
    return got


def table_failures(rows):
    """rows: (text, letters, [terms it must give], [terms it must not
    give]); a term is (tag, term), or a term alone under any tag."""
    failures = []
    for text, letters, want, lacks in rows:
        got = terms(text, letters)
        shown = ' '.join('%s:%s' % (t, s.decode('cp949')) for t, s in got)
        for good in want:
            if isinstance(good, tuple):
                hit = (good[0], ksc(good[1])) in got
                good = u' '.join(good)
            else:
                hit = ksc(good) in [s for _, s in got]
            if not hit:
                failures.append(u'%s [%s]: no %s in %s' % (text, letters, good, shown))
        for bad in lacks:
            if isinstance(bad, tuple):
                hit = (bad[0], ksc(bad[1])) in got
                bad = u' '.join(bad)
            else:
                hit = ksc(bad) in [s for _, s in got]
            if hit:
                failures.append(u'%s [%s]: unwanted %s in %s' % (text, letters, bad, shown))
    return failures
