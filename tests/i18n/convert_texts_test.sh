#!/usr/bin/env bash
# The converter of the old hand-kept text files puts each text into its
# catalog by name and number, also texts it has never seen, keeps their
# comments (naming the neighbours they speak of by number), and writes
# catalogs the generator takes.
# Usage: convert_texts_test.sh <python3> <convert_texts.py> <make_texts.py> <scratch folder>
set -euo pipefail
python=$1 converter=$2 generator=$3 scratch=$4
rm -rf "$scratch" && mkdir -p "$scratch/old"
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$scratch/old/string_ids.h" <<'EOF'
// Numbers of the localized texts.
#pragma once

#include <array>

namespace tkr {

inline constexpr unsigned kStrAboutMenuItem = 101;  // system-menu item
inline constexpr unsigned kStrConnect = 102;        // button
inline constexpr unsigned kStrKeySide1A = 109;
inline constexpr unsigned kStrCauseNotFound = 141;
inline constexpr unsigned kStrReportTitle = 147;

// --- console tool ---
inline constexpr unsigned kStrCliNewOption = 640;  // %s: the option
inline constexpr unsigned kStrJournalNewWarning = 605;
inline constexpr unsigned kStrDoctorNewCheck = 770;  // like 771, for addresses 2..254
inline constexpr unsigned kStrDoctorOtherCheck = 771;
inline constexpr unsigned kStrPlanNewFault = 815;
inline constexpr unsigned kStrYes = 427;
inline constexpr unsigned kStrUnheardOf = 845;
inline constexpr unsigned kFirstNewString = kStrCliNewOption;

// The new pair, in order.
inline constexpr std::array<unsigned, 2> kStrNewPair = {kStrCliNewOption,
                                                        kStrUnheardOf};

struct StringBlock {
  unsigned first;
  unsigned last;
};
inline constexpr StringBlock kLibraryStringBlocks[] = {{kStrConnect, kStrConnect}};

}  // namespace tkr
EOF
cat >"$scratch/old/builtin_strings.rc" <<'EOF'
STRINGTABLE
BEGIN
  101, "&Info über"
#include "german_texts.inc"
END
EOF
cat >"$scratch/old/german_texts.inc" <<'EOF'
// German
  102, "Verbinden"
  109, "Tastwippe 1 - A"
  141, "nicht gefunden"
  147, "Bericht"
  640, "die Option %s"
  605, "Journal ""neu"""
  770, "Prüfung"
  771, "Prüfung zwei"
  815, "Planfehler"
  427, "ja"
  845, "unerhört"
EOF
sed -e 's/Verbinden/Connect/;s/Tastwippe/Rocker/;s/nicht gefunden/not found/;s/Bericht/Report/' \
  -e 's/die Option/the option/;s/Journal ""neu"""/journal ""new"""/;s/Prüfung/check/;s/Planfehler/plan fault/' \
  -e 's/"ja"/"yes"/;s/unerhört/unheard of/' "$scratch/old/german_texts.inc" >"$scratch/old/english_texts.inc"

out="$scratch/i18n"
if ! "$python" "$converter" "$scratch/old/string_ids.h" "$scratch/old/german_texts.inc" \
  "$scratch/old/english_texts.inc" "$out"; then
  fail "the converter refused the old files"
else
  in_catalog() {  # catalog, exact line
    if grep -qxF -- "$2" "$out/texts/$1.txt"; then echo "ok   $1.txt: $2"; else fail "$1.txt lacks: $2"; fi
  }
  in_catalog window "kStrAboutMenuItem = 101 builtin"
  in_catalog window "  de: &Info über"
  in_catalog window "# button"
  in_catalog window "kStrConnect = 102"
  in_catalog switch "kStrKeySide1A = 109"
  in_catalog files "kStrCauseNotFound = 141"
  in_catalog report "kStrReportTitle = 147"
  in_catalog console "# %s: the option"
  in_catalog console "kStrCliNewOption"
  in_catalog commissioning "kStrJournalNewWarning"
  in_catalog commissioning '  en: journal "new"'
  in_catalog doctor "kStrDoctorNewCheck"
  in_catalog doctor "# like kStrDoctorOtherCheck, for addresses 2..254"
  in_catalog plan "kStrPlanNewFault"
  in_catalog commissioning "kStrYes"
  in_catalog console "kStrUnheardOf"
  if grep -qF "kFirstNewString" "$out"/texts/*.txt "$out/text_lists.h"; then
    fail "a range marker was carried"
  fi
  if grep -qxF "// The new pair, in order." "$out/text_lists.h" && grep -qF "kStrUnheardOf};" "$out/text_lists.h"; then
    echo "ok   text_lists.h holds the list with its comment"
  else
    fail "text_lists.h lacks the list kStrNewPair"
  fi
  if "$python" "$generator" "$scratch/generated" "$out"/texts/*.txt; then
    echo "ok   the generator takes the catalogs"
  else
    fail "the generator refused the converted catalogs"
  fi
fi

# A text that one language lacks is named, and nothing is written.
sed -i '/^  845/d' "$scratch/old/english_texts.inc"
rm -rf "$out"
if said=$("$python" "$converter" "$scratch/old/string_ids.h" "$scratch/old/german_texts.inc" \
  "$scratch/old/english_texts.inc" "$out" 2>&1); then
  fail "a text without English was converted"
elif grep -qF "kStrUnheardOf (845) has no English text" <<<"$said" && [ ! -e "$out" ]; then
  echo "ok   refused: kStrUnheardOf (845) has no English text"
else
  fail "unexpected refusal: $said"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
