#!/usr/bin/env python3
"""Chooses pre-analysed words from the spacing model's corpus, and merges
the chosen list with the hand list into the tuk-rma.dic the library loads.

Choosing (run by hand from the build folder, with tuk_list_readings built;
its output is committed as data/preanalysed/corpus-forms.txt):

    choose_preanalysed.py choose OUT.txt SOURCE_DIR... [--hand HAND.dic]
                          [--report]

Every word form of the corpus (the prose sentences build_bigram.py keeps)
is analysed alone by the rules. A form seen at least MIN_FORM_COUNT times
whose first reading is a noun (bare, with a particle, or with the dropped
copula; not a pronoun) and that also reads as a verb stem + ending (not an
ending that makes a noun of the verb) is a question between two stems.
Each stem is weighed by how often it occurs in the corpus's other forms:
the forms other than this one that have a ranked reading of that stem
(the verb stem as a verb, the noun as a noun) and none of the rival's.
That count times the share the form's tail (the ending, or the particle)
has among all verb forms, or all noun forms, is how often the stem would
give this very form; the verb reading is chosen where its figure is at
least MARGIN times the noun's and the verb stem has at least MIN_EVIDENCE
other forms. Words the hand list holds are left to it.

The choice needs the built analyser and changes with every change of its
rules, and a wrong entry overrides the rules wherever its word appears, so
the chosen list is committed as text, to be read and measured before it
ships, rather than made at build time; the merge below is what the build
runs.

Merging (at build time):

    choose_preanalysed.py merge OUT.dic HAND.dic CHOSEN.txt

writes the comment lines of the hand list, then the entries of both in the
order the loader requires (ascending KSSM codes), in CP949. A word in both
keeps the hand list's entry.
"""
import collections
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# A form must be seen this often to be a question at all.
MIN_FORM_COUNT = 2
# The verb stem's other forms: at least this many; and the verb's expected
# count of this form at least MARGIN times the noun's (below).
MIN_EVIDENCE = 10
MARGIN = 4.0

Reading = collections.namedtuple(
    'Reading', 'rank stem pos dicpos patn josa eomi pomi stem2 vsfx nsfx penalty')

COPULA = 1
# Endings that make a noun of a verb: the dictionary noun of such a form
# (그림, 크기) is the verb's noun, and the noun is the term wanted.
NOMINAL_ENDINGS = ('ㅁ', '음', '기')
POMI_SYLLABLES = ((8, '시'), (4, '었'), (2, '었'), (1, '겠'))


def parse_reading(fields):
    """A Reading from the fields after the word of a tuk_list_readings line."""
    rank, stem, pos, dicpos, patn, josa, eomi, pomi, stem2, vsfx, nsfx, penalty = fields
    return Reading(int(rank), stem, pos, dicpos, int(patn), josa, eomi, int(pomi), stem2,
                   int(vsfx), int(nsfx), int(penalty))


def list_readings(words, helper):
    """form -> its Readings, ranked first, from the helper program."""
    data = ''.join(w + '\n' for w in words).encode('cp949')
    out = subprocess.run([helper], input=data, stdout=subprocess.PIPE, check=True).stdout
    readings = collections.defaultdict(list)
    for line in out.decode('cp949').splitlines():
        fields = line.split('\t')
        if len(fields) == 13:
            readings[fields[0]].append(parse_reading(fields[1:]))
    return readings


def is_noun_reading(r):
    """A noun bare, with a particle, or with the dropped copula; not a
    pronoun, whose few forms the hand list keeps."""
    return (r.pos == 'N' and 'P' not in r.dicpos
            and (r.patn in (1, 2) or (r.patn == 3 and r.vsfx == COPULA)))


def is_verb_reading(r):
    """A verb or adjective stem + ending, nothing between, the ending not
    one that makes a noun of the verb."""
    return (r.pos == 'V' and r.patn == 11 and not r.stem2 and r.vsfx == 0 and r.dicpos
            and r.eomi not in NOMINAL_ENDINGS)


