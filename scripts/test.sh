#!/usr/bin/env bash
# Builds and runs every test: the native core tests (ASan + UBSan), a short
# fuzz run of the file reader, and the Windows tests under Wine in one Xvfb
# display. Exits non-zero on any failure.
#
# The three trees build one after the other, each with every core. The
# native tests and the fuzz run then go alongside the Windows tests, which
# mostly wait on Wine and leave the processor free; their output follows.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

times=()
# Runs a step and notes how long it took, for the table at the end.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  times+=("$(printf '%-26s %4d s' "$name" $((SECONDS - start)))")
}

timed "packages" scripts/deps.sh

echo "== native =="
timed "configure native" cmake --preset native >/dev/null
timed "build native" cmake --build build/native -j"$jobs"

echo "== fuzz (build) =="
timed "configure fuzz" cmake --preset fuzz >/dev/null
timed "build fuzz" cmake --build build/fuzz -j"$jobs" --target tkr_fuzz_targets

echo "== windows (build) =="
timed "configure windows" cmake --preset windows >/dev/null
timed "build windows" cmake --build build/windows -j"$jobs"

# Background steps end with the script, whichever way it ends.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

start=$SECONDS
native_log=build/native/test.log
fuzz_log=build/fuzz/fuzz.log
ctest --test-dir build/native --output-on-failure -j"$jobs" >"$native_log" 2>&1 &
native=$!
scripts/fuzz.sh 20 >"$fuzz_log" 2>&1 &
fuzz=$!

echo "== windows (Wine) =="
wine_status=0
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "
  set -euo pipefail
  source '$root/scripts/wine-env.sh' '$root/build/windows'
  wine_prepare
  trap wine_finish EXIT
  ctest --test-dir '$root/build/windows' --output-on-failure --timeout 300
" || wine_status=$?
times+=("$(printf '%-26s %4d s' "Windows tests" $((SECONDS - start)))")

native_status=0
wait "$native" || native_status=$?
fuzz_status=0
wait "$fuzz" || fuzz_status=$?
times+=("$(printf '%-26s %4d s' "all tests (side by side)" $((SECONDS - start)))")

echo "== native (tests) =="
cat "$native_log"
echo "== fuzz (short run) =="
cat "$fuzz_log"

echo "== times =="
printf '%s\n' "${times[@]}"
printf '%-26s %4d s\n' "total" "$SECONDS"

status=0
for part in native:$native_status fuzz:$fuzz_status windows:$wine_status; do
  if [ "${part#*:}" != 0 ]; then
    echo "FAILED: ${part%%:*} (exit ${part#*:})"
    status=1
  fi
done
exit $status
