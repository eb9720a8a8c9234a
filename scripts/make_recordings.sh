#!/bin/bash
# Remakes the simulator's golden recordings in tests/recordings/ with
# tkr20 --record, from a native build (cmake --preset native && cmake --build
# build/native --target tkr20 tkr20_linux_tests). A recording from real
# hardware is added by hand and never remade here.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BIN:-build/native/bin}
out=tests/recordings
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# record <name> <set-up> <tkr20 arguments...>: the exit code is the case's, not a failure.
record() {
  local name=$1 setup=$2
  shift 2
  TKR_SIM_SETUP="$setup" TKR_SIM_MEMORY_FILE="$scratch/memory" "$bin/tkr20" --kit sim --lang en \
    --record "$out/$name.jsonl" "$@" >/dev/null 2>&1 || true
  echo "$out/$name.jsonl: $(wc -l <"$out/$name.jsonl") lines"
}

record connect-read "switch 0x40" read
# The window's read-out: with the switch at the top address the tool's look
# for a second switch above it adds no call, so the window makes the same calls.
record window-read "switch 0xFE" read
# A user's read-out and doctor with the switch at 0x40: the window replays
# both, passing over the probes above the switch that it does not make.
record doctor "switch 0x40" doctor
record write-verify "switch 0x40" write "$out/write-verify.tkr"
record empty-bus "dongle present" scan
record other-type "switch 0x40 type 7" read
# The simulator cannot be unplugged by itself: this one goes through the
# Linux kit over a fake driver node joined to it, in the test that also checks it.
TKR_RECORDINGS_OUT="$out" "$bin/tkr20_linux_tests" --gtest_filter='*RecordsAnUnplugDuringARead*' >/dev/null
echo "$out/unplugged-during-read.jsonl: $(wc -l <"$out/unplugged-during-read.jsonl") lines"
