#!/usr/bin/env python3
"""Builds the benchmark text: the Korean help pages of an installed office
suite, stripped of markup, one paragraph a line, in CP949, each line kept
under the library's 2048-byte text limit. Usage: make_text.py OUT [MAX_BYTES]
"""
import html
import os
import re
import sys

HELP_DIR = "/usr/share/libreoffice/help/ko/text"
LINE_MAX = 1000          # bytes of one request, well under 2048
HANGUL = re.compile("[\uac00-\ud7a3]")
DROP = re.compile(r"<(script|style|head)\b.*?</\1>", re.S | re.I)
BREAK = re.compile(r"<(?:/p|br|/h\d|/li|/td|/div|/tr)\b[^>]*>", re.I)
TAG = re.compile(r"<[^>]+>")


def paragraphs(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        page = f.read()
    page = DROP.sub(" ", page)
    page = BREAK.sub("\n", page)
    page = html.unescape(TAG.sub(" ", page))
    for line in page.split("\n"):
        line = " ".join(line.split())
        if HANGUL.search(line):
            yield line


def cp949_lines(text):
    """The paragraph in CP949, cut at blanks into lines under LINE_MAX."""
    out, cur = [], b""
    for word in text.split(" "):
        b = word.encode("cp949", errors="ignore")
        if not b or len(b) >= LINE_MAX:
            continue
        if cur and len(cur) + 1 + len(b) >= LINE_MAX:
            out.append(cur)
            cur = b""
        cur = cur + b" " + b if cur else b
    if cur:
        out.append(cur)
    return out


def main():
    out_path = sys.argv[1]
    max_bytes = int(sys.argv[2]) if len(sys.argv) > 2 else 4_000_000
    if not os.path.isdir(HELP_DIR):
        sys.exit("make_text.py: %s is missing; install libreoffice-help-ko" % HELP_DIR)
    files = []
    for root, _, names in os.walk(HELP_DIR):
        files += [os.path.join(root, n) for n in names if n.endswith(".html")]
    total = 0
    with open(out_path + ".tmp", "wb") as out:
        for path in sorted(files):
            for para in paragraphs(path):
                for line in cp949_lines(para):
                    out.write(line + b"\n")
                    total += len(line) + 1
            if total >= max_bytes:
                break
    os.replace(out_path + ".tmp", out_path)


if __name__ == "__main__":
    main()
