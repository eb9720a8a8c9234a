#!/usr/bin/env bash
# The commissioning window under Wine and Xvfb: how long opening a plan takes
# until its list is drawn (1,000 locations with a 10,000-line journal, and
# 100,000 locations), and the size of the program that carries the window;
# figures only, nothing is asserted. With --screenshot DPI... it also writes
# the window in German on a plan half done, at each DPI given, into
# docs/screenshots/commissioning-de.png (96) or <build>/commissioning-de-<dpi>.png.
# Usage: scripts/commissioning.sh [--screenshot 96 [144 ...]]
# Environment: BUILD_DIR (default build/windows), ROUNDS (default 5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build/windows}")
rounds=${ROUNDS:-5}
dpis=()
if [ "${1:-}" = "--screenshot" ]; then
  shift
  dpis=("$@")
fi

cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j2 --target tkr20_konfigurator german english tkr_commissioning_driver >/dev/null

work="$build/commissioning-measure"
rm -rf "$work"
mkdir -p "$work/small" "$work/large" "$work/shot"

run() {
  source "$root/scripts/wine-env.sh" "$build"
  wine_prepare
  trap wine_finish EXIT
  cd "$build/bin"
  driver() { wine tkr_commissioning_driver.exe "$@" | tr -d '\r'; }
  driver make "$(winepath -w "$work/small")" 1000 10000 400 25 en
  driver make "$(winepath -w "$work/large")" 100000 100000 30000 100 en
  driver make "$(winepath -w "$work/shot")" 12 9 5 1 de
  echo "-- 1,000 locations, 10,000 journal lines (goal: 150 ms)"
  driver time "$(winepath -w "$work/small/plan.csv")" "$rounds"
  echo "-- 100,000 locations, 100,000 journal lines (goal: 3 s)"
  driver time "$(winepath -w "$work/large/plan.csv")" "$rounds"
  for dpi in "${dpis[@]}"; do
    local out="$build/commissioning-de-$dpi.png"
    [ "$dpi" = 96 ] && out="$root/docs/screenshots/commissioning-de.png"
    bash "$root/tests/ui/with_log_pixels.sh" "$dpi" bash -c "
      wine tkr_commissioning_driver.exe show '$(winepath -w "$work/shot/plan.csv")' de >'$work/shot.out' &
      for i in \$(seq 50); do grep -q '^window' '$work/shot.out' 2>/dev/null && break; sleep 0.2; done
      sleep 1
      read -r _ x y w h < <(tr -d '\r' <'$work/shot.out' | grep '^window')
      import -window root -crop \"\${w}x\${h}+\${x}+\${y}\" +repage '$out'
      wineserver -k
    "
    wineserver -p
    echo "screenshot at $dpi DPI: $out"
  done
}

export root build work rounds
export dpis_list="${dpis[*]:-}"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "dpis=(\$dpis_list); $(declare -f run); run"

echo "-- size"
size=$(stat -c %s "$build/bin/TKR20 Konfigurator.exe")
printf '%-44s %8d bytes (%.0f KiB; goal: 600 KiB with the commissioning and hardware check windows)\n' \
  "TKR20 Konfigurator.exe" "$size" "$(echo "$size / 1024" | bc -l)"