def lexeme(r):
    return (r.stem, 'V' if r.pos == 'V' else 'N')


def tail(r):
    """What follows the stem: the class, then the pre-final endings and
    ending of a verb, or the particle (or copula + ending) of a noun."""
    if r.pos == 'V':
        return ('V', pomi_value(r.pomi) + r.eomi)
    if r.patn == 3:
        return ('N', '이' + r.eomi)
    return ('N', r.josa)


def verb_rival(readings):
    """The best-ranked verb reading after the first reading."""
    for r in readings[1:]:
        if r.rank == 0:
            break
        if is_verb_reading(r):
            return r
    return None


def stem_index(counts, readings):
    """lexeme -> {form: count} over the ranked readings of every form."""
    index = collections.defaultdict(dict)
    for form, n in counts.items():
        for r in readings.get(form, ()):
            if r.rank > 0:
                index[lexeme(r)][form] = n
    return index


def tail_shares(counts, readings):
    """(class, tail) -> the share of the class's forms, over the forms
    whose first reading is a plain noun or verb reading."""
    by_tail = collections.Counter()
    by_class = collections.Counter()
    for form, n in counts.items():
        rs = readings.get(form)
        if rs and rs[0].rank == 1 and (is_noun_reading(rs[0]) or is_verb_reading(rs[0])):
            t = tail(rs[0])
            by_tail[t] += n
            by_class[t[0]] += n
    return dict((t, n / by_class[t[0]]) for t, n in by_tail.items())


def other_forms(index, own, rival, form):
    """How often the lexeme own occurs in forms other than this one that
    do not also read as the rival."""
    rivals = index.get(rival, {})
    return sum(n for f, n in index.get(own, {}).items() if f != form and f not in rivals)


def expected(stem_count, share):
    """How often a stem seen stem_count times elsewhere would take this
    tail; one sighting is assumed for a stem never seen elsewhere."""
    return (stem_count + 1) * share


def wins_clearly(verb_n, verb_share, noun_n, noun_share):
    if verb_n < MIN_EVIDENCE:
        return False
    return expected(verb_n, verb_share) >= MARGIN * expected(noun_n, noun_share)


def choose(counts, readings, skip=()):
    """(form, chosen verb reading, the verb's other forms, the noun's)
    for each form whose verb reading wins clearly, in form order."""
    index = stem_index(counts, readings)
    shares = tail_shares(counts, readings)
    chosen = []
    for form in sorted(counts):
        rs = readings.get(form)
        if counts[form] < MIN_FORM_COUNT or form in skip or not rs:
            continue
        if rs[0].rank != 1 or not is_noun_reading(rs[0]):
            continue
        verb = verb_rival(rs)
        if verb is None:
            continue
        noun_n = other_forms(index, lexeme(rs[0]), lexeme(verb), form)
        verb_n = other_forms(index, lexeme(verb), lexeme(rs[0]), form)
        if wins_clearly(verb_n, shares.get(tail(verb), 0.0),
                        noun_n, shares.get(tail(rs[0]), 0.0)):
            chosen.append((form, verb, verb_n, noun_n))
    return chosen


def pomi_value(bits):
    return ''.join(s for b, s in POMI_SYLLABLES if bits & b)


def entry_line(form, r):
    """The list line of a chosen reading: word, stem, part of speech and
    the (value, tag) pairs."""
    fields = [form, r.stem, r.dicpos]
    if r.pomi:
        fields += [pomi_value(r.pomi), 'f']
    return '\t'.join(fields + [r.eomi, 'e'])


def corpus_forms(roots):
    """Counts of the Hangul word forms of the corpus's prose sentences."""
    import build_bigram
    corpus = build_bigram.Corpus()
    for root in roots:
        if not os.path.isdir(root):
            print('corpus-forms: source %s not found, skipped' % root)
            continue
        for name in build_bigram.source_files(root, 0):
            corpus.add_file(root, name, os.path.relpath(name, root))
    counts = collections.Counter()
    for line in sorted(corpus.trained) + corpus.heldout_lines():
        for w in line.split():
            w = build_bigram.word_core(w)
            if w and all(build_bigram.is_hangul(c) for c in w):
                counts[w] += 1
    return counts


