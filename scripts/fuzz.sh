#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds each (default 300).
# Usage: scripts/fuzz.sh [seconds]   (build the "fuzz" preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shopt -s nullglob
targets=(build/fuzz/bin/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets built"; exit 0; }
for t in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$(basename "$t")"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/$(basename "$t")"
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $(basename "$t") for ${seconds}s"
  # Inputs up to 1 MiB: large files must be refused as cheaply as small ones.
  "$t" -max_total_time="$seconds" -max_len=1048576 -print_final_stats=0 "$corpus" $seeds 2>&1 | tail -n 3
done
