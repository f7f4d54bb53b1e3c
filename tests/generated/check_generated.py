#!/usr/bin/env python3
"""Checks that checked-in generated files are what their generator writes today.

    check_generated.py GENERATOR FOLDER

GENERATOR (a script under tools/) is run with --out pointing at a temporary folder; every
file there must be in FOLDER with the same content, and FOLDER must hold nothing else. Paths
are relative to the source tree. On a difference the first differing file is named, with the
first differing line of a text file, and the exit code is 1. PNG files count as equal when
their header and pixels are, so a different zlib build does not matter.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def files_under(folder):
    found = []
    for parent, dirs, names in os.walk(folder):
        dirs[:] = [d for d in dirs if d != "__pycache__"]
        for name in names:
            found.append(os.path.relpath(os.path.join(parent, name), folder))
    return sorted(found)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def png_image(data):
    """(header, pixel rows) of a PNG, or None when it is not one that can be read."""
    if not data.startswith(PNG_SIGNATURE):
        return None
    at, header, compressed = len(PNG_SIGNATURE), None, b""
    try:
        while at + 8 <= len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                header = body
            elif kind == b"IDAT":
                compressed += body
            at += 12 + length
        return header, zlib.decompress(compressed)
    except (struct.error, zlib.error):
        return None


def first_difference(expected, actual):
    """A line telling where two files part, for text; a size note for other files."""
    try:
        want, have = expected.decode("utf-8").splitlines(), actual.decode("utf-8").splitlines()
    except UnicodeDecodeError:
        return "binary content differs (%d bytes written, %d checked in)" % (len(expected),
                                                                            len(actual))
    for number, (w, h) in enumerate(zip(want, have), 1):
        if w != h:
            return "line %d:\n  generator writes: %s\n  checked in:       %s" % (
                number, w[:160], h[:160])
    if len(want) != len(have):
        return "the generator writes %d lines, the checked-in file has %d" % (len(want), len(have))
    return "line endings or the final newline differ"


def same(expected, actual):
    if expected == actual:
        return True
    image = png_image(expected)
    return image is not None and image == png_image(actual)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    generator, folder = sys.argv[1], sys.argv[2]
    checked_in = os.path.join(ROOT, folder)
    with tempfile.TemporaryDirectory(prefix="mewvale-generated-") as out:
        run = subprocess.run([sys.executable, "-B", os.path.join(ROOT, generator), "--out", out],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print(run.stdout, end="")
            print("FAIL: %s exited with %d" % (generator, run.returncode))
            return 1
        written, present = files_under(out), files_under(checked_in)
        problems = []
        for rel in sorted(set(written) | set(present)):
            path = os.path.join(folder, rel)
            if rel not in present:
                problems.append((path, "is written by %s but not checked in" % generator))
            elif rel not in written:
                problems.append((path, "is checked in but %s does not write it" % generator))
            else:
                expected, actual = read(os.path.join(out, rel)), read(os.path.join(checked_in, rel))
                if not same(expected, actual):
                    problems.append((path, "differs from what %s writes, %s" % (
                        generator, first_difference(expected, actual))))
    if not problems:
        print("%s: %d files are what %s writes" % (folder, len(written), generator))
        return 0
    path, why = problems[0]
    print("FAIL: %s %s" % (path, why))
    if len(problems) > 1:
        others = [p for p, _ in problems[1:]]
        print("%d more: %s%s" % (len(others), ", ".join(others[:10]),
                                 ", ..." if len(others) > 10 else ""))
    print("A generated file is changed through its generator: change %s (or what it reads), run\n"
          "  python3 %s\nand commit its output with it." % (generator, generator))
    return 1


if __name__ == "__main__":
    sys.exit(main())
