#!/usr/bin/env bash
# Figures, not a test: times tkr20 as whole processes against the simulator
# with hyperfine - a write with verification (read the switch, write, read
# back) and a whole scan of the bus (127 probes) - natively (optimised build,
# --kit sim) and under Wine (tkr20.exe with the substitute iowkit.dll beside
# it, through the real loader).
# Environment: NATIVE_DIR (default build/bench), WINDOWS_DIR (default
# build/windows), RUNS (hyperfine runs, default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
native=$(realpath -m "${NATIVE_DIR:-$root/build/bench}")
windows=$(realpath -m "${WINDOWS_DIR:-$root/build/windows}")
runs=${RUNS:-20}

scripts/deps.sh
command -v hyperfine >/dev/null || { echo "hyperfine is missing: apt-get install hyperfine"; exit 1; }
cmake --preset bench -B "$native" >/dev/null
cmake --build "$native" -j2 --target tkr20 >/dev/null
cmake --preset windows -B "$windows" >/dev/null
cmake --build "$windows" -j2 --target tkr20 tkr_iowkit >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TKR_SIM_MEMORY_FILE="$work/switch.mem"
"$native/bin/tkr20" --kit sim read -o "$work/a.tkr"

echo "== native ($native/bin/tkr20 --kit sim)"
hyperfine -N --warmup 3 --runs "$runs" \
  "$native/bin/tkr20 --kit sim write $work/a.tkr" \
  "$native/bin/tkr20 --kit sim scan"

echo "== Wine ($(wine --version), $windows/bin/tkr20.exe, iowkit.dll through the loader)"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "
  set -euo pipefail
  source '$root/scripts/wine-env.sh' '$windows'
  wine_prepare
  trap wine_finish EXIT
  cd '$windows/bin'
  hyperfine -N --warmup 3 --runs '$runs' \
    'wine tkr20.exe write Z:$work/a.tkr' \
    'wine tkr20.exe scan'
"
