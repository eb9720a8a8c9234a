#!/usr/bin/env bash
# Screenshots of the hardware check window in German: once beside the
# simulated iowkit.dll (every check ok), once without a dongle attached, at
# 96 and 144 DPI. Runs the built program under Wine and Xvfb.
# Usage: scripts/hardware_check_shots.sh <build folder> <output folder>
# Writes <output>/hardware-check-{ok,no-dongle}-{96,144}dpi.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "$1")
out=$(realpath -m "$2")
mkdir -p "$out"

shoot() {
  source "$root/scripts/wine-env.sh" "$build"
  wine_prepare
  trap wine_finish EXIT
  unset TKR_SIM_CONFIG TKR_SIM_SETUP TKR_SIM_LOG TKR_SIM_REPLAY
  export TKR_SIM_MEMORY_FILE="$build/hardware-check-switch.mem"
  local exe
  exe=$(winepath -w "$build/bin/TKR20 Konfigurator.exe")
  for dpi in 96 144; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -k; wineserver -p
    for case in ok no-dongle; do
      rm -f "$TKR_SIM_MEMORY_FILE"
      if [ "$case" = no-dongle ]; then export TKR_SIM_SETUP="dongle absent"; else unset TKR_SIM_SETUP; fi
      local x y w h
      (cd "$build/bin" && env LC_ALL=de_DE.UTF-8 wine tkr_course_driver.exe "$exe" hardware-check >"$build/driver.out")
      read -r x y w h < <(tr -d '\r' <"$build/driver.out" | sed -n 's/^window //p')
      sleep 1
      import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out/hardware-check-$case-${dpi}dpi.png"
      echo "screenshot: $out/hardware-check-$case-${dpi}dpi.png"
      wineserver -k
      wineserver -p
    done
  done
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
}

export root build out
# xvfb-run runs under sh, which drops exported bash functions: pass the body.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$(declare -f shoot); shoot"
