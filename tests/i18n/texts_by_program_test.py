#!/usr/bin/env python3
"""Each program carries the texts it says and no other's.

    texts_by_program_test.py CATALOG_DIR tkr20=FILE [window=FILE] [library=FILE...] [window-code=DIR...]

The console tool holds none of the window's own texts (the catalogs said by
the window: window.txt and those of its other windows); the window and its
language libraries hold none of the texts of the catalogs they neither say
nor show (@shown-by window), which only the console tool says. A text is
looked for whole, as the tables of TextOf hold it (UTF-8 up to a NUL) and as
a string resource holds it (UTF-16 after its length), so a text inside a
longer one does not count. Very short texts are left out: a few letters can
be found in any binary by chance.

The other way round, every text the window's own code names (window-code
folders, a list of i18n/text_lists.h by its members) must be in a catalog
the window carries: a text it lacks would show as an empty line.
"""
import glob
import os
import re
import struct
import sys

SHORTEST = 16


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


def catalogs_of_names(catalog_dir):
    owner = {}
    for path in glob.glob(f"{catalog_dir}/*.txt"):
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = re.match(r"^(kStr[A-Za-z0-9]+)\b", line)
                if m:
                    owner[m.group(1)] = os.path.basename(path)
    return owner


def catalogs_marked(catalog_dir, *marks):
    """The catalogs with any of these lines, by file name."""
    found = set()
    for path in glob.glob(f"{catalog_dir}/*.txt"):
        with open(path, encoding="utf-8") as f:
            if any(line.strip() in marks for line in f):
                found.add(os.path.basename(path))
    return found


def window_only(catalog_dir):
    """The window's own catalogs (window.txt and those of its other windows)."""
    return sorted(catalogs_marked(catalog_dir, "@said-by window"))


def window_catalogs(catalog_dir):
    return catalogs_marked(catalog_dir, "@said-by window", "@shown-by window")


def not_in_the_window_of(catalog_dir):
    """The catalogs the window neither says nor shows: the console tool's and the core's it never shows."""
    all_catalogs = {os.path.basename(path) for path in glob.glob(f"{catalog_dir}/*.txt")}
    return sorted(all_catalogs - window_catalogs(catalog_dir))


def names_in(folders, lists):
    names = set()
    for folder in folders:
        for path in glob.glob(f"{folder}/**/*.*", recursive=True):
            if path.endswith((".cpp", ".h")):
                with open(path, encoding="utf-8") as f:
                    names |= set(re.findall(r"\bkStr[A-Za-z0-9]+", f.read()))
    for name in [n for n in names if n in lists]:
        names |= lists[name]
    return names


def lists_of(catalog_dir):
    """The lists of i18n/text_lists.h (beside the catalogs' folder), by name."""
    with open(f"{catalog_dir}/../text_lists.h", encoding="utf-8") as f:
        code = f.read()
    return {m.group(1): set(re.findall(r"\bkStr[A-Za-z0-9]+", m.group(2)))
            for m in re.finditer(r"(kStr[A-Za-z0-9]+) = \{([^}]*)\}", code)}


def missing_from_window(catalog_dir, folders):
    owner = catalogs_of_names(catalog_dir)
    carried = window_catalogs(catalog_dir)
    names = names_in(folders, lists_of(catalog_dir))
    missing = sorted(n for n in names if n in owner and owner[n] not in carried)
    for name in missing:
        print(f"FAIL: the window's code says {name}, which only {owner[name]} holds")
    print(f"{'ok  ' if not missing else 'FAIL'} window's code: {len(missing)} of {len(names)} names outside its catalogs")
    return len(missing) if names else 1


def main(argv):
    catalog_dir = argv[1]
    files = [arg.split("=", 1) for arg in argv[2:]]
    code = [path for kind, path in files if kind == "window-code"]
    files = [(kind, path) for kind, path in files if kind != "window-code"]
    not_in_the_window = not_in_the_window_of(catalog_dir)
    rules = {"tkr20": window_only(catalog_dir), "window": not_in_the_window, "library": not_in_the_window}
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
    if code:
        failures += missing_from_window(catalog_dir, code)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
