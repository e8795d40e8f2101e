#!/usr/bin/env python3
"""Builds the syllable-bigram spacing model bigram.dic from correctly
spaced Korean prose: the help pages, guides and translated messages that
Debian packages ship. Each source is a folder; every file of these kinds
under it is read: HTML pages, help pages (.page, an HTML-like XML),
gettext catalogs (.mo), TeX documents (.tex, also gzipped), language packs
(.xpi, their .ftl, .properties and .dtd message files) and source
archives (.tar.gz, their TeX files).

Only prose is trained on. Code blocks, scripts, TeX verbatim, math and
tables, markup and placeholders are stripped; paragraphs (table cells too,
where the help pages keep their notes) are cut into sentences, and a
sentence is kept when it reads as Korean prose by the RULES below, which
also drop menu paths, headings and labels; each rule's count is printed.
Each distinct sentence is kept once.

For every pair of neighbouring two-byte characters whose first member is a
KS C 5601 Hangul syllable, four blank contexts are counted: f0 a blank
before the pair, f1 a blank between, f2 a blank after, f3 no blank between
(a line's start and end count as blanks). The hunspell-ko word list
(--nouns) adds evidence of where words begin and end: each common noun of
two syllables or more, and each verb and adjective stem, counts as a word
of its own, the noun bare and with common particles, the stem in the
endings counted for it, and the pairs across a blank after a particle,
an ending or a word that stands before a noun, and before a word of the
list, are seen as such (the weights and forms below say how). With the
list the table has 117,875 pair records (58,491 when the nouns counted
their inner pairs alone; the limit is 156,487).
Counts are scaled into bytes
keeping their ratios. When more pairs exist than the table holds, the most
frequent pairs (seen most often, f1 + f3) are kept; ties go to the lower
pair code, so the choice does not depend on reading order.

Usage: build_bigram.py OUT.dic SOURCE_DIR... [--heldout FILE]
                       [--nouns KO.DIC --nouns-aff KO.AFF]
                       [--max-files N] [--max-records N]
Files whose name (relative to their source) hashes into the held-out share
are not trained on; with --heldout their prose sentences are written
(UTF-8) to FILE for measuring.
"""
import collections
import gettext
import gzip
import html
import os
import re
import struct
import sys
import tarfile
import zipfile
import unicodedata
import zlib

import import_words

NSYL = 2350
MAX_RECORDS = 156487
HELDOUT_SHARE = 10          # one file in ten is held out

PARA = re.compile(r'<(p|h[1-6]|td|li|dd|dt|desc)\b[^>]*>(.*?)</\1>', re.S | re.I)
NOT_PROSE_BLOCK = re.compile(
    r'<(pre|code|script|style|kbd|tt|samp)\b[^>]*>.*?</\1>', re.S | re.I)
TAG = re.compile(r'<[^>]+>')
SPACE = re.compile(r'\s+')
# A sentence ends at . ? ! after a Hangul syllable, before a blank.
SENTENCE_END = re.compile(r'(?<=[\uac00-\ud7a3][.?!])\s+')
# Accelerator marks and inline markup of translated messages vanish; a
# placeholder becomes a Latin letter, so that a particle after it stays
# joined to a word and no pair is counted across it.
MESSAGE_MARKUP = re.compile(r'~|<[^>]*>')
PLACEHOLDER = re.compile(r'&[\w.-]+;|%[0-9]*\$?[a-zA-Z]?|\$\w+\$?|\{[^}]*\}')
# A message line of a language pack: key = text (.ftl, .properties).
MESSAGE_LINE = re.compile(r'^\s*[.\w-]+\s*=\s*(.*)$')
DTD_ENTITY = re.compile(r'<!ENTITY\s+\S+\s+"([^"]*)"\s*>')
PACK_MEMBERS = ('.ftl', '.properties', '.dtd', '.tex')

# TeX: what never prints as prose goes (comments, verbatim and math,
# commands that only refer); a command that stands for a word becomes a
# Latin letter, with the blank its bare name swallows; the text inside
# the other commands' braces stays.
TEX_COMMENT = re.compile(r'(?<!\\)%.*')
TEX_VERBATIM = re.compile(
    r'\\begin\{(verbatim|Verbatim|lstlisting|alltt|tabular\*?|array|equation\*?|'
    r'align\*?|eqnarray\*?|figure|table|minted|tikzpicture)\}.*?\\end\{\1\}', re.S)
