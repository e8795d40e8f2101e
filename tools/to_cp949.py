#!/usr/bin/env python3
"""Copies a UTF-8 text dictionary into the dictionary directory in CP949,
the code the library reads. Usage: to_cp949.py IN OUT"""
import sys


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__ + "\n")
        return 2
    with open(argv[1], encoding="utf-8") as f:
        text = f.read()
    try:
        data = text.encode("cp949")
    except UnicodeEncodeError as e:
        sys.stderr.write("%s: not representable in CP949: %s\n" % (argv[1], e))
        return 1
    with open(argv[2], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
