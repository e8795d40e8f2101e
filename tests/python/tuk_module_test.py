# -*- coding: utf-8 -*-
"""The _tuk module from Python 2: argument conversion, its errors, and the
terms of a few texts on the fixture lexicon. Run with the folder holding
the fixture build of _tuk.so on PYTHONPATH and TUK_TEST_XDIC naming the
fixture dictionary directory."""
import gc
import os
import shutil
import tempfile
import time
import unittest

import _tuk

N, S, V = ord('N'), ord('S'), ord('V')


def ksc(text):
    return text.encode('cp949')


class Dicdir(object):
    """A copy of the fixture dictionaries with its own stopwords and
    configuration file."""

    def __init__(self, stopwords=None, config=''):
        self.path = tempfile.mkdtemp(prefix='tuk_py_')
        src = os.environ['TUK_TEST_XDIC']
        for name in os.listdir(src):
            shutil.copy(os.path.join(src, name), self.path)
        if stopwords is not None:
            with open(os.path.join(self.path, 'stopword.dic'), 'wb') as f:
                f.write(ksc(stopwords))
        self.ini = os.path.join(self.path, 'Qendar.ini')
        with open(self.ini, 'w') as f:
            f.write('DicDirPath=%s/\n%s' % (self.path, config))

    def open(self, options=None):
        return _tuk.tuk_open_index(options, self.ini)

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def arg_error(func, n, type_name):
    return "in method '%s', argument %d of type '%s'" % (func, n, type_name)


class ModuleShape(unittest.TestCase):
    def test_exactly_three_functions(self):
        names = sorted(n for n in dir(_tuk) if not n.startswith('__'))
        self.assertEqual(names, ['tuk_close_index', 'tuk_get_stems', 'tuk_open_index'])
        for n in names:
            self.assertEqual(getattr(_tuk, n).__doc__, None)


class ArgumentChecks(unittest.TestCase):
    """These need no dictionary: every call fails before the library."""

    def assert_type_error(self, text, func, *args, **kwargs):
        with self.assertRaises(TypeError) as cm:
            func(*args, **kwargs)
        if text is not None:
            self.assertEqual(str(cm.exception), text)
        return str(cm.exception)

    def test_wrong_argument_counts_name_the_function(self):
        cases = [
            (_tuk.tuk_open_index, (), 'tuk_open_index'),
            (_tuk.tuk_open_index, (None,), 'tuk_open_index'),
            (_tuk.tuk_open_index, (None, None, None), 'tuk_open_index'),
            (_tuk.tuk_get_stems, ('x',), 'tuk_get_stems'),
            (_tuk.tuk_close_index, (), 'tuk_close_index'),
            (_tuk.tuk_close_index, (None, None), 'tuk_close_index'),
        ]
        for func, args, name in cases:
            msg = self.assert_type_error(None, func, *args)
            self.assertIn(name, msg)

    def test_keyword_arguments_are_refused(self):
        msg = self.assert_type_error(None, _tuk.tuk_open_index, options=None, path=None)
        self.assertIn('tuk_open_index', msg)
        msg = self.assert_type_error(None, _tuk.tuk_close_index, h=None)
        self.assertIn('tuk_close_index', msg)

    def test_strings_must_be_str_or_none(self):
        for bad in (u'V', 5, bytearray('V'), 1.5, ['V']):
            self.assert_type_error(arg_error('tuk_open_index', 1, 'char *'),
                                   _tuk.tuk_open_index, bad, None)
            self.assert_type_error(arg_error('tuk_open_index', 2, 'char *'),
                                   _tuk.tuk_open_index, None, bad)
            self.assert_type_error(arg_error('tuk_get_stems', 1, 'char *'),
                                   _tuk.tuk_get_stems, bad, None)

    def test_arguments_are_converted_left_to_right(self):
        self.assert_type_error(arg_error('tuk_open_index', 1, 'char *'),
                               _tuk.tuk_open_index, u'a', 5)
        self.assert_type_error(arg_error('tuk_get_stems', 1, 'char *'),
                               _tuk.tuk_get_stems, 5, 'not a handle')

    def test_handles_must_be_handles(self):
        for bad in (None, 'handle', 0, object()):
            self.assert_type_error(arg_error('tuk_get_stems', 2, 'TUK_RUNMODE *'),
                                   _tuk.tuk_get_stems, 'text', bad)
            self.assert_type_error(arg_error('tuk_close_index', 1, 'TUK_RUNMODE *'),
                                   _tuk.tuk_close_index, bad)


