#!/usr/bin/env python3
"""Turns the old hand-kept text files into the text catalogs of i18n/texts/.

    python3 scripts/convert_texts.py OLD_STRING_IDS OLD_DE_INC OLD_EN_INC I18N_DIR [OLD_BUILTIN_RC]

OLD_STRING_IDS is the old i18n/string_ids.h (names, numbers, comments),
OLD_DE_INC and OLD_EN_INC the old german_texts.inc and english_texts.inc,
OLD_BUILTIN_RC the old builtin_strings.rc (default: the one beside
OLD_DE_INC), whose own lines are texts of the executable alone. I18N_DIR/texts
gets one catalog per domain (see CATALOGS), I18N_DIR/text_lists.h the old
header's declarations that are not texts (lists of names). Re-runnable: the
same inputs always give the same files, which replace those there.

Each text goes to the first catalog whose rule takes it: the rules look at
the name's prefix and at the old number, so texts added later on other
branches land where their names say; a text no rule takes goes to the
console tool's catalog, which only tkr20 carries.
"""
import os
import re
import sys

# name, header lines, whether the window carries it (its numbers stay fixed:
# the language libraries answer them by number).
CATALOGS = [
    ("window", ["The window's own texts: captions, labels, messages and status texts.",
                "Their numbers are the window's interface with its language libraries."],
     ["@said-by window"], True),
    ("switch", ["The names of the switch's parts, which the window and the reports both show."],
     ["@said-by core", "@shown-by window"], True),
    ("files", ["Why a file could not be opened or saved, one sentence each: the window",
               "and the console tool both say them."],
     ["@said-by core", "@shown-by window"], True),
    ("report", ["The configuration report's own words."],
     ["@said-by core", "@shown-by window"], True),
    ("plan", ["The plan reader's words: what is wrong with a building's plan."],
     ["@said-by core"], False),
    ("commissioning", ["Commissioning a building: the station, the journal, results, steps and",
                       "advice, the building report."],
     ["@said-by core"], False),
    ("doctor", ["tkr20 doctor: the status words, then one pattern per check line."],
     ["@said-by tool"], False),
    ("console", ["The console tool's own texts: help, usage, messages and warnings."],
     ["@said-by tool"], False),
]
DEFAULT_CATALOG = "console"
NEIGHBOURHOOD = 60  # how far from a text its comment's numbers may be to name its neighbours

SWITCH_NUMBERS = set(range(109, 120)) | {128, 129, 130}
COMMISSIONING_PREFIXES = ("kStrStation", "kStrJournal", "kStrResult", "kStrAdvice", "kStrState", "kStrAudit",
                          "kStrStep", "kStrBuilding", "kStrColumn", "kStrSettingsWord")
COMMISSIONING_NAMES = ("kStrYes", "kStrNo")


def catalog_of(name, number):
    """The catalog a text belongs to, by its name first, then its old number."""
    if name.startswith("kStrCli") or name.startswith("kStrRecording") or name.startswith("kStrReplay"):
        return "console"
    if name.startswith("kStrDoctor"):
        return "doctor"
    if name.startswith("kStrPlan"):
        return "plan"
    if name.startswith(COMMISSIONING_PREFIXES) or name in COMMISSIONING_NAMES:
        return "commissioning"
    if name.startswith("kStrCause"):
        return "files"
    if name.startswith("kStrReport"):
        return "report"
    if number in SWITCH_NUMBERS:
        return "switch"
    if 101 <= number <= 199:
        return "window"
    if 400 <= number <= 499:
        return "commissioning"
    return DEFAULT_CATALOG


TEXT_LINE = re.compile(r'^\s*(\d+)\s*,\s*"(.*)"\s*$')
ID_LINE = re.compile(r'^inline constexpr unsigned (\w+) = (\d+);\s*(?://\s?(.*))?$')
ALIAS_LINE = re.compile(r'^inline constexpr unsigned (\w+) = \w+;')
OTHER_DECLARATION = re.compile(r'^inline constexpr ')
# Comments that spoke of a neighbour in the old header, which is elsewhere now.
REWORDED = {"The causes above,": "The kStrCause* texts,"}


def reworded(comment):
    for old, new in REWORDED.items():
        comment = comment.replace(old, new)
    return comment


def read_texts(path):
    texts = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = TEXT_LINE.match(line)
            if m:
                texts[int(m.group(1))] = m.group(2).replace('""', '"')
    return texts


