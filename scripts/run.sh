#!/usr/bin/env bash
# Builds the Windows program and runs it under Wine against the simulated
# dongle and wall switch. Without a display it runs inside Xvfb, takes a
# screenshot (screenshots/window.png) after a few seconds and stops.
# Environment: TKR_SIM_CONFIG (simulator set-up file, see README), SCREENSHOT_DELAY.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/deps.sh
cmake --preset windows >/dev/null
# Only what the program needs beside it: the language libraries and the simulated kit.
cmake --build build/windows -j"$(nproc)" --target tkr20_konfigurator german english tkr_iowkit

bin="$root/build/windows/bin"
exe="$bin/TKR20 Konfigurator.exe"
# The simulator keeps the switch's memory here, so what one run writes the next run reads.
export TKR_SIM_MEMORY_FILE="${TKR_SIM_MEMORY_FILE:-$root/build/windows/simulated-switch.mem}"

launch() {
  source "$root/scripts/wine-env.sh" "$root/build/windows"
  wine_prepare
  trap wine_finish EXIT
  if [ -n "${TKR_SCREENSHOT:-}" ]; then
    (cd "$bin" && wine "$exe") &
    sleep "${SCREENSHOT_DELAY:-6}"
    mkdir -p "$root/screenshots"
    import -window root "$root/screenshots/window.png"
    echo "screenshot: $root/screenshots/window.png"
    wineserver -k
    wait || true
  else
    cd "$bin" && wine "$exe"
  fi
}

if [ -n "${DISPLAY:-}" ] && [ -z "${TKR_SCREENSHOT:-}" ]; then
  launch
else
  export TKR_SCREENSHOT=1
  export -f launch
  export root exe bin
  # xvfb-run runs under sh, which drops exported bash functions: pass the body.
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$(declare -f launch); launch"
fi
