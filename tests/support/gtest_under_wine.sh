#!/usr/bin/env bash
# Runs one GoogleTest program of the Windows build under Wine:
#   gtest_under_wine.sh <wine> <program.exe> [arguments...]
# Now and then, on a busy machine, Wine ends a process before the program's
# own code runs: a failure code within milliseconds and not a byte of output.
# A GoogleTest program prints its banner before any test, so a failure without
# the banner never ran a test: it is said as such and the program runs once
# more. So does a program that reported every test passed and still ended
# with a failure code, unless the crash filter named a fault: Wine ended it
# on its way out. Any test that failed, a crash, or a second failure stands.
set -uo pipefail
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$@" 2>&1 | tee "$out"
code=${PIPESTATUS[0]}
if [ "$code" -ne 0 ] && ! grep -q '^\[==========\]' "$out"; then
  echo "gtest_under_wine: the program ended with exit code $code before any test ran; starting it once more"
  "$@"
  code=$?
elif [ "$code" -ne 0 ] && grep -q '^\[  PASSED  \]' "$out" &&
  ! grep -q -e '^\[  FAILED  \]' -e '^FATAL: unhandled exception' "$out"; then
  echo "gtest_under_wine: every test passed, but the program ended with exit code $code; starting it once more"
  "$@"
  code=$?
fi
exit "$code"