TEX_MATH = re.compile(r'\$\$.*?\$\$|\$[^$]*\$|\\\[.*?\\\]|\\\(.*?\\\)', re.S)
TEX_VERB = re.compile(r'\\verb\*?(.).*?\1')
TEX_REFERENCE = re.compile(
    r'\\(?:index|label|cite|ref|pageref|eqref|url|href|footnote|trfnote|input|include|'
    r'usepackage|documentclass|begin|end|hspace|vspace|includegraphics|newcommand|'
    r'renewcommand|setlength)\*?(?:\[[^\]]*\])?(?:\{[^{}]*\})*')
TEX_WORD_COMMAND = re.compile(r'\\[a-zA-Z@]+(?![a-zA-Z@*\[])(?!\{[^}])(?:\{\}|[ \t]|\n(?!\s*\n))?')
TEX_COMMAND = re.compile(r'\\[a-zA-Z@]+\*?(?:\[[^\]]*\])?')
TEX_ESCAPE = re.compile(r'\\(.)')
TEX_PARAGRAPH = re.compile(r'\n\s*\n')

# Last syllables of particles and endings: a word ending in one of them
# is most likely an inflected word or a noun with a particle.
PARTICLE_OR_ENDING = set('은는이가을를에의로와과도만서고며면다요니지게여해어아던든한할된될습까죠야랑께나라')
# Last syllables of a sentence-final ending.
SENTENCE_FINAL = set('다요까죠오라')

RULES = [
    ('not CP949', 'has a character outside CP949'),
    ('too short', 'fewer than 8 characters, or no blank'),
    ('not Hangul', 'less than 60% Hangul syllables'),
    ('few words', 'fewer than 3 words'),
    ('no endings', 'fewer than 2 words with a particle or an ending, and no final ending'),
    ('duplicate', 'already kept once'),
]


