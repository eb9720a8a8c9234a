#!/usr/bin/env bash
# Figures, not a test: tkr20 as whole processes (optimised build, --kit sim)
# on a building's plan of 10,000 locations and a journal of 100,000 lines:
# the time of plan check and of provision --next, and the peak memory of
# plan check reading a journal of about 100 MB. The core's own figures (one
# round of the loop, a waiting station's memory) are in
# build/bench/bin/journal_bench.
# Environment: NATIVE_DIR (default build/bench), RUNS (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath -m "${NATIVE_DIR:-$(pwd)/build/bench}")
runs=${RUNS:-10}
cmake --preset bench -B "$native" >/dev/null
cmake --build "$native" -j6 --target tkr20 >/dev/null
tkr20="$native/bin/tkr20"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TKR_SIM_MEMORY_FILE="$work/switch.mem"
export TKR_SIM_SETUP="switch 0x40"

# The plan; a journal line of each location's real block, taken from one
# provisioning per distinct configuration (the blocks repeat every 1,024 rows).
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
with open(f"{work}/plan.csv", "w") as plan:
    plan.write("location;rockers;1A;2A;address;note\n")
    for i in range(10000):
        plan.write(f"Raum {i};2;mode=dim-1-button address=device:{i % 64};"
                   f"mode=go-to-scene scene={i % 16} address=group:{i % 16};0x40;Etage {i // 40}\n")
PY
"$tkr20" --kit sim provision "$work/plan.csv" --location "Raum 0" --journal "$work/one.csv" >/dev/null
python3 - "$work" <<'PY'
import random, sys, zlib
work = sys.argv[1]
lines = open(f"{work}/one.csv").read().splitlines()
header, sample = lines[0], lines[1].split(",")
def line(location, result, after):
    body = ",".join([sample[0], location, sample[2], sample[3], result, sample[5], after, sample[7]])
    return f"{body},{zlib.crc32(body.encode()):08X}\n"
random.seed(24)
def journal(name, count):
    with open(f"{work}/{name}", "w") as out:
        out.write(header + "\n")
        for n in range(count):
            out.write(line(f"Raum {random.randrange(9000)}", "failed:verify", sample[6]))
journal("plan.journal.csv", 100000)
journal("big.journal.csv", 500000)
PY
ls -l "$work"/*.journal.csv | awk '{print $5, $9}'

echo "== plan check: 10,000 locations, 100,000 journal lines; provision --next on them (every line a failure, so --next takes Raum 0)"
for run in $(seq "$runs"); do
  /usr/bin/time -f "%e s %M KiB" "$tkr20" --kit sim plan check "$work/plan.csv" >/dev/null 2>>"$work/check.times"
  cp "$work/plan.journal.csv" "$work/next.journal.csv"
  /usr/bin/time -f "%e s %M KiB" "$tkr20" --kit sim provision "$work/plan.csv" --next \
    --journal "$work/next.journal.csv" >/dev/null 2>>"$work/next.times"
done
echo "plan check (wall, peak RSS), sorted:"; sort -n "$work/check.times" | tr '\n' ';'; echo
echo "provision --next (wall, peak RSS), sorted:"; sort -n "$work/next.times" | tr '\n' ';'; echo

echo "== peak memory of plan check reading a journal of $(du -m "$work/big.journal.csv" | cut -f1) MB"
/usr/bin/time -f "%e s %M KiB" "$tkr20" --kit sim plan check "$work/plan.csv" --journal "$work/big.journal.csv" >/dev/null
