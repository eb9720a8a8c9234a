#!/usr/bin/env bash
# The setup wizard as a user sees it, in German and in English: the project's
# pictures are in the setup and on its pages, each page says what it should,
# and the last page starts the program when its offer stays ticked (German
# run) and not when the user unticks it (English run). Leaves a PNG of every
# page in <scratch folder>/<language>/pages/.
# Usage: installer_pages_test.sh <setup.exe> <art folder> <tkr_wizard_driver.exe> <scratch folder>
# Runs inside the prefix of scripts/wine-env.sh (WINEPREFIX set, server up).
set -euo pipefail
setup=$1 art=$2 driver=$3 scratch=$4

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TKR20 Konfigurator'
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/TKR20 Konfigurator.lnk"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Whether the driver said <line> exactly.
said() { grep -qxF -- "$2" <<<"$1" || fail "$3: expected the line '$2'"; }
# The share of teal the driver saw in <what> on the page <name>, in percent.
teal() { sed -n "/^page $2$/,/^page /s/^$3: [0-9]*x[0-9]*, teal \([0-9]*\)%$/\1/p" <<<"$1" | head -n1; }
at_least() { [ "${2:-0}" -ge "$3" ] || fail "$1: ${2:-nothing}% teal, expected at least $3%"; }

forget_install() {
  wine reg delete "$key" /f >/dev/null 2>&1 || true
  rm -f "$shortcut"
}

rm -rf "$scratch"
mkdir -p "$scratch/unpacked"
forget_install

command -v 7z >/dev/null || { echo "FAIL: 7z not found: install p7zip-full (scripts/deps.sh does)"; exit 1; }

echo "== the pictures in the setup"
# Modern UI unpacks them under these names before the first page shows.
for pair in modern-wizard.bmp:setup_wizard.bmp modern-header.bmp:setup_header.bmp; do
  inside=${pair%%:*} drawn=${pair#*:}
  7z x -y -o"$scratch/unpacked" "$setup" "\$PLUGINSDIR/$inside" >/dev/null 2>&1 || true
  if [ ! -f "$scratch/unpacked/\$PLUGINSDIR/$inside" ]; then
    fail "the setup holds no $inside"
  elif ! cmp -s "$scratch/unpacked/\$PLUGINSDIR/$inside" "$art/$drawn"; then
    fail "the setup's $inside is not art/$drawn"
  else
    echo "ok   $inside is art/$drawn"
  fi
done

# <LC_ALL> <name> <run|norun> <welcome title> <finish title> <offer> <kit note>
walk() {
  local locale=$1 name=$2 mode=$3 welcome=$4 finish=$5 offer=$6 kit=$7
  local dir="$scratch/$name/TKR20-Konfigurator" pages="$scratch/$name/pages"
  mkdir -p "$pages"
  echo "== the wizard in $name ($mode)"
  local out status=0
  # No menu entries or file associations on the host for what the setup creates.
  out=$(LC_ALL=$locale WINEDLLOVERRIDES="$WINEDLLOVERRIDES,winemenubuilder.exe=" wine "$driver" \
    "$(winepath -w "$setup")" "$(winepath -w "$dir")" "$(winepath -w "$pages")" "$mode" 2>&1) || status=$?
  out=$(tr -d '\r' <<<"$out")
  echo "$out"
  [ "$status" -eq 0 ] || fail "$name: the wizard driver ended with $status"

  local page
  for page in welcome folder progress finish; do said "$out" "page $page" "$name"; done
  # The side pictures are mostly teal, the header's a little: the stock
  # pictures have none of it. (The progress page shares the folder page's
  # header, and may move on before it has painted: its picture is only shown.)
  at_least "$name welcome page's side picture" "$(teal "$out" welcome 'side picture')" 50
  at_least "$name finish page's side picture" "$(teal "$out" finish 'side picture')" 50
  at_least "$name folder page's header picture" "$(teal "$out" folder 'header picture')" 2
  said "$out" "text Static: $welcome" "$name welcome page"
  said "$out" "text Static: $finish" "$name finish page"
  grep -q "^text Static: .*$kit$" <<<"$out" || fail "$name finish page: no '$kit' at the end of its text"
  said "$out" "offer: $offer, ticked" "$name finish page"
  ! grep -q "^cut off: " <<<"$out" || fail "$name: a text does not fit its place on the page"
  ! grep -q "^overlaps: " <<<"$out" || fail "$name: the offer to start the program lies over another text"
  if [ "$mode" = run ]; then
    said "$out" "started: TKR20 Konfigurator" "$name, offer ticked"
  else
    said "$out" "started: nothing" "$name, offer unticked"
  fi
  [ -f "$dir/TKR20 Konfigurator.exe" ] || fail "$name: nothing installed into $dir"

  local picture
  for picture in "$pages"/*.bmp; do
    [ -f "$picture" ] || continue
    convert "$picture" "${picture%.bmp}.png" && rm "$picture"
  done
  forget_install
}

walk de_DE.UTF-8 german run "Willkommen zur Installation / von TKR20 Konfigurator" \
  "Die Installation von TKR20 Konfigurator wird abgeschlossen" "TKR20 Konfigurator ausführen" \
  "iowkit.dll liegt noch in keinem der beiden Ordner."
walk C.UTF-8 english norun "Welcome to TKR20 Konfigurator Setup" "Completing TKR20 Konfigurator Setup" \
  "&Run TKR20 Konfigurator" "iowkit.dll is in neither folder yet."

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installer pages: all checks passed"