# The word list is evidence of where words begin and end. Each common noun
# is a word of its own: its inner pairs joined, a blank before it, and
# from its last syllable on, bare (a blank after it) and in each particle
# below (a blank after the particle). Its inner pairs and the blank before
# it count once per noun, not once per form: once per form multiplies the
# inner weight by the number of forms and cannot weigh the blank before
# apart. The yardstick decided the choices below; each figure is the
# whole driver's restored / wrongly inserted blanks on the yardstick with
# the rest as chosen, and the noun F1 of the yardstick's text with its
# blanks removed under letter A (chosen: 81.39 / 4.95, F1 0.753; without
# the word list 75.1 / 8.7, F1 0.662). The held-out share stayed within
# 86 / 3.5 for every choice kept (chosen: 86.46 / 2.81). The driver's
# figures here come from the analysis before its mends of the commonest
# forms, which the driver asks about its proposals; with those mends the
# chosen point gives 81.16 / 4.96 and a held-out share of 86.34 / 2.81.
# - Once per noun: per form (all weights 1, before the crossings below
#   came in) gave 77.7 / 5.0, F1 0.705.
# - The blank before at 4/3 of the inner weight: a noun's first pair
#   that only the list knows then speaks for a blank, but not alone (at
#   1.5 it alone reaches the threshold). Heavier nouns keep more blanks
#   out and fewer in: 10 and 14 gave 81.81 / 5.24, F1 0.754; 10 and 13
#   81.55 / 5.03; 12 and 17 81.73 / 5.17; 13 and 18 81.53 / 4.98
#   (held-out 86.36); 15 and 20 81.11 / 4.84, F1 0.750 (held-out 86.10).
# - A bare noun's blank after it once: none gave 81.23 / 4.88, F1 0.751;
#   twice, before the wider crossings, 80.5 / 5.4 (compounds written
#   joined split).
# - Each particle form once: twice gave 81.74 / 5.22 at 10 and 14.
NOUN_WEIGHT = 12
NOUN_BLANK_BEFORE_WEIGHT = 16
BARE_NOUN_WEIGHT = 1
PARTICLE_WEIGHT = 1
# The particles, by the noun's last syllable (after ㄹ, 로 as after a
# vowel), with the copula's plain 다 and 이다 (measured before the wider
# crossings: without them 80.6 / 5.6; adding 부터 까지 만 에게 보다 처럼
# gave 80.1 / 5.1, F1 0.722).
PARTICLES_AFTER_VOWEL = ('가', '를', '는', '와', '로', '의', '에', '에서', '도', '다', '이다')
PARTICLES_AFTER_CONSONANT = ('이', '을', '은', '과', '으로', '의', '에', '에서', '도', '이다')
PARTICLES_AFTER_L = ('이', '을', '은', '과', '로', '의', '에', '에서', '도', '이다')
# Each verb and adjective stem is a word of its own in the endings below,
# each form once (twice: 81.20 / 5.22, F1 0.748, at 10 and 14). Endings
# that attach to every stem unchanged, with 지요 and 던 (without them
# 81.53 / 5.02):
VERB_ENDINGS = ('다', '고', '지', '게', '기', '지요', '던')
# to verbs whose stem does not end in ㄹ (which drops before 는), with
# 는데 and 는가, which the essays' wrong blanks split before 데 and 가
# (without them 81.50 / 5.06):
VERB_ONLY_ENDINGS = ('는', '는데', '는가')
# and, for stems whose last consonant stays before a vowel, the endings
# that differ by the stem's last sound. After a vowel the ending's
# consonant (final ㄴ, ㄹ or ㅂ, by its jamo number) joins the last
# syllable; 다 after ㄴ is for verbs only (간다; an adjective's 큰 is its
# adnominal form). The plain-style endings (-ㄴ다, -는다, -었다) were
# among the commonest wrong blanks of the yardstick's essays; these forms
# took it from 80.8 / 8.5 to 80.4 / 8.0 (all weights 1, no crossings).
VERB_WEIGHT = 1
FINAL_N, FINAL_L, FINAL_B = 4, 8, 17
FUSED_ENDINGS = ((FINAL_N, '다'), (FINAL_N, ''), (FINAL_L, ''), (FINAL_B, '니다'))
HA_FORMS = ('했다', '해', '해서', '하여')       # 하 + 여 and its contraction
CONSONANT_ENDINGS = ('은', '을', '습니다', '으면')
CONSONANT_VERB_ENDINGS = ('는다',)
HARMONY_ENDINGS = (('아', '어'), ('았다', '었다'))   # after ㅏ or ㅗ, else
# The irregular classes of the word list whose last consonant changes
# before a vowel (ㄷ, ㅂ, ㅅ, ㅎ): only the unchanged endings.
CHANGED_BEFORE_VOWEL = ('d', 'b', 's', 'h')
PLAIN_ENDING = '다'
# Crossings: each pair of the last syllable of a particle or of one of
# these endings and the first syllable of a noun or stem of the list is
# seen once with a blank between. Most blanks the driver missed fell on
# pairs the prose never shows; without the crossings 78.8 / 5.1, F1 0.713;
# twice 81.50 / 4.99, F1 0.753. Only where the prose lacks the pair:
# 81.89 / 5.44 against 82.01 / 5.42 (weights 10 and 14), so every pair.
CROSS_WEIGHT = 1
# The ends of the words that stand before a noun are crossing ends too:
# a noun run into the word before it was the commonest cause of a false
# compound term on blank-free text (우리당, 사회적관계, 이런점). The
# yardstick chose three groups, each measured without it (whole driver,
# blank-free F1; with all three as chosen 81.39 / 4.95, F1 0.753):
# adnominal endings and the suffix -적 (한 된 할 될 던, 런 of 그런 and
# 이런, 적, 인 of the copula): without them 80.44 / 4.85, F1 0.741;
# the adnominal syllables of common short stems (운 난 온 본 간 진 린):
# without them 81.11 / 4.82, F1 0.750;
# determiners, numerals and joiners before a noun, and the ending -러
# (그 저 새 옛 각 몇 두 세 네 및 또; 이 ends a particle already):
# without them 81.03 / 4.88, F1 0.750.
# Of the endings above, 다 고 지 게 기 and 는 cross, as they did before
# the longer ones came in; 지요, 는데 and 는가 do not, and 던 crosses as
# an adnominal ending.
ADNOMINAL_ENDS = ('한', '된', '할', '될', '던', '런', '적', '인')
ADNOMINAL_STEM_ENDS = ('운', '난', '온', '본', '간', '진', '린')
BEFORE_NOUN_WORDS = ('러', '및', '또', '각', '새', '옛', '두', '세', '네', '몇', '그', '저')
CROSS_ENDINGS = (('다', '고', '지', '게', '기', '는') + ADNOMINAL_ENDS + ADNOMINAL_STEM_ENDS
                 + BEFORE_NOUN_WORDS)


