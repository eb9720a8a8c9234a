#!/usr/bin/env bash
# Figures, not a test: runs the Windows program under Wine and Xvfb against the
# simulated dongle, drives it from outside with tkr_course_driver.exe and
# prints how long each step takes:
#   start to window shown, alternated with the main dialog's template alone
#   (tkr_template_alone.exe: the same template and manifest with an empty
#   dialog procedure), their medians and their ratio;
#   connect + read-out, a language switch (fifty string lookups) and a
#   disconnect, each until handled and until also painted; a transfer until
#   its message shows; a connect on an empty bus (all 127 addresses probed);
#   the size of the executable.
# Also leaves a screenshot of the connected window in <build>/connected.png.
# Environment: BUILD_DIR (default build/windows); PROGRAM_DIR (a folder with
# another build of the program and its DLLs to measure instead of
# <build>/bin, e.g. to compare before and after); STARTS (start pairs,
# default 15: a shared machine drifts); RUNS (program starts for the rounds, default 3); CYCLES
# (connect/transfer/switch/disconnect rounds per start, default 10); TRACE=1
# (the rounds' starts write the program's step trace to <build>/trace.txt,
# and the median of every step is printed); IDLE=deep (let idle processors
# sleep while measuring, see below).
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

  echo "-- start-up: program and template alone, alternating, ${STARTS:-15} pairs"
  # One pair first, not counted: the first starts fill Wine's caches.
  start_ms "$exe" >/dev/null
  template_of="$exe" start_ms "$template" >/dev/null
  local program_runs=() template_runs=()
  for _ in $(seq "${STARTS:-15}"); do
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
  # A shared machine's load drifts: each pair's own ratio, and the two
  # fastest starts, are steadier than the ratio of the medians.
  paste <(printf '%s\n' "${program_runs[@]}") <(printf '%s\n' "${template_runs[@]}") |
    awk '{print $1 / $2}' | sort -g |
    awk '{v[NR]=$1} END {printf "%-44s %8.2f  (min %.2f, max %.2f)\n", "start-up / template alone (median of pairs)", v[int((NR+1)/2)], v[1], v[NR]}'
  awk -v p="$(printf '%s\n' "${program_runs[@]}" | sort -g | head -1)" \
      -v t="$(printf '%s\n' "${template_runs[@]}" | sort -g | head -1)" \
    'BEGIN {printf "%-44s %8.2f  (program %.2f ms, template %.2f ms)\n", "start-up / template alone (fastest starts)", p / t, p, t}'

  echo "-- rounds: ${RUNS:-3} starts, ${CYCLES:-10} rounds each"
  local trace="$build/trace.txt"
  rm -f "$trace"
  for start in $(seq "${RUNS:-3}"); do
    echo "start $start"
    if [ -n "${TRACE:-}" ]; then
      TKR_TRACE=$(winepath -w "$trace") run "$exe" measure "${CYCLES:-10}"
    else
      run "$exe" measure "${CYCLES:-10}"
    fi
  done
  if [ -n "${TRACE:-}" ]; then
    echo "-- trace: median of each step ($trace)"
    tr -d '\r' <"$trace" | awk '
      /^[^ ]/ { action = $0; sub(/ +[0-9.]+ ms$/, "", action); key = action; value = $(NF-1) }
      /^  /   { key = $0; sub(/^  /, "", key); sub(/ +[0-9.]+ ms$/, "", key); key = action "|" key; value = $(NF-1) }
      { if (!(key in count)) order[++keys] = key; values[key, ++count[key]] = value }
      END {
        for (k = 1; k <= keys; ++k) {
          key = order[k]; n = count[key]
          for (i = 1; i <= n; ++i) sorted[i] = values[key, i]
          for (i = 2; i <= n; ++i) for (j = i; j > 1 && sorted[j] < sorted[j-1]; --j) { t = sorted[j]; sorted[j] = sorted[j-1]; sorted[j-1] = t }
          label = key; indent = sub(/^[^|]*\|/, "  ", label)
          printf "%-46s %9.3f ms  (n=%d)\n", label, sorted[int((n+1)/2)], n
        }
      }'
  fi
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

# Every Wine call that asks the wine server is a round trip between two
# processes. On a virtual machine whose idle processors halt, each round trip
# then also pays for waking a halted processor, which multiplies the figures
# of a quiet machine by up to ten. Holding the latency request at zero while
# measuring (as latency benchmarks do) keeps idle processors polling, so the
# figures show the program's own work. IDLE=deep measures without it.
if [ "${IDLE:-}" != deep ] && exec 3>/dev/cpu_dma_latency 2>/dev/null; then
  printf 0x00000000 >&3
  echo "== idle processors poll while measuring (latency request 0; IDLE=deep measures without)"
else
  echo "== idle processors may sleep while measuring"
fi

export root build program_dir
# xvfb-run runs under sh, which drops exported bash functions: pass the body.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$(declare -f measure); measure"
