#!/usr/bin/env python3
"""Builds the syllable-bigram spacing model bigram.dic from correctly
spaced Korean prose: the Korean help pages of an installed office suite
(HTML). Markup is stripped, each paragraph is converted to CP949, and only
paragraphs that are mostly Hangul prose are kept, each distinct one once.

For every pair of neighbouring two-byte characters whose first member is a
KS C 5601 Hangul syllable, four blank contexts are counted: f0 a blank
before the pair, f1 a blank between, f2 a blank after, f3 no blank between
(a line's start and end count as blanks). Counts are scaled into bytes
keeping their ratios; at most MAX_RECORDS pairs (the most frequent) are
kept.

Usage: build_bigram.py OUT.dic HELP_DIR [--heldout FILE] [--max-files N]
Files whose name hashes into the held-out share are not trained on; with
--heldout their prose lines are written (UTF-8) to FILE for measuring.
"""
import html
import os
import re
import struct
import sys
import zlib

NSYL = 2350
MAX_RECORDS = 156487
HELDOUT_SHARE = 10          # one file in ten is held out

PARA = re.compile(r'<(p|h[1-6]|td|li)\b[^>]*>(.*?)</\1>', re.S | re.I)
TAG = re.compile(r'<[^>]+>')
SPACE = re.compile(r'\s+')


def is_heldout(name):
    return zlib.crc32(name.encode('utf-8')) % HELDOUT_SHARE == 0


def display_area(text):
    at = text.find('id="DisplayArea"')
    return text[at:] if at >= 0 else text


def prose_lines(text):
    """Paragraph texts of one page that read as Korean prose."""
    for m in PARA.finditer(display_area(text)):
        line = SPACE.sub(' ', html.unescape(TAG.sub('', m.group(2)))).strip()
        if is_korean_prose(line):
            yield line


def is_korean_prose(line):
    chars = [c for c in line if not c.isspace()]
    if len(chars) < 8 or ' ' not in line:
        return False
    hangul = sum(1 for c in chars if '\uac00' <= c <= '\ud7a3')
    if hangul * 10 < len(chars) * 6:
        return False
    try:
        line.encode('cp949')
    except UnicodeEncodeError:
        return False
    return True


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


def count_line(line, counts):
    chars = ksc_chars(line)
    for i in range(len(chars) - 1):
        first, blank_before = chars[i]
        second, blank_between = chars[i + 1]
        if first < 0 or second < 0 or syllable_number(first) < 0:
            continue
        blank_after = i + 2 >= len(chars) or chars[i + 2][1]
        rec = counts.setdefault((syllable_number(first), second), [0, 0, 0, 0])
        rec[0] += blank_before
        rec[1] += blank_between
        rec[2] += blank_after
        rec[3] += not blank_between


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


def write_model(path, counts):
    ranked = sorted(counts.items(), key=lambda kv: -(kv[1][1] + kv[1][3]))
    kept = ranked[:MAX_RECORDS]
    dropped = len(ranked) - len(kept)
    kept.sort(key=lambda kv: kv[0])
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


def page_files(root, limit):
    names = []
    for d, _, files in os.walk(root):
        names.extend(os.path.join(d, f) for f in files if f.endswith('.html'))
    names.sort()
    return names[:limit] if limit else names


def main(argv):
    args = argv[1:]
    heldout_path, limit = None, 0
    if '--heldout' in args:
        i = args.index('--heldout')
        heldout_path = args[i + 1]
        del args[i:i + 2]
    if '--max-files' in args:
        i = args.index('--max-files')
        limit = int(args[i + 1])
        del args[i:i + 2]
    if len(args) != 2:
        sys.stderr.write(__doc__)
        return 2
    out, root = args
    counts, heldout, trained = {}, [], set()
    for name in page_files(root, limit):
        rel = os.path.relpath(name, root)
        with open(name, encoding='utf-8', errors='replace') as f:
            text = f.read()
        for line in prose_lines(text):
            if is_heldout(rel):
                heldout.append(line)
            elif line not in trained:
                trained.add(line)
                count_line(line, counts)
    lines = len(trained)
    # A held-out line that also stands on a training page is not unseen.
    heldout = list(dict.fromkeys(l for l in heldout if l not in trained))
    kept, dropped = write_model(out, counts)
    if heldout_path:
        with open(heldout_path, 'w', encoding='utf-8') as f:
            f.write(''.join(l + '\n' for l in heldout))
    print('bigram.dic: %d lines trained, %d records kept, %d dropped'
          % (lines, kept, dropped))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
