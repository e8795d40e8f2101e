#!/usr/bin/env python3
"""Rewrites, in place, every string literal of a C++ source that holds
non-ASCII text into escaped KS C 5601 bytes followed by a comment with the
readable text, so that sources can be written with readable Korean and
still compare the library's bytes. Literals already escaped are left alone.
"""
import re
import sys

LIT = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def escape(m):
    text = m.group(1)
    if all(ord(c) < 0x80 for c in text):
        return m.group(0)
    out = []
    prev_hex = False
    for c in text:
        if ord(c) < 0x80:
            if prev_hex and c in '0123456789abcdefABCDEF':
                out.append('" "')
            out.append(c)
            prev_hex = False
        else:
            out.extend('\\x%02X' % b for b in c.encode('cp949'))
            prev_hex = True
    return '"%s" /* %s */' % (''.join(out), text)


for path in sys.argv[1:]:
    src = open(path, encoding='utf-8').read()
    lines = []
    for line in src.split('\n'):
        if line.lstrip().startswith(('*', '/*', '//')):
            lines.append(line)      # comment lines keep their text
        else:
            lines.append(LIT.sub(escape, line))
    open(path, 'w', encoding='utf-8').write('\n'.join(lines))
