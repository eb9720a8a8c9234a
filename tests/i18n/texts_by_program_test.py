#!/usr/bin/env python3
"""Each program carries the texts it says and no other's.

    texts_by_program_test.py CATALOG_DIR tkr20=FILE [window=FILE] [library=FILE...]

The console tool holds none of the window's own texts (texts/window.txt); the
window and its language libraries hold none of the texts that only the
console tool and the core's commissioning say. A text is looked for whole,
as the tables of TextOf hold it (UTF-8 up to a NUL) and as a string resource
holds it (UTF-16 after its length), so a text inside a longer one does not
count. Very short texts are left out: a few letters can be found in any
binary by chance.
"""
import re
import struct
import sys

SHORTEST = 16
WINDOW_ONLY = ["window.txt"]
NOT_IN_THE_WINDOW = ["console.txt", "doctor.txt", "plan.txt", "commissioning.txt"]


def texts_of(catalog_dir, names):
    texts = []
    for name in names:
        with open(f"{catalog_dir}/{name}", encoding="utf-8") as f:
            for line in f:
                m = re.match(r"^  (?:de|en): (.*)$", line.rstrip("\n"))
                if m and len(m.group(1).encode()) >= SHORTEST:
                    texts.append((name, m.group(1).replace("\\n", "\n")))
    return texts


def forms(text):
    wide = text.encode("utf-16-le")
    return [text.encode("utf-8") + b"\0", struct.pack("<H", len(wide) // 2) + wide]


def carried(binary, texts):
    return [(name, t) for name, t in texts if any(form in binary for form in forms(t))]


def main(argv):
    catalog_dir = argv[1]
    files = [arg.split("=", 1) for arg in argv[2:]]
    rules = {"tkr20": WINDOW_ONLY, "window": NOT_IN_THE_WINDOW, "library": NOT_IN_THE_WINDOW}
    failures = 0
    for kind, path in files:
        texts = texts_of(catalog_dir, rules[kind])
        if not texts:
            print(f"FAIL: no texts to look for in {rules[kind]}")
            failures += 1
        with open(path, "rb") as f:
            binary = f.read()
        found = carried(binary, texts)
        for name, text in found[:10]:
            print(f"FAIL: {path} carries a text of {name}: {text[:60]!r}")
        failures += len(found)
        print(f"{'ok  ' if not found else 'FAIL'} {path}: {len(found)} of {len(texts)} texts of {', '.join(rules[kind])}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
