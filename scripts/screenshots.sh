#!/usr/bin/env bash
# Screenshots of the connected window in German and English, against the
# simulator's default configuration, for the README. Runs the built program
# under Wine and Xvfb and drives it with tkr_course_driver.exe.
# Usage: scripts/screenshots.sh <build folder> <output folder>
# Writes <output>/window-de.png and <output>/window-en.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "$1")
out=$(realpath -m "$2")
mkdir -p "$out"

shoot() {
  source "$root/scripts/wine-env.sh" "$build"
  wine_prepare
  trap wine_finish EXIT
  # The default bus: no set-up, and a memory file nobody has written to.
  unset TKR_SIM_CONFIG TKR_SIM_SETUP TKR_SIM_LOG
  export TKR_SIM_MEMORY_FILE="$build/screenshot-switch.mem"
  local exe
  exe=$(winepath -w "$build/bin/TKR20 Konfigurator.exe")
  for language in de_DE.UTF-8:de C.UTF-8:en; do
    rm -f "$TKR_SIM_MEMORY_FILE"
    local x y w h
    # To a file: the program it leaves running holds on to its output.
    (cd "$build/bin" && env LC_ALL="${language%%:*}" wine tkr_course_driver.exe "$exe" connect >"$build/driver.out")
    read -r x y w h < <(tr -d '\r' <"$build/driver.out" | sed -n 's/^window //p')
    sleep 1
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out/window-${language##*:}.png"
    echo "screenshot: $out/window-${language##*:}.png"
    wineserver -k
    wineserver -p
  done
}

export root build out
# xvfb-run runs under sh, which drops exported bash functions: pass the body.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$(declare -f shoot); shoot"
