#!/usr/bin/env bash
# The window's five reference screenshots, for checking that a change to the
# window's code leaves its look alone: German and English at start, connected
# in both, and connected in German then switched to English. Runs the built
# program under Wine and Xvfb against the simulator's default bus, and grabs
# the whole screen (the window is centred, so the frames line up).
# Usage: scripts/reference_screenshots.sh <build folder> <output folder>
# Writes start-de.png, start-en.png, connected-de.png, connected-en.png and
# connected-de-then-en.png. Compare two sets with
#   compare -metric AE a.png b.png null:   (prints 0 when identical)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "$1")
out=$(realpath -m "$2")
mkdir -p "$out"

shoot() {
  source "$root/scripts/wine-env.sh" "$build"
  wine_prepare
  trap wine_finish EXIT
  unset TKR_SIM_CONFIG TKR_SIM_SETUP TKR_SIM_LOG
  export TKR_SIM_MEMORY_FILE="$build/reference-switch.mem"
  local exe
  exe=$(winepath -w "$build/bin/TKR20 Konfigurator.exe")
  cd "$build/bin"
  # name, locale, how: "start" leaves the program alone, else the driver's arguments.
  local shots=("start-de de_DE.UTF-8 start" "start-en C.UTF-8 start" "connected-de de_DE.UTF-8 connect"
               "connected-en C.UTF-8 connect" "connected-de-then-en de_DE.UTF-8 connect,english")
  for shot in "${shots[@]}"; do
    read -r name locale how <<<"$shot"
    rm -f "$TKR_SIM_MEMORY_FILE"
    if [ "$how" = start ]; then
      (env LC_ALL="$locale" wine "$exe" >/dev/null 2>&1 &)
      sleep 5
    else
      # To a file: the program it leaves running holds on to its output.
      env LC_ALL="$locale" wine tkr_course_driver.exe "$exe" ${how//,/ } >"$build/reference-driver.out"
      sleep 2
    fi
    import -window root "$out/$name.png"
    echo "screenshot: $out/$name.png"
    wineserver -k
    sleep 1
    wineserver -p
  done
}

export root build out
# xvfb-run runs under sh, which drops exported bash functions: pass the body.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$(declare -f shoot); shoot"