def entry_word(line):
    return line.split('\t', 1)[0].split(' ', 1)[0]


def read_entries(path):
    """(comment lines, entry lines) of a list in UTF-8."""
    comments, entries = [], []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\r\n')
            if line.startswith(';'):
                comments.append(line)
            elif line.strip():
                entries.append(line)
    return comments, entries


def kssm_key(word):
    """The loader's order: the words' KSSM codes byte by byte."""
    return word.encode('johab')


def merge(out, hand, chosen):
    comments, entries = read_entries(hand)
    words = set(entry_word(l) for l in entries)
    extra = [l for l in read_entries(chosen)[1] if entry_word(l) not in words]
    lines = sorted(entries + extra, key=lambda l: kssm_key(entry_word(l)))
    with open(out, 'wb') as f:
        f.write(''.join(l + '\n' for l in comments + lines).encode('cp949'))
    return len(entries), len(extra)


HEADER = """; Pre-analysed words chosen by tools/choose_preanalysed.py from the prose
; of the spacing model's corpus (the source folders of tools/bigram.cmake),
; analysed by the rules of commit %s. A form seen at least
; %d times whose first reading is a noun and whose verb stem, seen in at
; least %d other forms, would give the form at least %.0f times as often
; as the noun would (the stem's other forms times the share of the form's
; tail among the verbs' or the nouns' forms): %d entries. Regenerate with
;   cmake --build build --target tuk_list_readings
;   (cd build && python3 ../tools/choose_preanalysed.py choose \\
;       ../data/preanalysed/corpus-forms.txt SOURCE_DIR... \\
;       --hand ../data/xdic/tuk-rma.dic)
; Each line: word, stem, part of speech, then (value, tag) pairs; the
; build merges it with data/xdic/tuk-rma.dic into xdic/tuk-rma.dic.
; The comment before each entry gives the evidence: the form, its count,
; the verb stem's other forms and the noun's.
"""


def source_commit():
    """The commit of the source tree the tool belongs to, or '?'."""
    try:
        out = subprocess.run(['git', 'rev-parse', '--short', 'HEAD'], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, cwd=os.path.dirname(os.path.abspath(__file__)))
        return out.stdout.decode().strip() or '?'
    except OSError:
        return '?'


def write_chosen(path, counts, chosen):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(HEADER % (source_commit(), MIN_FORM_COUNT, MIN_EVIDENCE, MARGIN, len(chosen)))
        for form, r, rival_n, noun_n in chosen:
            f.write('; %s %d %d %d\n' % (form, counts[form], rival_n, noun_n))
            f.write(entry_line(form, r) + '\n')


def main(argv):
    args = argv[1:]
    if len(args) == 4 and args[0] == 'merge':
        n_hand, n_chosen = merge(args[1], args[2], args[3])
        print('tuk-rma.dic: %d hand entries, %d chosen' % (n_hand, n_chosen))
        return 0
    from build_bigram import take_option
    hand = take_option(args, '--hand', None)
    helper = take_option(args, '--helper', './tuk_list_readings')
    report = '--report' in args
    args = [a for a in args if a != '--report']
    if len(args) < 3 or args[0] != 'choose':
        sys.stderr.write(__doc__)
        return 2
    counts = corpus_forms(args[2:])
    readings = list_readings(sorted(counts), helper)
    skip = set(entry_word(l) for l in read_entries(hand)[1]) if hand else set()
    chosen = choose(counts, readings, skip)
    write_chosen(args[1], counts, chosen)
    if report:
        for form, r, rival_n, noun_n in chosen:
            print('%s\t%d\t%s\t%d\t%d' % (form, counts[form], entry_line(form, r), rival_n, noun_n))
    print('corpus-forms: %d forms, %d chosen' % (len(counts), len(chosen)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
