#!/usr/bin/env python3
"""Makes the numbers and tables of the localized texts from the catalogs.

    python3 i18n/make_texts.py OUTDIR CATALOG...

A catalog (i18n/texts/*.txt) holds the texts of one domain:

    # comments, carried into string_ids.h before the next text
    @said-by window | core | tool    who says these texts (one line)
    @shown-by window                 a core catalog whose texts the window shows too

    kStrName [= NUMBER] [builtin]
      de: German text
      en: English text

"\\n" in a text is a line break; quotes are written as they are. A text
without "= NUMBER" gets the next free number from 1000 on, in the order of
the catalogs and their lines; the window's texts keep theirs, since the
language libraries answer by number. "builtin" marks a text of the window's
executable alone (German only, never in a library).

OUTDIR/i18n gets string_ids.h, the string-table lines of the window's
executable (its own texts only: the core texts it shows are in its UTF-8
table already) and of its two language libraries, and the UTF-8 tables
(text_rows_<program>.cpp) of the window, the console tool and the tests,
and text_rows.h: every text as constants, which the compiler alone reads to
count a caller's arguments against the text's places.
A fault in a catalog stops with "file:line: what is wrong"; nothing is
written then.
"""
import os
import re
import sys

FIRST_FREE_NUMBER = 1000
NAME = re.compile(r"^(kStr[A-Za-z0-9]+)(?:\s*=\s*(\d+))?(\s+builtin)?$")
SAYERS = ("window", "core", "tool")


class Text:
    def __init__(self, name, number, builtin, where, comments, catalog):
        self.name, self.number, self.builtin, self.where = name, number, builtin, where
        self.comments, self.catalog = comments, catalog
        self.de = self.en = None


class Catalog:
    def __init__(self, path):
        self.path = path
        self.said_by = None
        self.shown_by_window = False
        self.texts = []


def places(text):
    return text.replace("%%", "").count("%s")


def read_catalog(path, faults):
    catalog = Catalog(path)
    comments = []
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            where = f"{path}:{number}"
            if not line.strip():
                current = None
                continue
            if line.startswith("#"):
                comments.append(line[1:].strip())
                continue
            if line.startswith("@said-by "):
                catalog.said_by = line.split(None, 1)[1].strip()
                if catalog.said_by not in SAYERS:
                    faults.append(f"{where}: @said-by names none of {', '.join(SAYERS)}")
                comments = []
                continue
            if line.strip() == "@shown-by window":
                catalog.shown_by_window = True
                comments = []
                continue
            language = re.match(r"^  (de|en): (.*)$", line)
            if language:
                if current is None:
                    faults.append(f"{where}: a text without a name before it")
                elif getattr(current, language.group(1)) is not None:
                    faults.append(f"{where}: {current.name} has two {language.group(1)} texts")
                else:
                    setattr(current, language.group(1), language.group(2))
                continue
            m = NAME.match(line)
            if not m:
                faults.append(f"{where}: neither a name, a text nor a comment: {line}")
                continue
            current = Text(m.group(1), int(m.group(2)) if m.group(2) else None, bool(m.group(3)), where,
                           comments, catalog)
            comments = []
            catalog.texts.append(current)
    if catalog.said_by is None:
        faults.append(f"{path}: no @said-by line")
    elif catalog.shown_by_window and catalog.said_by != "core":
        faults.append(f"{path}: @shown-by window belongs to a core catalog")
    return catalog


def check_texts(texts, faults):
    names, numbers = {}, {}
    for t in texts:
        if t.name in names:
            faults.append(f"{t.where}: {t.name} is already at {names[t.name]}")
        names[t.name] = t.where
        if t.number is not None:
            if t.number in numbers:
                faults.append(f"{t.where}: number {t.number} is already {numbers[t.number]}")
            numbers[t.number] = t.name
            if t.number >= FIRST_FREE_NUMBER:
                faults.append(f"{t.where}: fixed numbers stay below {FIRST_FREE_NUMBER}")
        if t.builtin and (t.catalog.said_by != "window" or t.number is None):
            faults.append(f"{t.where}: only a numbered text of the window can be builtin")
        if not t.de:
            faults.append(f"{t.where}: {t.name} has no German text")
        if not t.builtin and not t.en:
            faults.append(f"{t.where}: {t.name} has no English text")
        if t.de and t.en and places(t.de) != places(t.en):
            faults.append(f"{t.where}: {t.name} has {places(t.de)} %s in German but {places(t.en)} in English")
        if t.catalog.said_by == "window" or t.catalog.shown_by_window:
            if t.number is None:
                faults.append(f"{t.where}: {t.name} is in the window's libraries and needs its number")


def assign_numbers(texts):
    taken = {t.number for t in texts if t.number is not None}
    free = FIRST_FREE_NUMBER
    for t in texts:
        if t.number is None:
            while free in taken:
                free += 1
            t.number = free
            taken.add(free)


def blocks(numbers):
    """Runs of consecutive numbers, as (first, last)."""
    runs = []
    for n in sorted(numbers):
        if runs and runs[-1][1] + 1 == n:
            runs[-1][1] = n
        else:
            runs.append([n, n])
    return runs


def in_resources(t):
    return t.catalog.said_by == "window" or t.catalog.shown_by_window


