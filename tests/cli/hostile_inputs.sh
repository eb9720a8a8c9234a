#!/bin/bash
# Every file a command takes, given something other than a small regular
# file: a FIFO, a folder, a device node, a huge or endless input, a closed
# descriptor. Each is refused at once with exit 8 and a message naming it,
# nothing waits, and the switch is never written. Also: a recording cut by a
# full disk, and provision with its output closed or full. Whole processes,
# as a user runs them; every node is made in this test's own folder.
#   hostile_inputs.sh <tkr20> <scratch folder>
set -u
tkr20=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
export TKR_SIM_SETUP="switch 0x40" TKR_SIM_MEMORY_FILE="$work/switches.mem" LC_ALL=C.UTF-8 LANGUAGE=
unset TKR_SIM_CONFIG
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

"$tkr20" --kit sim read -o saved.tkr || fail "read -o saved.tkr"
"$tkr20" --kit sim --record golden.jsonl read >/dev/null || fail "read --record golden.jsonl"
printf 'location;file\nFlur;saved.tkr\n' >plan.csv
memory_before=$(cat switches.mem 2>/dev/null)

# The hostile kinds, each under the names the commands expect.
for extension in tkr csv jsonl; do
  mkfifo "fifo.$extension"
  mkdir "folder.$extension"
  truncate -s 2G "huge.$extension"  # sparse: nothing of it is on the disk
  if [ "$(id -u)" = 0 ]; then
    mknod "zero.$extension" c 1 5  # an endless device, as the kernel's zero
  fi
done
kinds="fifo folder huge"
[ "$(id -u)" = 0 ] && kinds="$kinds zero" || echo "skipped: device nodes (need root)"

# expect <exit code> <stderr pattern> <command...>: done within the time-out.
expect() {
  local code=$1 pattern=$2
  shift 2
  local err
  err=$(timeout 20 "$@" 2>&1 >/dev/null)
  local got=$?
  if [ "$got" != "$code" ]; then
    fail "$* exited $got, not $code: $err"
  elif ! grep -qE -- "$pattern" <<<"$err"; then
    fail "$* said '$err', not /$pattern/"
  fi
}

# Named on the command line (a plan, a recording to replay, a file to record
# into, a .tkr file), each named in the message.
for kind in $kinds; do
  expect 8 "$kind\.csv" "$tkr20" plan check "$kind.csv"
  expect 8 "$kind\.csv" "$tkr20" --kit sim provision "$kind.csv" --next
  expect 8 "the recording $kind\.jsonl cannot be read" "$tkr20" --kit "replay:$kind.jsonl" read
  expect 8 "$kind\.tkr" "$tkr20" show "$kind.tkr"
  expect 8 "$kind\.tkr" "$tkr20" --kit sim write "$kind.tkr"
  # Standard input from it, as the shell hands it over (a FIFO's open would
  # wait in the shell itself, so it is not among them).
  [ "$kind" = fifo ] && continue
  expect 8 "standard input|<standard input>" "$tkr20" show - <"$kind.tkr"
  expect 8 "standard input|<standard input>" "$tkr20" --kit sim write --lenient - <"$kind.tkr"
done
for kind in fifo folder $([ "$(id -u)" = 0 ] && echo zero); do
  expect 8 "the recording $kind\.jsonl cannot be written" "$tkr20" --kit sim --record "$kind.jsonl" read
done
[ -p fifo.jsonl ] && [ -d folder.jsonl ] || fail "a refused recording changed what stood there"

# Standard input closed, endless, or of a folder.
# (closed inside the command: a descriptor closed around the shell's own
# capture would be taken by its pipe)
expect 8 "^tkr20: standard input cannot be read" bash -c "exec '$tkr20' show - <&-"
expect 8 "^tkr20: standard input cannot be read" bash -c "exec '$tkr20' --kit sim write --lenient - <&-"
expect 8 "^tkr20: standard input cannot be read" "$tkr20" --kit sim write --lenient - <folder.tkr
expect 8 "^tkr20: standard input holds more than 1048576 bytes" bash -c "yes 00\;00 | '$tkr20' show -"
expect 8 "^tkr20: die Standardeingabe kann nicht gelesen werden" bash -c "exec '$tkr20' --lang de show - <&-"
[ "$(cat switches.mem 2>/dev/null)" = "$memory_before" ] || fail "a refused input wrote the switch"

# A recording cut by a full disk (here a file-size limit): said at once; exit
# 8 where no switch was written, the write's own code where one was.
expect 8 "^tkr20: warning: the recording cut\.jsonl cannot be written" \
  bash -c "trap '' XFSZ; ulimit -f 4; exec '$tkr20' --kit sim --record cut.jsonl read -o cut.tkr"
expect 0 "^tkr20: warning: the recording cut\.jsonl cannot be written" \
  bash -c "trap '' XFSZ; ulimit -f 4; exec '$tkr20' --kit sim --record cut.jsonl write saved.tkr"

# provision with its output closed or on a full device: the switch is written,
# verified and journalled, and the exit code says so.
if [ "$(id -u)" = 0 ]; then
  mknod full c 1 7  # the kernel's full device, made here
  outputs="closed full"
else
  outputs="closed"
fi
for output in $outputs; do
  rm -f saved.journal.csv
  TKR_SIM_MEMORY_FILE="$work/$output.mem" TKR_SIM_SETUP="switch 0x40 memory $(printf '0%.0s' {1..66})" bash -c \
    "if [ $output = closed ]; then exec '$tkr20' --kit sim provision saved.tkr >&-; else exec '$tkr20' --kit sim provision saved.tkr >full; fi" \
    2>provision.err
  code=$?
  [ "$code" = 0 ] || fail "provision with output $output exited $code: $(cat provision.err)"
  grep -q ",verified," saved.journal.csv 2>/dev/null || fail "provision with output $output journalled no verified line"
  grep -q "confirmation could not be written" provision.err || fail "provision with output $output: $(cat provision.err)"
done

# With the output closed, no file the tool opens takes its place: what read
# shows is lost (exit 8), never written into the recording.
expect 8 "^tkr20: standard output cannot be written" bash -c "exec '$tkr20' --kit sim --record closed.jsonl read >&-"
"$tkr20" --kit "replay:closed.jsonl" read >/dev/null 2>&1 || fail "the recording made with the output closed is damaged"

if [ "$failures" != 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every hostile input refused"
