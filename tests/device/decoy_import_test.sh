#!/usr/bin/env bash
# A decoy of each system DLL that is no KnownDLL and that a program uses
# (tkr20.exe: version.dll; the window: comctl32.dll) beside that program,
# with Wine told to prefer such a native DLL to its own: the decoys run in a
# probe that imports them at load time, and in neither program, which load
# them only once the search is restricted.
# Usage: decoy_import_test.sh BIN DECOYS PROBE WORK (under the tests' Wine set-up)
set -euo pipefail
bin=$1 decoys=$2 probe=$3 work=$4
rm -rf "$work"
status=0

# A folder of its own for one program with the decoys of the DLLs named,
# which Wine is told to take from a native file first.
folder() {
  local name=$1 dll
  shift
  mkdir -p "$work/$name"
  for dll in "$@"; do cp "$decoys/$dll.dll" "$work/$name/"; done
  WINEDLLOVERRIDES="$(IFS=,; echo "$*")=n,b;mscoree,mshtml="
  export WINEDLLOVERRIDES
}
# The decoys that left their mark, by lower-case name (a mark takes the name
# the loader was asked for).
ran() { (cd "$1" && { ls ./*.ran 2>/dev/null || true; } | sed 's|^\./||; s|\.ran$||' | tr 'A-Z\n' 'a-z '); }
expect_ran() {
  local what=$1 dir=$2 expected=$3 got
  got=$(ran "$dir")
  if [ "$got" = "$expected" ]; then
    echo "ok: $what: decoys that ran: ${got:-none}"
  else
    echo "FAILED: $what: decoys that ran: '${got:-none}', expected '${expected:-none}'"
    status=1
  fi
}

folder probe version comctl32
dir=$work/probe
cp "$probe" "$dir/"
wine "$dir/$(basename "$probe")"
expect_ran "a probe that imports them" "$dir" "comctl32.dll version.dll "

folder console version
dir=$work/console
cp "$bin/tkr20.exe" "$bin/iowkit.dll" "$dir/"
wine "$dir/tkr20.exe" --version
# doctor reads iowkit.dll's file version: version.dll is loaded and used.
out=$(wine "$dir/tkr20.exe" --lang en doctor --kit iowkit || true)
echo "$out"
if ! grep -q "file version\|carries no file version" <<<"$out"; then
  echo "FAILED: tkr20 doctor did not reach the file version"
  status=1
fi
expect_ran "tkr20.exe --version, then doctor" "$dir" ""

# Only comctl32: Wine's own user32 imports version.dll and takes it, as a
# dependency resolved while the process starts, from the program's folder;
# Windows' user32, a KnownDLL, has only KnownDLLs below it.
folder window comctl32
dir=$work/window
cp "$bin/TKR20 Konfigurator.exe" "$bin/english.dll" "$bin/german.dll" "$dir/"
trace=$dir/trace.txt
TKR_TRACE=$(winepath -w "$trace") wine "$dir/TKR20 Konfigurator.exe" &
window=$!
# The window is shown after InitCommonControlsEx, the first call into comctl32.
for _ in $(seq 1 120); do
  grep -q "window shown" "$trace" 2>/dev/null && break
  sleep 0.5
done
kill "$window" 2>/dev/null || true
wait "$window" 2>/dev/null || true
if ! grep -q "window shown" "$trace" 2>/dev/null; then
  echo "FAILED: the window did not show within 60 s"
  status=1
fi
expect_ran "the window, until it showed" "$dir" ""
exit $status
