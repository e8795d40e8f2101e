#!/usr/bin/env python3
"""One-off generator of the particle and ending decomposition lists.

Reads the key lists, frequency flags, category inventories and the known
values from the design text given as the first argument and writes the C++
table source (second argument). The build never runs this: its output is
committed. Values not given in the text are derived by segmenting each key
into surface forms of the full-form inventories; a value with more than one
equally short segmentation, or none, is marked "guessed" in the output.
"""
import re
import sys

S0, TCOUNT = 0xAC00, 28
FINAL_JAMO = {4: 'ㄴ', 8: 'ㄹ', 16: 'ㅁ', 17: 'ㅂ'}

# Full forms the keys need that no category inventory holds: the more
# honorific subject particle, and the hearsay endings contracted from
# -는다고 해, -다고 해, -으라고 해 and -으려고 해 with their connective
# forms. They are named in the table's comment.
EXTRA_FORMS = {
    ('JOSALIST', '1'): ['께옵서'],
    ('EOMILIST', 'A'): ['는대', '대', '으래'],
    ('EOMILIST', 'B'): ['는대도', '는대서', '는대야', '대도', '대서', '대야',
                        '으래도', '으래서', '으래야', '으려서'],
}


def section(text):
    """The chapter on the decomposition lists, up to the next heading."""
    title = text.index('Particle and ending decomposition lists and predicates\n')
    start = text.rindex('\n', 0, title)
    end = text.index('\n# ', title)
    return text[start:end]


def words_after(sec, lead):
    i = sec.index(lead) + len(lead)
    line = sec[i:sec.index('\n', i)]
    return line.strip().rstrip('.').split()


def parse_inventories(sec):
    inv = {}
    for line in sec.split('\n'):
        if not line.startswith('- `'):
            continue
        listname = None
        for m in re.finditer(r"(?:`(JOSALIST|EOMILIST)` )?'(\w)' \(\d+ forms?\): ([^.]+)\.", line):
            listname = m.group(1) or listname
            inv[(listname, m.group(2))] = m.group(3).split()
    return inv


def parse_given(sec):
    given = {}
    for m in re.finditer(r'^\| `(JOSALIST|EOMILIST)` \| (\S+) \| "([^"]+)" \|$', sec, re.M):
        given[(m.group(1), m.group(2))] = m.group(3)
    # values quoted in the prose
    m = re.search(r'같이까지는 and 같이까진 both have "([^"]+)"', sec)
    given[('JOSALIST', '같이까지는')] = m.group(1)
    given[('JOSALIST', '같이까진')] = m.group(1)
    m = re.search(r'ㄴ가는 and ㄴ간 both have "([^"]+)"', sec)
    given[('EOMILIST', 'ㄴ가는')] = m.group(1)
    given[('EOMILIST', 'ㄴ간')] = m.group(1)
    return given


def parse_eomi_groups(sec):
    groups = []
    for m in re.finditer(r"^- starred (.+?), (\d+) keys?: (.+)\.$", sec, re.M):
        what, count, keys = m.group(1), int(m.group(2)), m.group(3).split()
        assert len(keys) == count, (what, len(keys), count)
        c = re.match(r"'(\w)'", what)
        if c:
            star = (c.group(1), None)
        else:
            c = re.match(r'(case|auxiliary) particle (\S+)', what)
            star = ('1' if c.group(1) == 'case' else '3', c.group(2))
        groups.append((star, keys))
    return groups


# --- surface forms -------------------------------------------------------

def split_syl(ch):
    n = ord(ch) - S0
    if n < 0 or n >= 11172:
        return None
    return n // TCOUNT, n % TCOUNT