def is_heldout(name):
    return zlib.crc32(name.encode('utf-8')) % HELDOUT_SHARE == 0


def display_area(text):
    at = text.find('id="DisplayArea"')
    return text[at:] if at >= 0 else text


def sentences(paragraph):
    for s in SENTENCE_END.split(paragraph):
        s = s.strip()
        if s:
            yield s


def html_paragraphs(text):
    body = NOT_PROSE_BLOCK.sub(' ', display_area(text))
    for m in PARA.finditer(body):
        yield SPACE.sub(' ', html.unescape(TAG.sub('', m.group(2)))).strip()


def catalog_paragraphs(path):
    """The translated messages of a gettext catalog."""
    try:
        with open(path, 'rb') as f:
            cat = gettext.GNUTranslations(f)
    except (OSError, gettext.error, UnicodeDecodeError):
        return
    for msg in cat._catalog.values():
        if isinstance(msg, str):
            yield message_text(msg)


def message_text(msg):
    msg = PLACEHOLDER.sub('X', MESSAGE_MARKUP.sub('', msg))
    return SPACE.sub(' ', msg).strip()


def tex_paragraphs(text):
    """The paragraphs of a TeX document, as they would print."""
    text = TEX_COMMENT.sub('', text)
    text = TEX_VERBATIM.sub('\n\n', text)
    text = TEX_VERB.sub('X', TEX_MATH.sub('X', text))
    text = TEX_REFERENCE.sub('', text)
    text = TEX_WORD_COMMAND.sub('X', text)
    text = TEX_COMMAND.sub('', text)
    text = text.replace('~', ' ').replace('\\\\', ' ')
    text = TEX_ESCAPE.sub(r'\1', text)
    text = re.sub(r'[{}]', '', text)
    for para in TEX_PARAGRAPH.split(text):
        yield SPACE.sub(' ', para).strip()


def pack_paragraphs(data, member):
    """The message texts of one file of a language pack or archive."""
    text = data.decode('utf-8', errors='replace')
    if member.endswith('.tex'):
        values = tex_paragraphs(text)
    elif member.endswith('.dtd'):
        values = DTD_ENTITY.findall(text)
    else:
        values = [m.group(1) for m in map(MESSAGE_LINE.match, text.splitlines())
                  if m and not m.group(0).lstrip().startswith('#')]
    for v in values:
        yield message_text(v)


def wanted_member(name):
    return name.endswith(PACK_MEMBERS) and not os.path.basename(name).startswith('._')


def pack_members(path):
    """(member name, its paragraphs) for the text files of a language pack
    (zip) or a source archive (tar)."""
    try:
        if path.endswith('.xpi'):
            z = zipfile.ZipFile(path)
            names = sorted(n for n in z.namelist() if wanted_member(n))
            read = z.read
        else:
            t = tarfile.open(path)
            members = dict((m.name, m) for m in t.getmembers()
                           if m.isfile() and wanted_member(m.name))
            names = sorted(members)
            read = lambda n: t.extractfile(members[n]).read()
        for n in names:
            yield n, list(pack_paragraphs(read(n), n))
    except (OSError, zipfile.BadZipFile, tarfile.TarError, EOFError):
        return


def word_core(word):
    """A word without the punctuation around it."""
    return word.strip('.,;:!?()[]{}"\'\u201c\u201d\u2018\u2019<>')


def is_hangul(c):
    return '\uac00' <= c <= '\ud7a3'


def prose_verdict(line):
    """None when the sentence reads as Korean prose, else the name of the
    first rule that drops it."""
    try:
        line.encode('cp949')
    except UnicodeEncodeError:
        return 'not CP949'
    chars = [c for c in line if not c.isspace()]
    if len(chars) < 8 or ' ' not in line:
        return 'too short'
    hangul = sum(1 for c in chars if is_hangul(c))
    if hangul * 10 < len(chars) * 6:
        return 'not Hangul'
    words = [w for w in (word_core(w) for w in line.split()) if w]
    if len(words) < 3:
        return 'few words'
    inflected = sum(1 for w in words if is_hangul(w[-1]) and w[-1] in PARTICLE_OR_ENDING)
    last = words[-1]
    final = is_hangul(last[-1]) and last[-1] in SENTENCE_FINAL
    if inflected < 2 and not final:
        return 'no endings'
    return None