def string_ids(texts):
    out = ["// Numbers of the localized texts. Generated from the catalogs i18n/texts/*.txt",
           "// by i18n/make_texts.py: edit a catalog, never this file.",
           "#pragma once", "", "namespace tkr {", ""]
    for t in texts:
        out += ["// " + c if c else "//" for c in t.comments]
        out.append(f"inline constexpr unsigned {t.name} = {t.number};")
    library = [t.number for t in texts if in_resources(t) and not t.builtin]
    both = [t.number for t in texts if not t.builtin]
    out += ["", "struct StringBlock {", "  unsigned first;", "  unsigned last;", "};",
            "// Every number a language library must answer, first to last.",
            "inline constexpr StringBlock kLibraryStringBlocks[] = {"]
    out += [f"    {{{a}, {b}}}," for a, b in blocks(library)]
    out += ["};", "// Every number the text tables hold in both languages, first to last.",
            "inline constexpr StringBlock kTextStringBlocks[] = {"]
    out += [f"    {{{a}, {b}}}," for a, b in blocks(both)]
    out += ["};", "", "}  // namespace tkr", "", "// The lists of numbers, by name.",
            '#include "i18n/text_lists.h"', ""]
    return "\n".join(out)


def rc_lines(texts, language):
    out = ["// Generated by i18n/make_texts.py; do not edit."]
    for t in texts:
        text = getattr(t, language)
        out.append(f'  {t.number}, "{text.replace(chr(34), chr(34) * 2)}"')
    return "\n".join(out) + "\n"


def literal(text):
    return '"' + text.replace(chr(34), chr(92) + chr(34)) + '"'


def row_lines(texts, language):
    """C++ rows {number, "text"} of the texts `language` has."""
    chosen = [t for t in texts if getattr(t, language)]
    return "\n".join(f'    {{{t.number}, {literal(getattr(t, language))}}},' for t in chosen)


def text_places(texts, language, name):
    """The C++ lines of one language's ProgramTexts: the texts, each ended by
    a NUL, and {number, length, offset} of each."""
    chosen = [t for t in texts if getattr(t, language)]
    strings, places, offset = [], [], 0
    for t in chosen:
        text = getattr(t, language)
        length = len(text.replace("\\n", "\n").encode("utf-8"))
        if t.number > 0xFFFF or length > 0xFFFF:
            raise SystemExit(f"{t.where}: {t.name} does not fit a table's row")
        strings.append(f'    {literal(text)} "\\0"')
        places.append(f"    {{{t.number}, {length}, {offset}}},")
        offset += length + 1
    return [f"constexpr char k{name}Texts[] =", "\n".join(strings or ['    ""']) + ";", "",
            f"constexpr TextPlace k{name}Places[] = {{", "\n".join(places) or "    {0, 0, 0},", "};", ""]


def cpp_table(texts, program):
    return "\n".join([
        f"// The texts {program} says through TextOf. Generated by i18n/make_texts.py; do not edit.",
        '#include "i18n/text_table_data.h"', "", "namespace tkr {", "namespace {", ""]
        + text_places(texts, "de", "German") + text_places(texts, "en", "English") + [
        "}  // namespace", "",
        "const ProgramTexts kGermanProgramTexts{kGermanTexts, kGermanPlaces};",
        "const ProgramTexts kEnglishProgramTexts{kEnglishTexts, kEnglishPlaces};", "",
        "}  // namespace tkr", ""])


def constant_rows(texts):
    """Every text as constants, for counting a caller's arguments while
    compiling (i18n/text_id.h); read there only, so no program carries them."""
    return "\n".join([
        "// Every text in both languages, constant, so a caller's arguments can be counted",
        "// against its places while compiling (i18n/text_id.h). Only the compiler reads",
        "// these; a program's TextOf answers from its own table (text_table_data.h).",
        "// Generated by i18n/make_texts.py; do not edit.",
        "#pragma once", "", '#include "i18n/text_table_data.h"', "", "namespace tkr {", "",
        "inline constexpr TextRow kGermanTextRows[] = {", row_lines(texts, "de"), "};", "",
        "inline constexpr TextRow kEnglishTextRows[] = {", row_lines(texts, "en"), "};", "",
        "}  // namespace tkr", ""])


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    outdir = os.path.join(argv[1], "i18n")
    faults = []
    catalogs = [read_catalog(path, faults) for path in argv[2:]]
    texts = [t for c in catalogs for t in c.texts]
    check_texts(texts, faults)
    if faults:
        sys.stderr.write("\n".join(faults) + "\n")
        return 1
    assign_numbers(texts)

    resources = sorted((t for t in texts if in_resources(t)), key=lambda t: t.number)
    window_table = [t for t in texts if t.catalog.shown_by_window]
    tool_table = [t for t in texts if t.catalog.said_by in ("core", "tool")]
    files = {
        "string_ids.h": string_ids(texts),
        "builtin_texts_de.inc": rc_lines([t for t in resources if t.builtin], "de"),
        "library_texts_de.inc": rc_lines([t for t in resources if not t.builtin], "de"),
        "window_texts_de.inc": rc_lines([t for t in resources if not t.builtin and not t.catalog.shown_by_window],
                                        "de"),
        "library_texts_en.inc": rc_lines([t for t in resources if not t.builtin], "en"),
        "text_rows_window.cpp": cpp_table(window_table, "the window"),
        "text_rows_tool.cpp": cpp_table(tool_table, "the console tool"),
        "text_rows_all.cpp": cpp_table(texts, "any test"),
        "text_rows.h": constant_rows(texts),
    }
    os.makedirs(outdir, exist_ok=True)
    for name, text in files.items():
        write_if_changed(os.path.join(outdir, name), text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
