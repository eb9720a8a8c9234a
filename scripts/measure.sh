#!/usr/bin/env bash
# Figures, not a test: runs the Windows program under Wine and Xvfb against the
# simulated dongle, drives it from outside with tkr_course_driver.exe and
# prints how long each step takes:
#   start to window shown, alternated with the main dialog's template alone
#   (tkr_template_alone.exe: the same template and manifest with an empty
#   dialog procedure), their medians and their ratio;
#   connect + read-out, a transfer, a language switch (fifty string lookups),
#   disconnect, and a connect on an empty bus (all 127 addresses probed);
#   the size of the executable.
# Also leaves a screenshot of the connected window in <build>/connected.png.
# Environment: BUILD_DIR (default build/windows); PROGRAM_DIR (a folder with
# another build of the program and its DLLs to measure instead of
# <build>/bin, e.g. to compare before and after); STARTS (start pairs,
# default 9); RUNS (program starts for the rounds, default 3); CYCLES
# (connect/transfer/switch/disconnect rounds per start, default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build/windows}")
program_dir=$(realpath -m "${PROGRAM_DIR:-$build/bin}")

scripts/deps.sh
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j2 --target tkr20_konfigurator german english tkr_iowkit tkr_course_driver \
  tkr_template_alone >/dev/null

measure() {
  source "$root/scripts/wine-env.sh" "$build"
  wine_prepare
  trap wine_finish EXIT
  cd "$build/bin"
  # German user interface; only Wine reads LC_ALL (no locale need exist).
  run() { env LC_ALL=de_DE.UTF-8 wine tkr_course_driver.exe "$@"; }
  # The figure of a "start to window shown" line.
  start_ms() { run "$@" start "${template_of:-}" | awk '/start to window shown/ {print $(NF-1)}'; }
  # Median, minimum and maximum of the numbers on stdin, one per line.
  stats() { sort -g | awk '{v[NR]=$1} END {printf "median %8.2f ms  min %8.2f  max %8.2f  (n=%d)", v[int((NR+1)/2)], v[1], v[NR], NR}'; }
  median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

  local exe template
  exe=$(winepath -w "$program_dir/TKR20 Konfigurator.exe")
  template=$(winepath -w "$build/bin/tkr_template_alone.exe")
  export TKR_SIM_MEMORY_FILE="$build/measure-switch.mem"
  rm -f "$TKR_SIM_MEMORY_FILE"
  echo "== $(wine --version), program $program_dir"

  echo "-- start-up: program and template alone, alternating, ${STARTS:-9} pairs"
  # One pair first, not counted: the first starts fill Wine's caches.
  start_ms "$exe" >/dev/null
  template_of="$exe" start_ms "$template" >/dev/null
  local program_runs=() template_runs=()
  for _ in $(seq "${STARTS:-9}"); do
    program_runs+=("$(start_ms "$exe")")
    template_runs+=("$(template_of="$exe" start_ms "$template")")
  done
  local program_median template_median
  program_median=$(printf '%s\n' "${program_runs[@]}" | median)
  template_median=$(printf '%s\n' "${template_runs[@]}" | median)
  printf '%-44s %s\n' "start to window shown, program" "$(printf '%s\n' "${program_runs[@]}" | stats)"
  printf '%-44s %s\n' "start to window shown, template alone" "$(printf '%s\n' "${template_runs[@]}" | stats)"
  awk -v p="$program_median" -v t="$template_median" \
    'BEGIN {printf "%-44s %8.2f  (program %.2f ms, own work %.2f ms)\n", "start-up / template alone (medians)", p / t, p, p - t}'

  echo "-- rounds: ${RUNS:-3} starts, ${CYCLES:-10} rounds each"
  for start in $(seq "${RUNS:-3}"); do
    echo "start $start"
    run "$exe" measure "${CYCLES:-10}"
  done
  echo "-- empty bus"
  TKR_SIM_SETUP="dongle present" run "$exe" empty-bus
  echo "-- size"
  printf '%-44s %8d bytes (%.0f KiB)\n' "TKR20 Konfigurator.exe" "$(stat -c %s "$program_dir/TKR20 Konfigurator.exe")" \
    "$(stat -c %s "$program_dir/TKR20 Konfigurator.exe" | awk '{print $1 / 1024}')"
  echo "-- screenshot"
  run "$exe" connect >/dev/null
  sleep 1
  import -window root "$build/connected.png"
  echo "connected window: $build/connected.png"
}

export root build program_dir
# xvfb-run runs under sh, which drops exported bash functions: pass the body.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$(declare -f measure); measure"