def ksc_chars(line):
    """(code, blank_before) for each character of a CP949 line; code is
    the two-byte value or -1 for a single byte."""
    b = line.encode('cp949')
    out = []
    i, blank = 0, True
    while i < len(b):
        c = b[i]
        if c == 0x20:
            blank = True
            i += 1
            continue
        if c & 0x80 and i + 1 < len(b):
            out.append(((c << 8) | b[i + 1], blank))
            i += 2
        else:
            out.append((-1, blank))
            i += 1
        blank = False
    return out


def syllable_number(code):
    hi, lo = code >> 8, code & 0xFF
    if 0xB0 <= hi <= 0xC8 and 0xA1 <= lo <= 0xFE:
        return (hi - 0xB0) * 94 + (lo - 0xA1)
    return -1


def count_line(line, counts, weight=1, start=0):
    """The pairs of a line, each context seen weight times; the pairs
    before the start-th character are left out."""
    chars = ksc_chars(line)
    for i in range(start, len(chars) - 1):
        first, blank_before = chars[i]
        second, blank_between = chars[i + 1]
        if first < 0 or second < 0 or syllable_number(first) < 0:
            continue
        blank_after = i + 2 >= len(chars) or chars[i + 2][1]
        rec = counts.setdefault((syllable_number(first), second), [0, 0, 0, 0])
        rec[0] += blank_before * weight
        rec[1] += blank_between * weight
        rec[2] += blank_after * weight
        rec[3] += (not blank_between) * weight


def lexicon_nouns(dic, aff):
    """The distinct common nouns of a hunspell-ko word list, of two KS C
    5601 syllables or more (the list is stored decomposed)."""
    aliases = import_words.read_aff(aff)[0]
    nouns = set()
    with open(dic, encoding='utf-8') as f:
        next(f, None)
        for line in f:
            word, _, alias = line.strip().partition('/')
            word = unicodedata.normalize('NFC', word)
            flags = (aliases[int(alias)] if alias.isdigit() and int(alias) < len(aliases)
                     else frozenset())
            if import_words.F_COMMON_NOUN not in flags or \
                    flags & {import_words.F_FORBIDDEN, import_words.F_LETTER}:
                continue
            if len(word) >= 2 and import_words.is_ksc_hangul(word):
                nouns.add(word)
    return sorted(nouns)


def lexicon_stems(dic, aff):
    """(stem, irregular class or '', is a verb) for the distinct verb and
    adjective stems of the word list whose forms are KS C 5601."""
    verbs = import_words.read_hunspell(dic, aff, import_words.WordList(),
                                       collections.defaultdict(int))
    return sorted(set((stem, irr or '', is_verb) for stem, irr, is_verb, _ in verbs
                      if import_words.is_ksc_hangul(stem + PLAIN_ENDING)))


def has_final(syllable):
    return (ord(syllable) - 0xAC00) % 28 != 0


def final_is_l(syllable):
    return (ord(syllable) - 0xAC00) % 28 == FINAL_L


def with_final(syllable, final):
    """A syllable without a final consonant, given one."""
    return chr(ord(syllable) + final)


def bright(syllable):
    """The syllable's vowel is ㅏ or ㅗ, which take 아 rather than 어."""
    return (ord(syllable) - 0xAC00) // 28 % 21 in (0, 8)


def particles_of(noun):
    """The particles counted after a noun, by its last syllable."""
    last = noun[-1]
    if not has_final(last):
        return PARTICLES_AFTER_VOWEL
    return PARTICLES_AFTER_L if final_is_l(last) else PARTICLES_AFTER_CONSONANT


def count_joined(word, counts, weight):
    """A word's inner pairs, each seen joined weight times."""
    chars = ksc_chars(word)
    for (first, _), (second, _) in zip(chars, chars[1:]):
        rec = counts.setdefault((syllable_number(first), second), [0, 0, 0, 0])
        rec[3] += weight


def count_noun(noun, counts):
    """A noun of the word list as a word of its own (see the weights)."""
    count_joined(noun, counts, NOUN_WEIGHT)
    chars = ksc_chars(noun)
    first = counts[(syllable_number(chars[0][0]), chars[1][0])]
    first[0] += NOUN_BLANK_BEFORE_WEIGHT
    last = counts[(syllable_number(chars[-2][0]), chars[-1][0])]
    last[2] += BARE_NOUN_WEIGHT
    for particle in particles_of(noun):
        count_line(noun + particle, counts, PARTICLE_WEIGHT, start=len(noun) - 1)


