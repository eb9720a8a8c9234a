#!/usr/bin/env bash
# The text generator refuses a faulty catalog with the place and the fault,
# and from a good one makes numbers and tables that keep each program's texts
# apart.
# Usage: make_texts_test.sh <python3> <make_texts.py> <scratch folder>
set -euo pipefail
python=$1 generator=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A catalog of the console tool with one text, for the faults of one text.
tool_text() { printf '@said-by tool\n\n%s\n' "$1"; }

# One bad catalog per case: its text, then what the generator must say.
cases=(
  "$(tool_text $'kStrOnlyGerman\n  de: nur deutsch')" "cat.txt:3: kStrOnlyGerman has no English text"
  "$(tool_text $'kStrOnlyEnglish\n  en: English only')" "cat.txt:3: kStrOnlyEnglish has no German text"
  "$(tool_text $'kStrPlaces\n  de: %s und %s\n  en: %s and')" "kStrPlaces has 2 %s in German but 1 in English"
  "$(tool_text $'kStrPercent\n  de: 50 %% von %s\n  en: 50 %%s')" "kStrPercent has 1 %s in German but 0 in English"
  "$(tool_text $'kStrTwice\n  de: a\n  en: a\n\nkStrTwice\n  de: b\n  en: b')" "cat.txt:7: kStrTwice is already at"
  "$(tool_text $'kStrTwoGerman\n  de: a\n  de: b\n  en: c')" "cat.txt:5: kStrTwoGerman has two de texts"
  $'@said-by window\n\nkStrA = 102\n  de: a\n  en: a\n\nkStrB = 102\n  de: b\n  en: b' "number 102 is already kStrA"
  $'@said-by window\n\nkStrUnnumbered\n  de: a\n  en: a' "kStrUnnumbered is in the window's libraries and needs its number"
  $'@said-by core\n@shown-by window\n\nkStrShown\n  de: a\n  en: a' "kStrShown is in the window's libraries and needs its number"
  $'@said-by tool\n@shown-by window\n\nkStrA\n  de: a\n  en: a' "@shown-by window belongs to a core catalog"
  "$(tool_text $'kStrBuiltin builtin\n  de: a')" "only a numbered text of the window can be builtin"
  $'kStrA\n  de: a\n  en: a' "cat.txt: no @said-by line"
  $'@said-by everyone' "cat.txt:1: @said-by names none of window, core, tool"
  "$(tool_text $'kStrA\n  de: a\n  en: a\nde: not indented')" "cat.txt:6: neither a name, a text nor a comment"
  "$(tool_text $'  de: orphan')" "cat.txt:3: a text without a name before it"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  dir="$scratch/case$i"
  mkdir -p "$dir"
  printf '%s\n' "${cases[i]}" >"$dir/cat.txt"
  status=0
  said=$(cd "$dir" && "$python" "$generator" out cat.txt 2>&1) || status=$?
  if [ "$status" -eq 0 ]; then
    fail "accepted: ${cases[i + 1]}"
  elif ! grep -qF -- "${cases[i + 1]}" <<<"$said"; then
    fail "expected '${cases[i + 1]}', got: $said"
  elif [ -e "$dir/out" ]; then
    fail "wrote files although refusing: ${cases[i + 1]}"
  else
    echo "ok   refused: ${cases[i + 1]}"
  fi
done

# A good set: the window's own text, a core text it shows, a core text it
# does not show, a text of the tool.
good="$scratch/good"
mkdir -p "$good"
printf '%s\n' '@said-by window' '' '# a button' 'kStrButton = 102' '  de: Knopf "eins"' '  en: Button "one"' '' \
  'kStrMenu = 101 builtin' '  de: Menü' >"$good/window.txt"
printf '%s\n' '@said-by core' '@shown-by window' '' 'kStrShown = 150' '  de: gezeigt' '  en: shown' >"$good/shown.txt"
printf '%s\n' '@said-by core' '' 'kStrCoreOnly' '  de: Kern' '  en: core' >"$good/core.txt"
printf '%s\n' '@said-by tool' '' 'kStrToolFirst' '  de: Zeile\neins' '  en: line\none' '' \
  'kStrToolSecond' '  de: zwei' '  en: two' >"$good/tool.txt"
if ! (cd "$good" && "$python" "$generator" out window.txt shown.txt core.txt tool.txt); then
  fail "a good set of catalogs was refused"
else
  out="$good/out/i18n"
  expect_line() {  # file, line it must hold
    if grep -qxF -- "$2" "$out/$1"; then echo "ok   $1: $2"; else fail "$1 lacks: $2"; fi
  }
  expect_no() {  # file, text it must not hold
    if grep -qF -- "$2" "$out/$1"; then fail "$1 holds: $2"; else echo "ok   $1 has no $2"; fi
  }
  expect_line string_ids.h "// a button"
  expect_line string_ids.h "inline constexpr unsigned kStrButton = 102;"
  expect_line string_ids.h "inline constexpr unsigned kStrCoreOnly = 1000;"
  expect_line string_ids.h "inline constexpr unsigned kStrToolFirst = 1001;"
  expect_line string_ids.h "inline constexpr unsigned kStrToolSecond = 1002;"
  expect_line string_ids.h "    {102, 102},"
  expect_line string_ids.h "    {150, 150},"
  expect_line string_ids.h "    {1000, 1002},"
  expect_line builtin_texts_de.inc '  101, "Menü"'
  expect_line library_texts_de.inc '  102, "Knopf ""eins"""'
  expect_line library_texts_en.inc '  150, "shown"'
  expect_no library_texts_de.inc "Menü"
  expect_no library_texts_de.inc "Kern"
  expect_line window_texts_de.inc '  102, "Knopf ""eins"""'
  expect_no window_texts_de.inc "gezeigt"
  expect_no window_texts_de.inc "Menü"
  # A table's texts one after another, each ended by a NUL, and where each
  # starts: the line break is one byte.
  expect_line text_rows_tool.cpp '    "Zeile\neins" "\0"'
  expect_line text_rows_tool.cpp '    {1001, 10, 13},'
  expect_line text_rows_tool.cpp '    "Kern" "\0"'
  expect_line text_rows_tool.cpp '    {1000, 4, 8},'
  expect_no text_rows_tool.cpp "Knopf"
  expect_line text_rows_window.cpp '    "gezeigt" "\0";'
  expect_line text_rows_window.cpp '    {150, 7, 0},'
  expect_no text_rows_window.cpp "Kern"
  expect_no text_rows_window.cpp "Knopf"
  expect_line text_rows_all.cpp '    "Knopf \"eins\"" "\0"'
  expect_line text_rows_all.cpp '    {102, 12, 0},'
  # The constants the compiler counts a caller's arguments against: every
  # text of every program, the window's German-only one too.
  expect_line text_rows.h '    {102, "Knopf \"eins\""},'
  expect_line text_rows.h '    {101, "Menü"},'
  expect_line text_rows.h '    {150, "shown"},'
  expect_line text_rows.h '    {1002, "two"},'
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
