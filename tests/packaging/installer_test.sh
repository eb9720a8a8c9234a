#!/usr/bin/env bash
# The setup program under Wine, as a user runs it without a dialog: silent
# install into a scratch folder, the files, the uninstall entry and the
# Start-menu shortcut, the installed program started with the simulated kit
# beside it, then silent uninstall and what it leaves.
# Usage: installer_test.sh <setup.exe> <version> <bin folder> <scratch folder> [more installed files...]
# Runs inside the prefix of scripts/wine-env.sh (WINEPREFIX set, server up).
set -euo pipefail
setup=$1 version=$2 bin=$3 scratch=$4
shift 4
extra=("$@")

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TKR20 Konfigurator'
# No blank in the path: Wine quotes an argument with one, and NSIS reads /D=
# only unquoted.
dir="$scratch/TKR20-Konfigurator"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/TKR20 Konfigurator.lnk"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() { [ "$2" == "$3" ] || fail "$1: expected '$3', got '$2'"; }

# One value of the uninstall entry, or nothing.
value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"; }
key_exists() { wine reg query "$key" >/dev/null 2>&1; }
listing() { (cd "$dir" 2>/dev/null && ls -A | LC_ALL=C sort) || true; }

# Leftovers of an earlier run that stopped half-way.
rm -rf "$scratch"
mkdir -p "$scratch"
wine reg delete "$key" /f >/dev/null 2>&1 || true
rm -f "$shortcut"

target=$(winepath -w "$dir")
program="$target\\TKR20 Konfigurator.exe"

echo "== silent install into $target"
# No menu entries or file associations on the host for what the setup creates.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES,winemenubuilder.exe=" wine "$setup" /S "/D=$target"
expected=$(printf '%s\n' "TKR20 Konfigurator.exe" README.txt english.dll german.dll uninstall.exe "${extra[@]}" | LC_ALL=C sort)
check_eq "installed files" "$(listing)" "$expected"

echo "== uninstall entry"
key_exists || fail "no uninstall entry $key"
check_eq DisplayName "$(value DisplayName)" "TKR20 Konfigurator"
check_eq DisplayVersion "$(value DisplayVersion)" "$version"
check_eq Publisher "$(value Publisher)" "TOLMEX"
check_eq DisplayIcon "$(value DisplayIcon)" "$program,0"
check_eq InstallLocation "$(value InstallLocation)" "$target"
check_eq UninstallString "$(value UninstallString)" "\"$target\\uninstall.exe\""
size=$(value EstimatedSize)
# REG_DWORD reads 0x...: the installed files' size in KiB.
[[ "$size" =~ ^0x[0-9a-fA-F]+$ ]] && [ $((size)) -gt 100 ] || fail "EstimatedSize: '$size'"

echo "== Start-menu shortcut"
if [ -f "$shortcut" ]; then
  strings -a "$shortcut" "$shortcut" | grep -qiF "$program" ||
    strings -a -el "$shortcut" | grep -qiF "$program" || fail "the shortcut does not point at $program"
else
  fail "no shortcut $shortcut"
fi

echo "== the installed program, with the simulated kit beside it"
cp "$bin/iowkit.dll" "$dir/" || fail "cannot put the simulated kit into $dir"
status=0
run=$(cd "$bin" && wine tkr_course_driver.exe "$program" smoke 2>&1) || status=$?
run=$(tr -d '\r' <<<"$run")
echo "$run"
[ "$status" -eq 0 ] || fail "the course driver ended with $status"
grep -qx "window: TKR20 Konfigurator" <<<"$run" || fail "no window titled TKR20 Konfigurator"
grep -qx "connected" <<<"$run" || fail "the installed program did not connect through the kit beside it"

echo "== silent uninstall"
# The uninstaller copies itself away and returns at once; its copy does the work.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES,winemenubuilder.exe=" wine "$dir/uninstall.exe" /S
for _ in $(seq 120); do
  key_exists || break
  sleep 0.5
done
key_exists && fail "the uninstall entry is still there"
# The kit library is the user's: it stays, and so does the folder that holds it.
check_eq "left after uninstall" "$(listing)" "iowkit.dll"
[ -e "$shortcut" ] && fail "the shortcut is still there"

rm -rf "$scratch"
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installer: all checks passed"
