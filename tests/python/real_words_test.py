# -*- coding: utf-8 -*-
"""Common words through the real module and the real lexicon: numerals with
and without conversion, verb + auxiliary forms, words whose readings the
scoring used to misrank, verbs of the high-frequency list, and terms in
KSSM output. Run from the build folder (it holds _tuk.so and xdic/)."""
import os
import shutil
import tempfile
import unittest

import _tuk


def ksc(text):
    return text.encode('cp949')


def kssm(text):
    return text.encode('johab')


class RealLexicon(unittest.TestCase):
    handles = {}

    @classmethod
    def open(cls, letters, ini=None):
        key = (letters, ini)
        if key not in cls.handles:
            h = _tuk.tuk_open_index(letters, ini)
            assert h is not None, 'the real dictionaries did not open'
            cls.handles[key] = h
        return cls.handles[key]

    def terms(self, text, letters, ini=None):
        # Every open reloads the shared dictionaries, so open right before.
        self.handles.pop((letters, ini), None)
        h = self.open(letters, ini)
        return [(w, chr(t), s) for w, t, s in _tuk.tuk_get_stems(ksc(text), h)]

    def assert_has(self, text, letters, want):
        got = self.terms(text, letters)
        for term in want:
            self.assertIn((term[0], term[1], ksc(term[2])), got,
                          '%s with %r: %r' % (text.encode('utf-8'), letters, got))

    def assert_lacks_tag(self, text, letters, tag):
        got = self.terms(text, letters)
        self.assertFalse([t for t in got if t[1] == tag],
                         '%s with %r: %r' % (text.encode('utf-8'), letters, got))


class Numerals(RealLexicon):
    WORDS = [(u'삼천', '3000'), (u'오백', '500'), (u'구십', '90'), (u'칠천', '7000'),
             (u'삼만', '30000'), (u'일만', '10000'), (u'구만', '90000')]

    def test_converted_alone_with_a_particle_and_in_a_sentence(self):
        for word, digits in self.WORDS:
            for text, wno in [(word, 0), (word + u'을', 0), (u'학생 %s 명이 왔다' % word, 1)]:
                got = [t for t in self.terms(text, 'ja') if t[2] == digits]
                self.assertEqual([t[0] for t in got], [wno],
                                 '%s: %r' % (text.encode('utf-8'), self.terms(text, 'ja')))

    def test_not_converted_without_j(self):
        for word, digits in self.WORDS:
            for letters in ('', 'a'):
                got = self.terms(word + u'을', letters)
                self.assertFalse([t for t in got if t[2] == digits], got)
        self.assert_has(u'삼천', '', [(0, 'N', u'삼천')])


class Readings(RealLexicon):
    def test_verb_and_auxiliary(self):
        for word, stem in [(u'먹어봐', u'먹'), (u'먹어줘', u'먹'), (u'가봐', u'가'),
                           (u'와봐', u'오'), (u'마셔', u'마시'), (u'마셔요', u'마시'),
                           (u'나와요', u'나오')]:
            self.assert_has(word, 'V', [(0, 'V', stem)])
            self.assert_lacks_tag(word, 'V', 'K')

    def test_nouns_before_the_particle_ran(self):
        self.assertEqual(self.terms(u'고양이란', ''), [(0, 'N', ksc(u'고양이'))])
        self.assertEqual(self.terms(u'호랑이란', ''), [(0, 'N', ksc(u'호랑이'))])

    def test_nao_in_a_sentence_stays_a_verb(self):
        self.assert_has(u'밖으로 나와요', 'V', [(1, 'V', u'나오')])

    def test_high_frequency_verbs_stay_verbs(self):
        self.assertEqual(self.terms(u'있다', 'V'), [(0, 'V', ksc(u'있'))])
        self.assert_has(u'있다', 'FV', [(0, 'V', u'있')])


class KssmOutput(RealLexicon):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix='tuk_kssm_')
        cls.ini = os.path.join(cls.dir, 'Qendar.ini')
        with open(cls.ini, 'w') as f:
            f.write('DicDirPath=%s/\nHangulCodeOutput=0\n' % os.path.abspath('xdic'))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir, ignore_errors=True)

    def test_same_terms_as_ksc_output(self):
        for text, letters in [(u'학교에 정보검색을 학생들이', ''), (u'삼천원', 'jaz')]:
            want = [(w, t, s.decode('cp949').encode('johab'))
                    for w, t, s in self.terms(text, letters)]
            self.assertEqual(self.terms(text, letters, self.ini), want)
        self.assertIn((0, '$', '3000' + kssm(u'원')), self.terms(u'삼천원', 'jaz', self.ini))
        self.assertIn((0, 'D', kssm(u'검색')), self.terms(u'정보검색을', '', self.ini))


if __name__ == '__main__':
    unittest.main()