class Requests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dic = Dicdir()
        cls.handle = cls.dic.open()

    @classmethod
    def tearDownClass(cls):
        cls.dic.remove()

    def setUp(self):
        self.assertIsNotNone(self.handle, 'the fixture dictionaries did not open')

    def terms(self, text, handle=None):
        return _tuk.tuk_get_stems(ksc(text), handle or self.handle)

    def test_noun_with_particle(self):
        self.assertEqual(self.terms(u'학교에'), [(0, N, ksc(u'학교'))])

    def test_results_are_ints_and_copies(self):
        first = self.terms(u'학교에 학생이')
        self.assertTrue(all(type(w) is int and type(t) is int and type(s) is str
                            for w, t, s in first))
        self.assertEqual([w for w, t, s in first], [0, 1])
        self.terms(u'사람')
        self.assertEqual(first[1], (1, N, ksc(u'학생')))

    def test_none_text_and_empty_text(self):
        self.assertEqual(_tuk.tuk_get_stems(None, self.handle), [])
        self.assertEqual(_tuk.tuk_get_stems('', self.handle), [])

    def test_length_limit(self):
        word = ksc(u'학교에 ')
        body = word * (2047 // len(word))
        text = body + ' ' * (2047 - len(body))
        self.assertEqual(len(text), 2047)
        self.assertNotEqual(_tuk.tuk_get_stems(text, self.handle), [])
        self.assertEqual(_tuk.tuk_get_stems(text + ' ', self.handle), [])

    def test_text_ends_at_nul(self):
        text = ksc(u'학교에') + '\0' + ksc(u' 학생이')
        self.assertEqual(_tuk.tuk_get_stems(text, self.handle), [(0, N, ksc(u'학교'))])
        long_tail = ksc(u'학교에') + '\0' + 'x' * 3000
        self.assertEqual(_tuk.tuk_get_stems(long_tail, self.handle), [(0, N, ksc(u'학교'))])

    def test_str_subclass_is_a_str(self):
        class Text(str):
            pass
        self.assertEqual(_tuk.tuk_get_stems(Text(ksc(u'학교에')), self.handle),
                         [(0, N, ksc(u'학교'))])

    def test_close_twice_and_use_after_close(self):
        dic = Dicdir()
        h = dic.open()
        self.assertIsNotNone(h)
        self.assertEqual(_tuk.tuk_close_index(h), 0)
        self.assertEqual(_tuk.tuk_close_index(h), 0)
        self.assertEqual(self.terms(u'학교에', h), [(0, N, ksc(u'학교'))])
        dic.remove()

    def test_collected_handle_leaves_its_record(self):
        dic = Dicdir()
        h = dic.open()
        self.assertIsNotNone(h)
        del h
        gc.collect()
        # A failed open falls back to the last good record as the current one.
        bad = Dicdir(config='StopDicName=no-such-stopword.dic\n')
        self.assertIsNone(bad.open('A'))
        bad.remove()
        self.assertEqual(self.terms(u'학교에'), [(0, N, ksc(u'학교'))])
        dic.remove()


class Opens(unittest.TestCase):
    def test_failed_open_gives_none(self):
        dic = Dicdir(config='StopDicName=no-such-stopword.dic\n')
        self.assertIsNone(dic.open())
        self.assertIsNone(dic.open('p'))
        dic.remove()
        bad = Dicdir(config='DicDirPath=/no/such/dictionary/dir/\n')
        self.assertIsNone(bad.open())
        bad.remove()

    def test_main_dictionary_of_another_build_gives_none(self):
        # The module holds the fixture lexicon's tables: the real
        # hangul.dic is not the image they were built for.
        dic = Dicdir()
        h = dic.open()
        self.assertIsNotNone(h)
        _tuk.tuk_close_index(h)
        shutil.copy(os.path.join(os.environ['TUK_REAL_XDIC'], 'hangul.dic'), dic.path)
        self.assertIsNone(dic.open())
        dic.remove()

    def test_stopword_types(self):
        for stopwords, options, want in [
                (u'1학교\n', None, [(0, S, ksc(u'학교'))]),
                (u'*학교\n', None, [(0, S, ksc(u'학교'))]),
                (u'0학교\n', None, []),
                (u'_학교\n', None, []),
                (u'0학교\n', 'p', [(0, N, ksc(u'학교'))]),
                (u'1학교\n', 'p', [(0, N, ksc(u'학교'))])]:
            dic = Dicdir(stopwords)
            h = dic.open(options)
            self.assertIsNotNone(h)
            self.assertEqual(_tuk.tuk_get_stems(ksc(u'학교에'), h), want,
                             (stopwords, options))
            dic.remove()

    def test_verb_stems_with_option_v(self):
        dic = Dicdir(config='VerbEnding=%s\n' % ksc(u'다'))
        h = dic.open('V')
        got = _tuk.tuk_get_stems(ksc(u'학교에 갔다'), h)
        self.assertIn((0, N, ksc(u'학교')), got)
        self.assertIn((1, V, ksc(u'가다')), got)
        h = dic.open(None)
        self.assertEqual(_tuk.tuk_get_stems(ksc(u'학교에 갔다'), h), [(0, N, ksc(u'학교'))])
        dic.remove()

    def test_plural_record_with_output_mode_3(self):
        dic = Dicdir(config='OutputMode=3\n')
        h = dic.open()
        self.assertEqual(_tuk.tuk_get_stems(ksc(u'학교들'), h),
                         [(0, N, ksc(u'학교들')), (0, N, ksc(u'학교'))])
        dic.remove()

    def test_extra_bytes_of_style_six_lead_the_term(self):
        dic = Dicdir(config='MorphOutputStyleForm=6\n')
        h = dic.open()
        self.assertEqual(_tuk.tuk_get_stems(ksc(u'학교에'), h), [(0, N, '04' + ksc(u'학교'))])
        dic.remove()

    def test_word_itself_comes_before_its_stems(self):
        dic = Dicdir()
        h = dic.open('i')
        self.assertEqual(_tuk.tuk_get_stems(ksc(u'학교에'), h),
                         [(0, ord('I'), ksc(u'학교에')), (0, N, ksc(u'학교'))])
        dic.remove()

    def test_word_listing_gives_at_most_99_terms(self):
        dic = Dicdir(config='Query=3\n')
        h = dic.open()
        words = [ksc(u'학교%d' % i) for i in range(100)] + ['(x)']
        got = _tuk.tuk_get_stems(' '.join(words), h)
        self.assertEqual(len(got), 99)
        self.assertTrue(all(w == 0 for w, t, s in got))
        self.assertEqual(got[0], (0, ord('*'), words[0]))
        dic.remove()

    def test_query_one_gives_one_term_per_word(self):
        dic = Dicdir()
        h = dic.open('q')
        got = _tuk.tuk_get_stems(ksc(u'학교에 학생이'), h)
        words = [w for w, t, s in got]
        self.assertEqual(len(words), len(set(words)))
        dic.remove()

    def test_numeral_conversion_leaves_the_text(self):
        dic = Dicdir()
        h = dic.open('ja')
        text = ksc(u'삼 천 명의 학생')
        copy = ''.join(list(text))
        _tuk.tuk_get_stems(text, h)
        self.assertEqual(text, copy)
        dic.remove()


class OutsideFiles(unittest.TestCase):
    """Outside files that are not plain finite text: every open returns,
    and the correction list the spacing open reads keeps its lines."""

    def test_correction_list_with_a_nul_keeps_every_line(self):
        dic = Dicdir()
        path = os.path.join(dic.path, 'tuk-asp.dic')
        data = (ksc(u'; first line\n하나 2\n가나 2\n다') + '\0' +
                ksc(u'라 2\n마바 2\n사아 2\n'))
        with open(path, 'wb') as f:
            f.write(data)
        h = dic.open('A')
        self.assertIsNotNone(h)
        _tuk.tuk_close_index(h)
        with open(path, 'rb') as f:
            self.assertEqual(f.read(), data)
        dic.remove()

    def test_endless_dictionary_paths_fail_the_open(self):
        for line in ['UserDicName=/dev/zero', 'UserDicName=/dev/urandom',
                     'CnnDicName=/dev/zero', 'StopDicName=/dev/zero']:
            dic = Dicdir(config=line + '\n')
            self.assertIsNone(dic.open(), line)
            dic.remove()

    def test_endless_configuration_path_keeps_the_defaults(self):
        top = tempfile.mkdtemp(prefix='tuk_py_')
        shutil.copytree(os.environ['TUK_TEST_XDIC'], os.path.join(top, 'xdic'))
        cwd = os.getcwd()
        os.chdir(top)   # the default directory is ./xdic/
        try:
            for path in ['/dev/zero', '/dev/urandom']:
                h = _tuk.tuk_open_index(None, path)
                self.assertIsNotNone(h, path)
                self.assertEqual(_tuk.tuk_get_stems(ksc(u'학교에'), h),
                                 [(0, N, ksc(u'학교'))])
        finally:
            os.chdir(cwd)
            shutil.rmtree(top, ignore_errors=True)


class CorrectionListRewrite(unittest.TestCase):
    """Opens with letter A meet an unsorted correction list, as the worker
    processes of a search service do on one dictionary folder: the list in
    place is always whole, and the rewrite touches no name but its own."""

    ENTRIES = 3000
    RULE = ';' + '-' * 65 + '\n'

    def setUp(self):
        self.dic = Dicdir()
        self.list = os.path.join(self.dic.path, 'tuk-asp.dic')
        keys = ['k%05d' % i for i in range(self.ENTRIES)]
        self.unsorted = '; first line\n' + ''.join(k + ' 1\n' for k in reversed(keys))
        with open(os.path.join(os.environ['TUK_REAL_XDIC'], 'tuk-asp.dic'), 'rb') as f:
            shipped = f.read()
        head = shipped[:shipped.index(self.RULE) + len(self.RULE)]
        self.sorted = head + ''.join(k + '\t1\n' for k in keys) + self.RULE

    def tearDown(self):
        self.dic.remove()

    def put_unsorted(self):
        # Written an hour ago: a list changed a moment ago is not rewritten.
        seed = os.path.join(self.dic.path, 'seed')
        with open(seed, 'wb') as f:
            f.write(self.unsorted)
        old = time.time() - 3600
        os.utime(seed, (old, old))
        os.rename(seed, self.list)

    def read(self, path=None):
        with open(path or self.list, 'rb') as f:
            return f.read()

    def names(self):
        return sorted(os.listdir(self.dic.path))

    def assert_holds(self, path, want, what):
        # The lists are long: name the difference, not the bytes.
        got = self.read(path)
        self.assertTrue(got == want, '%s: %d bytes, not the %d expected' %
                        (what, len(got), len(want)))

    def fork(self, body):
        pid = os.fork()
        if pid == 0:
            code = 1
            try:
                code = body()
            finally:
                os._exit(code)
        return pid

    def wait(self, pid):
        return os.waitpid(pid, 0)[1]

    def open_and_close(self):
        h = self.dic.open('A')
        if h is None:
            return 2
        _tuk.tuk_close_index(h)
        return 0

    def test_many_opens_at_once_keep_the_list_whole(self):
        rounds, loaders = 40, 4
        stop = os.path.join(tempfile.mkdtemp(prefix='tuk_py_'), 'stop')
        counts_r, counts_w = os.pipe()

        def reader():
            os.close(counts_r)
            reads = short = 0
            while not os.path.exists(stop):
                got = self.read()
                reads += 1
                if got != self.unsorted and got != self.sorted:
                    short += 1
            os.write(counts_w, '%d %d' % (reads, short))
            return 0

        self.put_unsorted()
        rpid = self.fork(reader)
        os.close(counts_w)
        failed_opens = left_unsorted = 0
        for r in range(rounds):
            self.put_unsorted()
            pids = [self.fork(self.open_and_close) for i in range(loaders)]
            failed_opens += sum(1 for pid in pids if self.wait(pid) != 0)
            if self.read() != self.sorted:
                left_unsorted += 1
        open(stop, 'w').close()
        self.assertEqual(self.wait(rpid), 0)
        reads, short = map(int, os.read(counts_r, 100).split())
        os.close(counts_r)
        shutil.rmtree(os.path.dirname(stop), ignore_errors=True)
        self.assertEqual(short, 0, 'reads of a short list, of %d' % reads)
        self.assertEqual(failed_opens, 0)
        self.assertEqual(left_unsorted, 0)
        self.assertNotIn('tuk-asp.dic.tmp', ' '.join(self.names()))

    def test_names_at_the_old_temporary_name_are_left_alone(self):
        tmp = self.list + '.tmp'
        victim = os.path.join(self.dic.path, 'victim')
        for make in [lambda: os.symlink('victim', tmp),
                     lambda: open(tmp, 'wb').write('keep me\n')]:
            with open(victim, 'wb') as f:
                f.write('not a list\n')
            make()
            before = (os.readlink(tmp) if os.path.islink(tmp) else self.read(tmp))
            self.put_unsorted()
            self.assertEqual(self.open_and_close(), 0)
            self.assert_holds(None, self.sorted, 'the list')
            self.assertFalse(os.path.islink(self.list))
            self.assertEqual(os.readlink(tmp) if os.path.islink(tmp) else self.read(tmp),
                             before)
            self.assertEqual(self.read(victim), 'not a list\n')
            os.remove(tmp)

    def test_a_linked_list_is_sorted_in_memory_only(self):
        other = os.path.join(self.dic.path, 'other.dic')
        for make in [lambda: os.symlink('other.dic', self.list),
                     lambda: os.link(other, self.list)]:
            with open(other, 'wb') as f:
                f.write(self.unsorted)
            if os.path.lexists(self.list):
                os.remove(self.list)
            make()
            names = self.names()
            self.assertEqual(self.open_and_close(), 0)
            self.assert_holds(other, self.unsorted, 'the linked file')
            self.assert_holds(None, self.unsorted, 'the list')
            self.assertEqual(self.names(), names)
            os.remove(self.list)


if __name__ == '__main__':
    unittest.main()
