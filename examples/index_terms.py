#!/usr/bin/env python2.7
# -*- coding: utf-8 -*-
"""Prints the index terms of a Korean text, one term a line:

    word number <TAB> tag <TAB> term

Usage (from the build folder, which holds _tuk.so and xdic/):

    python2.7 ../examples/index_terms.py [-o LETTERS] [FILE | -]

Without FILE the sample text next to this program is used; '-' reads
standard input. The text is UTF-8; it goes to the analyser in CP949 and
the terms come back in it. The analyser takes at most 2047 bytes and 100
words a call, so the text is cut into pieces at sentence or line ends;
word numbers count from 0 in each piece, and an empty line separates the
pieces. The analyser is opened on the default configuration
./xdic/Qendar.ini; LETTERS are the index option letters (e.g. V for verb
stems, 1 for one-syllable nouns, p to switch the stopwords off).

Tags: N noun, K noun without dictionary entry, C compound noun, A ASCII
word, * mixed noun, 1 one-syllable noun, 2 and 3 guessed nouns, L long
noun, V verb stem, W single-class word, a adverb, d determiner,
i interjection, I the word itself, # % @ terms with digits or letters,
` symbols, S stopword kept; numerals and components bring their own.

Letters: 1 one-syllable nouns, 2 OutputMode 2, 9 no long nouns,
A automatic spacing, C joined components, F high-frequency dictionary,
I word itself (unless it is its own stem), K exclude short nouns,
V verb stems, a alphanumeric terms, c no components, d second split,
g OutputMode 1, i word itself, j numerals, k exclude suffixed nouns,
l InputMode 0, m no ambiguity pass, p no stopwords, q one term a word,
s no echo, u and v guessed nouns, w no word echo, z symbol terms."""
import errno
import os
import re
import sys

sys.path.insert(0, os.getcwd())
import _tuk

MAX_BYTES = 2047
MAX_WORDS = 100
SENTENCE_END = re.compile(u'(?<=[.?!])\\s+|\\n+', re.UNICODE)


def cp949(text):
    return text.encode('cp949', 'replace')


def fits(piece):
    return len(cp949(piece)) <= MAX_BYTES and len(piece.split()) <= MAX_WORDS


def cut_long(sentence):
    """Cuts a sentence too long for one call at its blanks (a word too
    long for one call at character ends)."""
    out, cur = [], u''
    for word in sentence.split():
        while not fits(word):
            n = len(word)
            while not fits(word[:n]):
                n -= 1
            out.append(word[:n])
            word = word[n:]
        joined = (cur + u' ' + word) if cur else word
        if fits(joined):
            cur = joined
        else:
            out.append(cur)
            cur = word
    if cur:
        out.append(cur)
    return out


def pieces(text):
    """Sentences and lines gathered into pieces that fit one call."""
    cur = u''
    for sentence in SENTENCE_END.split(text):
        sentence = sentence.strip()
        if not sentence:
            continue
        joined = (cur + u' ' + sentence) if cur else sentence
        if fits(joined):
            cur = joined
            continue
        if cur:
            yield cur
        cur = u''
        if fits(sentence):
            cur = sentence
        else:
            for part in cut_long(sentence):
                yield part
    if cur:
        yield cur


def read_text(name):
    if name == '-':
        data = sys.stdin.read()
    else:
        with open(name, 'rb') as f:
            data = f.read()
    return data.decode('utf-8', 'replace')


def main(argv):
    options = None
    args = argv[1:]
    if len(args) >= 2 and args[0] == '-o':
        options, args = args[1], args[2:]
    if len(args) > 1 or (args and args[0] in ('-h', '--help')):
        sys.stderr.write(__doc__ + '\n')
        return 2
    name = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                             'sample.txt')
    try:
        text = read_text(name)
    except IOError as e:
        sys.stderr.write('%s: %s\n' % (name, e.strerror))
        return 1
    handle = _tuk.tuk_open_index(options, None)
    if handle is None:
        sys.stderr.write('cannot open the analyser on ./xdic/Qendar.ini '
                         '(run this from the build folder)\n')
        return 1
    out = sys.stdout
    for i, piece in enumerate(pieces(text)):
        if i:
            out.write('\n')
        for wno, tag, term in _tuk.tuk_get_stems(cp949(piece), handle):
            out.write('%d\t%s\t%s\n' % (wno, chr(tag),
                                        term.decode('cp949', 'replace').encode('utf-8')))
    _tuk.tuk_close_index(handle)
    return 0


if __name__ == '__main__':
    try:
        sys.exit(main(sys.argv))
    except IOError as e:
        if e.errno != errno.EPIPE:
            raise
