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


def has_term(got, term):
    """term is (tag, term), or a term alone under any tag."""
    if isinstance(term, tuple):
        return (term[0], ksc(term[1])) in got
    return ksc(term) in [s for _, s in got]


def shown_term(term):
    return u' '.join(term) if isinstance(term, tuple) else term


def table_failures(rows):
    """rows: (text, letters, [terms it must give], [terms it must not
    give]); a term is (tag, term), or a term alone under any tag."""
    failures = []
    for text, letters, want, lacks in rows:
        got = terms(text, letters)
        shown = ' '.join('%s:%s' % (t, s.decode('cp949')) for t, s in got)
        failures += [u'%s [%s]: no %s in %s' % (text, letters, shown_term(t), shown)
                     for t in want if not has_term(got, t)]
        failures += [u'%s [%s]: unwanted %s in %s' % (text, letters, shown_term(t), shown)
                     for t in lacks if has_term(got, t)]
    return failures
