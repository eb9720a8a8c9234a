#!/usr/bin/env bash
# Figures, not a test: runs the Windows program under Wine and Xvfb against the
# simulated dongle, drives it from outside with tkr_course_driver.exe and
# prints how long each step takes:
#   start to window shown, connect + read-out, a transfer, a language switch
#   (fifty string lookups, each loading the language library), disconnect,
#   and a connect on an empty bus (all 127 addresses probed).
# Also leaves a screenshot of the connected window in <build>/connected.png.
# Environment: BUILD_DIR (default build/windows), RUNS (program starts, default 3),
# CYCLES (connect/transfer/switch/disconnect rounds per start, default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build/windows}")

scripts/deps.sh
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j2 --target tkr20_konfigurator german english tkr_iowkit tkr_course_driver >/dev/null

measure() {
  source "$root/scripts/wine-env.sh" "$build"
  wine_prepare
  trap wine_finish EXIT
  cd "$build/bin"
  # German user interface; only Wine reads LC_ALL (no locale need exist).
  run() { env LC_ALL=de_DE.UTF-8 wine tkr_course_driver.exe "$@"; }
  local exe
  exe=$(winepath -w "$build/bin/TKR20 Konfigurator.exe")
  export TKR_SIM_MEMORY_FILE="$build/measure-switch.mem"
  rm -f "$TKR_SIM_MEMORY_FILE"
  echo "== $(wine --version), ${RUNS:-3} starts, ${CYCLES:-10} rounds each"
  for start in $(seq "${RUNS:-3}"); do
    echo "-- start $start"
    run "$exe" measure "${CYCLES:-10}"
  done
  echo "-- empty bus"
  TKR_SIM_SETUP="dongle present" run "$exe" empty-bus
  echo "-- screenshot"
  run "$exe" connect >/dev/null
  sleep 1
  import -window root "$build/connected.png"
  echo "connected window: $build/connected.png"
}

export root build
# xvfb-run runs under sh, which drops exported bash functions: pass the body.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$(declare -f measure); measure"
