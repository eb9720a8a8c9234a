#!/usr/bin/env bash
# Runs a command with Wine's display scaling (LogPixels) at <dpi> and
# TKR_TEST_DPI naming it, then puts the previous setting back.
# Usage: with_log_pixels.sh <dpi> <command...>   (inside the tests' Wine prefix)
set -euo pipefail
dpi=$1
shift
key='HKCU\Control Panel\Desktop'
old=$( (wine reg query "$key" /v LogPixels 2>/dev/null || true) | tr -d '\r' | sed -n 's/^ *LogPixels \+REG_DWORD \+//p')
restore() {
  if [ -n "$old" ]; then
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$((old))" /f
  else
    wine reg delete "$key" /v LogPixels /f
  fi >/dev/null 2>&1
}
trap restore EXIT
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
TKR_TEST_DPI=$dpi "$@"
