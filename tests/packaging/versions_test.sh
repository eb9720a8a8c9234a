#!/usr/bin/env bash
# Every carrier of the version number says the project's version: the
# program's version block and About box, the setup program's version block
# and file name, the zip's file name, and the console tool's version block and
# --version when the build has one. (The installer test checks the uninstall
# entry's DisplayVersion against the same number.)
# Usage: versions_test.sh <version> <tkr_version_probe.exe> <program.exe> <zip> <setup.exe> [console tool]
# Runs inside the prefix of scripts/wine-env.sh.
set -euo pipefail
version=$1 probe=$2 program=$3 zip=$4 setup=$5 cli=${6:-}
IFS=. read -r major minor patch <<<"$version"
quad="$version.0"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() {
  if [ "$2" == "$3" ]; then echo "ok   $1: $2"; else fail "$1: expected '$3', got '$2'"; fi
}
# One line of the probe's output for <file>, without its key.
probed() { sed -n "s/^$2 //p" <<<"$1"; }
probe() { wine "$probe" "$(winepath -w "$1")" 2>&1 | tr -d '\r'; }

check_version_block() {
  local what=$1 out=$2
  check_eq "$what fixed file and product version" "$(probed "$out" fixed)" "$quad $quad"
  check_eq "$what FileVersion" "$(probed "$out" FileVersion)" "$quad"
  check_eq "$what ProductVersion" "$(probed "$out" ProductVersion)" "$quad"
}

out=$(probe "$program")
check_version_block "program" "$out"
check_eq "About box" "$(probed "$out" about)" "TKR20 Konfigurator, Version $major.$minor"

check_version_block "setup program" "$(probe "$setup")"
check_eq "setup program's name" "$(basename "$setup")" "TKR20-Konfigurator-$version-setup.exe"
[ -f "$setup" ] || fail "no $setup"
check_eq "zip's name" "$(basename "$zip")" "TKR20-Konfigurator-$version.zip"
[ -f "$zip" ] || fail "no $zip"

if [ -n "$cli" ]; then
  check_version_block "console tool" "$(probe "$cli")"
  said=$(wine "$cli" --version 2>&1 | tr -d '\r')
  if grep -qw -- "$version" <<<"$said"; then
    echo "ok   console tool --version: $said"
  else
    fail "console tool --version says '$said', not $version"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures carrier(s) disagree with $version"
  exit 1
fi
echo "versions: every carrier says $version"