def open_syl(ch):
    n = ord(ch) - S0
    return chr(S0 + (n // TCOUNT) * TCOUNT)


def add_final(ch, t):
    n = ord(ch) - S0
    return chr(S0 + (n // TCOUNT) * TCOUNT + t)


def surfaces_of_josa(cat, f):
    out = {f}
    alt = {'은': ['는', 'ㄴ'], '을': ['를', 'ㄹ'], '이': ['가'], '과': ['와'],
           '으로': ['로'], '으로서': ['로서'], '으로써': ['로써'], '에게': ['게'],
           '에서': ['서'], '인들': ['ㄴ들'], '인즉': ['ㄴ즉'], '인즉슨': ['ㄴ즉슨'],
           '일랑': ['ㄹ랑']}
    out.update(alt.get(f, []))
    if f.startswith('에게') and len(f) > 2:
        out.add(f[1:])          # 게 as 에게, in every form that starts so
    if f == '에다가':
        out.add('다가')
    if f.startswith('이') and len(f) > 1 and f not in ('이다',):
        out.add(f[1:])
    if f == '이다':
        out.add('다')
    return out


def surfaces_of_eomi(cat, f):
    out = {f}
    if cat in '13':
        alt = {'은': ['는', 'ㄴ'], '을': ['를', 'ㄹ'], '이': ['가'], '로': [],
               '와': [], '이나': ['나'], '이나마': ['나마'], '이라는': ['라는'],
               '이라도': ['라도'], '이야': ['야']}
        out.update(alt.get(f, []))
        return out
    first = f[0]
    rest = f[1:]
    if first == '으' and rest:
        out.add(rest)
    sp = split_syl(first)
    if sp and open_syl(first) == '으' and sp[1] in FINAL_JAMO:
        out.add(FINAL_JAMO[sp[1]] + rest)
    if first == '는' and rest[:1] in ('다', '단', '답', '담', '대'):
        out.add('ㄴ' + rest)
    if first == '어':
        out.add('아' + rest)
    if first == '습':
        out.add('ㅂ' + rest)
        out.add('읍' + rest)    # the old spelling
    if f == '어라':
        out.add('거라')         # the 어라 of 가다 and its kin
    if f == '에요':
        out.add('예요')         # after the copula stem, fused with it
    if f == '기는':
        out.add('긴')
    if f.endswith('마는') and len(f) > 2:
        for s in list(out):
            out.add(s[:-2] + '만')
    return out


CONTRACTED_JOSA = {'엣': (('1', '에'), ('1', '의'))}
CONTRACTED_EOMI = {'죠': (('A', '지'), ('3', '요'))}


def build_surface_table(inv, listname, cats, surfaces_of):
    table = {}
    for cat in cats:
        for f in inv.get((listname, cat), []):
            for s in surfaces_of(cat, f):
                table.setdefault(s, []).append(((cat, f),))
    contracted = CONTRACTED_JOSA if listname == 'JOSALIST' else CONTRACTED_EOMI
    for s, comps in contracted.items():
        table.setdefault(s, []).append(comps)
    return table


def expansions(key):
    """The key, and the key with final ㄴ/ㄹ/ㅁ/ㅂ of syllables split off."""
    res = ['']
    for ch in key:
        sp = split_syl(ch)
        nxt = [r + ch for r in res]
        if sp and sp[1] in FINAL_JAMO:
            nxt += [r + open_syl(ch) + FINAL_JAMO[sp[1]] for r in res]
        res = nxt
    return res


def segmentations(s, table, maxlen):
    memo = {}

    def go(i):
        if i == len(s):
            return [[]]
        if i in memo:
            return memo[i]
        out = []
        for j in range(i + 1, min(len(s), i + maxlen) + 1):
            piece = s[i:j]
            for comps in table.get(piece, []):
                for tail in go(j):
                    out.append(list(comps) + tail)
        memo[i] = out
        return out
    return go(0)


def all_splits(key, table):
    maxlen = max(len(k) for k in table)
    cands = []
    for e in expansions(key):
        cands += segmentations(e, table, maxlen)
    return [tuple(c) for c in cands]


def best_split(key, table, rank, cands=None):
    if cands is None:
        cands = all_splits(key, table)
    if not cands:
        return None, True
    shortest = min(len(c) for c in cands)
    cands = sorted(set(c for c in cands if len(c) == shortest),
                   key=lambda c: ([rank(x) for x in c], c))
    return list(cands[0]), len(cands) > 1


def starts_with_jamo(f):
    return 0x3131 <= ord(f[0]) <= 0x318E


def josa_rank(comp):
    cat, f = comp
    return (('3', '1', '2').index(cat), starts_with_jamo(f))


def eomi_value_for(key, star, table):
    cat, form = star
    cands = all_splits(key, table)
    fitting = [c for c in cands
               if any(x == cat and (form is None or f == form) for x, f in c)]
    # an ending string starts with an ending
    fitting = [c for c in fitting if c[0][0] in 'ABCDE'] or fitting
    split, marked = best_split(key, table, eomi_rank(star), fitting or cands)
    marked = marked or not fitting
    if split is None:
        return '%s*%s' % (cat, key), True
    idx = None
    for k in range(len(split) - 1, -1, -1):
        c, f = split[k]
        if c == cat and (form is None or f == form):
            idx = k
            break
    if idx is None:
        marked = True
        # force the group's component on the most likely place
        if form is not None:
            idx = len(split) - 1
            split[idx] = (cat, form)
        else:
            idx = max(k for k, (c, f) in enumerate(split) if c in 'ABCDE') \
                if any(c in 'ABCDE' for c, f in split) else 0
            split[idx] = (cat, split[idx][1])
    parts = []
    for k, (c, f) in enumerate(split):
        parts.append(c + ('*' if k == idx else '') + f)
    return ' '.join(parts), marked


def eomi_rank(star):
    def rank(comp):
        cat, f = comp
        r = '31EABCD'.index(cat)
        if cat == star[0] and (star[1] is None or f == star[1]):
            r = -1
        return (r, starts_with_jamo(f))
    return rank


# --- output ---------------------------------------------------------------

def ksc(s):
    return s.encode('cp949')


def c_literal(b):
    out = []
    for x in b:
        if x >= 0x80 or x < 0x20 or x in (0x22, 0x5C, 0x3F):
            out.append('\\%03o' % x)
        else:
            out.append(chr(x))
    return '"' + ''.join(out) + '"'


def emit(name, rows, out):
    out.append('const TUK_JOEMPAIR %s[TUK_%s_COUNT] = {' % (name, name))
    for key, value, marked in rows:
        note = ' guessed' if marked else ''
        out.append('    {%s, %s}, /* %s = %s%s */' % (
            c_literal(ksc(key)), c_literal(ksc(value)), key, value, note))
    out.append('};')
    out.append('')


def main():
    text = open(sys.argv[1], encoding='utf-8').read()
    sec = section(text)
    inv = parse_inventories(sec)
    given = parse_given(sec)
    josa_keys = words_after(sec, 'Every `JOSALIST` key, in stored order (2406):\n\n')
    josa_freq = set(words_after(sec, '`JOSALIST` keys whose flag is \'1\' (85): '))
    eomi_freq = set(words_after(sec, '`EOMILIST` keys whose flag is \'1\' (136): '))
    groups = parse_eomi_groups(sec)
    assert len(josa_keys) == 2406 and len(set(josa_keys)) == 2406
    assert len(josa_freq) == 85 and len(eomi_freq) == 136
    assert [ksc(k) for k in josa_keys] == sorted(ksc(k) for k in josa_keys)

    for where, forms in EXTRA_FORMS.items():
        inv[where] = inv.get(where, []) + forms
    jtable = build_surface_table(inv, 'JOSALIST', '123', surfaces_of_josa)
    etable = build_surface_table(inv, 'EOMILIST', 'ABCDE13', surfaces_of_eomi)

    josa_rows = []
    for key in josa_keys:
        flag = '1' if key in josa_freq else '0'
        if ('JOSALIST', key) in given:
            v = given[('JOSALIST', key)]
            assert v[0] == flag, key
            josa_rows.append((key, v, False))
            continue
        split, marked = best_split(key, jtable, josa_rank)
        if split is None:
            body, marked = '3' + key, True
        else:
            body = ' '.join(c + f for c, f in split)
        josa_rows.append((key, flag + body, marked))

    eomi_rows = []
    seen = set()
    for star, keys in groups:
        for key in keys:
            assert key not in seen, key
            seen.add(key)
            flag = '1' if key in eomi_freq else '0'
            if ('EOMILIST', key) in given:
                v = given[('EOMILIST', key)]
                assert v[0] == flag, key
                eomi_rows.append((key, v, False))
                continue
            body, marked = eomi_value_for(key, star, etable)
            eomi_rows.append((key, flag + body, marked))
    assert len(eomi_rows) == 1358, len(eomi_rows)
    assert josa_freq <= set(josa_keys) and eomi_freq <= seen
    eomi_rows.sort(key=lambda r: ksc(r[0]))

    out = ['/*',
           ' * The particle and ending decomposition lists as compiled-in data,',
           ' * KS C 5601 bytes (each row\'s comment shows it readably). Written by',
           ' * tools/gen_joemlist.py; rows marked "guessed" have a value whose split',
           ' * could not be fixed from the full-form inventories alone.',
           ' *',
           ' * Forms that no category inventory holds, used as they stand:',
           ] + [' *   %s %s: %s' % (where[0], where[1], ' '.join(forms))
                for where, forms in sorted(EXTRA_FORMS.items())] + [
           ' */',
           '#include "tuk_joemlist.h"',
           '']
    emit('JOSALIST', josa_rows, out)
    emit('EOMILIST', eomi_rows, out)
    open(sys.argv[2], 'w', encoding='utf-8').write('\n'.join(out))
    nj = sum(1 for r in josa_rows if r[2])
    ne = sum(1 for r in eomi_rows if r[2])
    print('JOSALIST %d rows (%d guessed), EOMILIST %d rows (%d guessed)' %
          (len(josa_rows), nj, len(eomi_rows), ne))


if __name__ == '__main__':
    main()