def stem_forms(stem, irr, is_verb):
    """The forms of a verb or adjective stem that are counted."""
    last = stem[-1]
    forms = [stem + e for e in VERB_ENDINGS]
    if is_verb and not final_is_l(last):
        forms += [stem + e for e in VERB_ONLY_ENDINGS]
    if irr in CHANGED_BEFORE_VOWEL:
        return forms
    if not has_final(last):
        forms += [stem[:-1] + with_final(last, final) + e for final, e in FUSED_ENDINGS
                  if is_verb or e != PLAIN_ENDING]
        if stem.endswith('하'):
            forms += [stem[:-1] + e for e in HA_FORMS]
    elif not final_is_l(last):
        forms += [stem + e for e in CONSONANT_ENDINGS]
        forms += [stem + (e[0] if bright(last) else e[1]) for e in HARMONY_ENDINGS]
        if is_verb:
            forms += [stem + e for e in CONSONANT_VERB_ENDINGS]
    return forms


def count_crossings(nouns, stems, counts):
    """The pairs across a blank: the last syllable of a particle or of an
    ending, then the first syllable of a noun or a stem of the list; each
    distinct pair is seen CROSS_WEIGHT times with a blank between."""
    ends = set(p[-1] for p in PARTICLES_AFTER_VOWEL + PARTICLES_AFTER_CONSONANT)
    ends |= set(e[-1] for e in CROSS_ENDINGS)
    starts = set(w[0] for w in nouns) | set(s[0] for s, _, _ in stems)
    for end in sorted(ends):
        for start in sorted(starts):
            chars = ksc_chars(end + start)
            rec = counts.setdefault((syllable_number(chars[0][0]), chars[1][0]), [0, 0, 0, 0])
            rec[1] += CROSS_WEIGHT
    return len(ends) * len(starts)


def count_stem(stem, irr, is_verb, counts):
    """A verb or adjective stem in each of its counted forms, each a word of
    its own; a fused syllable outside KS C 5601 is never looked up."""
    for form in stem_forms(stem, irr, is_verb):
        if import_words.is_ksc_hangul(form):
            count_line(form, counts, VERB_WEIGHT)


def scale(rec):
    """The four counts in bytes, ratios kept; a pair stays seen."""
    top = max(rec)
    if top <= 255:
        out = list(rec)
    else:
        out = [int(round(v * 255.0 / top)) for v in rec]
    if out[1] + out[3] == 0:
        out[1 if rec[1] >= rec[3] else 3] = 1
    return out


def choose_records(counts, limit):
    """The pairs that fit the table: the most often seen, ties by key."""
    ranked = sorted(counts.items(), key=lambda kv: (-(kv[1][1] + kv[1][3]), kv[0]))
    kept = ranked[:limit]
    kept.sort(key=lambda kv: kv[0])
    return kept, len(ranked) - len(kept)


def write_model(path, counts, limit=MAX_RECORDS):
    kept, dropped = choose_records(counts, limit)
    fstab = [0] * NSYL
    for (k, _), _ in kept:
        fstab[k] += 1
    total = 0
    for k in range(NSYL):
        total += fstab[k]
        fstab[k] = total
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(struct.pack('<%di' % NSYL, *fstab))
        for (_, second), rec in kept:
            f.write(struct.pack('BB4B', second >> 8, second & 0xFF, *scale(rec)))
    os.replace(tmp, path)
    return len(kept), dropped


SOURCE_FILES = ('.html', '.page', '.mo', '.xpi', '.tar.gz', '.tex', '.tex.gz')
ARCHIVES = ('.xpi', '.tar.gz')


def source_files(root, limit):
    names = []
    for d, _, files in os.walk(root):
        names.extend(os.path.join(d, f) for f in files if f.endswith(SOURCE_FILES))
    names.sort()
    return names[:limit] if limit else names


def file_paragraphs(name):
    if name.endswith('.mo'):
        return catalog_paragraphs(name)
    if name.endswith('.tex.gz'):
        with gzip.open(name) as f:
            return tex_paragraphs(f.read().decode('utf-8', errors='replace'))
    if name.endswith('.tex'):
        with open(name, encoding='utf-8', errors='replace') as f:
            return tex_paragraphs(f.read())
    with open(name, encoding='utf-8', errors='replace') as f:
        return html_paragraphs(f.read())


