#!/usr/bin/env bash
# Builds and runs every test: the native core tests (ASan + UBSan), a short
# fuzz run of the file reader, and the Windows tests under Wine in one Xvfb
# display. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

scripts/deps.sh

echo "== native =="
cmake --preset native >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"

echo "== fuzz (short run) =="
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$jobs"
scripts/fuzz.sh 20

echo "== windows (Wine) =="
cmake --preset windows >/dev/null
cmake --build build/windows -j"$jobs"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "
  set -euo pipefail
  source '$root/scripts/wine-env.sh' '$root/build/windows'
  wine_prepare
  trap wine_finish EXIT
  ctest --test-dir '$root/build/windows' --output-on-failure --timeout 300
"
