#!/usr/bin/env bash
# Figures, not a test: the commissioning window's automatic under Wine and
# Xvfb against the in-process simulator (tkr_commissioning_timing.exe):
# the tool's own work per switch beyond the bus, how soon the window answers
# a message from another thread while the automatic waits and works, and how
# soon "Automatik beenden" ends a wait.
# Environment: BUILD_DIR (default build/windows); SWITCHES (default 50).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build/windows}")

scripts/deps.sh
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j2 --target tkr_commissioning_timing german english >/dev/null

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "
  set -euo pipefail
  source '$root/scripts/wine-env.sh' '$build'
  wine_prepare
  trap wine_finish EXIT
  cd '$build/bin'
  echo \"== \$(wine --version)\"
  env LC_ALL=de_DE.UTF-8 wine tkr_commissioning_timing.exe ${SWITCHES:-50}
"