class Corpus:
    """Trained sentences, held-out sentences and the rule counts."""

    def __init__(self):
        self.counts = {}
        self.trained = set()
        self.heldout = []
        self.dropped = dict((name, 0) for name, _ in RULES)
        self.kept_by_source = {}

    def add_file(self, source, name, rel):
        if name.endswith(ARCHIVES):
            for member, paras in pack_members(name):
                self.add_paragraphs(source, paras, rel + '/' + member)
        else:
            self.add_paragraphs(source, file_paragraphs(name), rel)

    def add_paragraphs(self, source, paras, rel):
        held = is_heldout(rel)
        for para in paras:
            for line in sentences(para):
                self.add_sentence(source, line, held)

    def add_sentence(self, source, line, held):
        verdict = prose_verdict(line)
        if verdict is None and not held and line in self.trained:
            verdict = 'duplicate'
        if verdict:
            self.dropped[verdict] += 1
            return
        if held:
            self.heldout.append(line)
            return
        self.trained.add(line)
        self.kept_by_source[source] = self.kept_by_source.get(source, 0) + 1
        count_line(line, self.counts)

    def heldout_lines(self):
        # A held-out sentence that was also trained on is not unseen.
        return list(dict.fromkeys(l for l in self.heldout if l not in self.trained))


def take_option(args, name, default):
    if name in args:
        i = args.index(name)
        value = args[i + 1]
        del args[i:i + 2]
        return value
    return default


def main(argv):
    args = argv[1:]
    heldout_path = take_option(args, '--heldout', None)
    limit = int(take_option(args, '--max-files', 0))
    max_records = int(take_option(args, '--max-records', MAX_RECORDS))
    nouns_dic = take_option(args, '--nouns', None)
    nouns_aff = take_option(args, '--nouns-aff', None)
    if len(args) < 2 or not 0 < max_records <= MAX_RECORDS or \
            (nouns_dic is None) != (nouns_aff is None):
        sys.stderr.write(__doc__)
        return 2
    out, roots = args[0], args[1:]
    corpus = Corpus()
    for root in roots:
        if not os.path.isdir(root):
            print('bigram.dic: source %s not found, skipped' % root)
            continue
        for name in source_files(root, limit):
            corpus.add_file(root, name, os.path.relpath(name, root))
    nouns = lexicon_nouns(nouns_dic, nouns_aff) if nouns_dic else []
    stems = lexicon_stems(nouns_dic, nouns_aff) if nouns_dic else []
    for word in nouns:
        count_noun(word, corpus.counts)
    for stem, irr, is_verb in stems:
        count_stem(stem, irr, is_verb, corpus.counts)
    crossings = count_crossings(nouns, stems, corpus.counts) if nouns_dic else 0
    heldout = corpus.heldout_lines()
    kept, dropped = write_model(out, corpus.counts, max_records)
    if heldout_path:
        with open(heldout_path, 'w', encoding='utf-8') as f:
            f.write(''.join(l + '\n' for l in heldout))
    for root in roots:
        print('bigram.dic: %7d sentences from %s' % (corpus.kept_by_source.get(root, 0), root))
    for name, meaning in RULES:
        print('bigram.dic: %7d dropped, %s (%s)' % (corpus.dropped[name], name, meaning))
    if nouns_dic:
        print('bigram.dic: %7d nouns of %s, each a word of its own, bare and with %d '
              'particles (weights: inner pairs %d, blank before %d, bare %d, particle %d)'
              % (len(nouns), nouns_dic, len(PARTICLES_AFTER_VOWEL), NOUN_WEIGHT,
                 NOUN_BLANK_BEFORE_WEIGHT, BARE_NOUN_WEIGHT, PARTICLE_WEIGHT))
        print('bigram.dic: %7d verb and adjective stems, each a word of its own in its '
              'endings (weight %d)' % (len(stems), VERB_WEIGHT))
        print('bigram.dic: %7d pairs across a blank after a particle, an ending or a word '
              'before a noun (weight %d)' % (crossings, CROSS_WEIGHT))
    print('bigram.dic: %d sentences trained, %d held out, %d pairs, '
          '%d records kept, %d dropped (least seen)'
          % (len(corpus.trained), len(heldout), len(corpus.counts), kept, dropped))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