def read_ids(path):
    """Texts as (name, number, comments) in the header's order, and the other
    declarations (with the comments before them) as lines of C++."""
    entries, declarations, dropped = [], [], []
    comments = []
    in_body = False
    pending = None  # lines of a declaration that spans lines
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            stripped = line.strip()
            if not in_body:
                in_body = stripped.startswith("namespace tkr")
                continue
            if pending is not None:
                pending.append(line)
                if stripped.endswith(";"):
                    declarations.append("\n".join(pending))
                    pending = None
                continue
            if stripped.startswith("struct StringBlock") or stripped.startswith("// Every number a language library"):
                break
            if stripped.startswith("//"):
                text = stripped[2:].strip()
                if not text.startswith("---"):
                    comments.append(text)
                continue
            if not stripped:
                comments = []
                continue
            m = ID_LINE.match(stripped)
            if m:
                if m.group(1).startswith("kStr"):
                    own = [m.group(3).strip()] if m.group(3) else []
                    entries.append((m.group(1), int(m.group(2)), comments + own))
                else:
                    dropped.append(m.group(1))
                comments = []
                continue
            m = ALIAS_LINE.match(stripped)
            if m and not m.group(1).startswith("kStr"):
                dropped.append(m.group(1))
                comments = []
                continue
            if OTHER_DECLARATION.match(stripped):
                block = ["// " + reworded(c) for c in comments] + [line]
                comments = []
                if stripped.endswith(";"):
                    declarations.append("\n".join(block))
                else:
                    pending = block
                continue
            raise SystemExit(f"{path}: cannot read this line: {line}")
    return entries, declarations, dropped


def named_numbers(comment, number, names):
    """A comment of a text whose number is generated speaks of its neighbours
    by name, not by their old numbers: "405 detect" becomes "kStrAdviceDetect
    detect". Only numbers of texts of the same catalog near this one count, so
    a range such as "2..254" stays."""
    def name_of(m):
        old = int(m.group(0))
        return names.get(old, m.group(0)) if abs(old - number) <= NEIGHBOURHOOD else m.group(0)
    return re.sub(r"\b[1-9][0-9]{2}\b", name_of, comment)


def write_catalog(path, header, directives, rows):
    lines = ["# " + h for h in header] + directives + [""]
    names = {number: name for name, number, _, _, _, _, _ in rows}
    for name, number, comments, fixed, builtin, de, en in rows:
        if not fixed:
            comments = [named_numbers(c, number, names) for c in comments]
        lines += ["# " + c for c in comments]
        head = name + (f" = {number}" if fixed else "") + (" builtin" if builtin else "")
        lines.append(head)
        lines.append("  de: " + de)
        if en is not None:
            lines.append("  en: " + en)
        lines.append("")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines).rstrip("\n") + "\n")


def write_lists(path, declarations):
    text = ("// Lists of text numbers, by the names of i18n/string_ids.h. Kept by hand;\n"
            "// string_ids.h includes it, so its callers see them.\n"
            "#pragma once\n\n#include <array>\n\n#include \"i18n/string_ids.h\"\n\nnamespace tkr {\n\n"
            + "\n\n".join(declarations) + "\n\n}  // namespace tkr\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) not in (5, 6):
        raise SystemExit(__doc__)
    ids_path, de_path, en_path, outdir = argv[1:5]
    builtin_path = argv[5] if len(argv) == 6 else os.path.join(os.path.dirname(de_path), "builtin_strings.rc")
    entries, declarations, dropped = read_ids(ids_path)
    german, english = read_texts(de_path), read_texts(en_path)
    builtin = read_texts(builtin_path) if os.path.exists(builtin_path) else {}
    carried = {name: window for name, _, _, window in CATALOGS}

    rows = {name: [] for name, _, _, _ in CATALOGS}
    faults = []
    for name, number, comments in entries:
        only_builtin = number in builtin and number not in german
        de = builtin.get(number) if only_builtin else german.get(number)
        en = english.get(number)
        if de is None:
            faults.append(f"{name} ({number}) has no German text")
            continue
        if en is None and not only_builtin:
            faults.append(f"{name} ({number}) has no English text")
            continue
        catalog = catalog_of(name, number)
        rows[catalog].append((name, number, comments, carried[catalog], only_builtin, de, en))
    if faults:
        raise SystemExit("\n".join(faults))

    os.makedirs(os.path.join(outdir, "texts"), exist_ok=True)
    for name, header, directives, _ in CATALOGS:
        write_catalog(os.path.join(outdir, "texts", name + ".txt"), header, directives, rows[name])
    write_lists(os.path.join(outdir, "text_lists.h"), declarations)
    for name, _, _, _ in CATALOGS:
        print(f"{name}.txt: {len(rows[name])} texts")
    if dropped:
        print("not carried (first and last numbers of ranges, which are generated now): " + ", ".join(dropped))


if __name__ == "__main__":
    main(sys.argv)
