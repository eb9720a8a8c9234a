#!/bin/bash
# Drives tkr20's bash completion as bash does on Tab, through bash-completion's
# own functions: subcommands, options, option values and .tkr files.
# check_completion.sh <completion script> <scratch folder>
set -u
source /usr/share/bash-completion/bash_completion
source "$1"
work=$2
rm -rf "$work" && mkdir -p "$work/sub" && cd "$work" || exit 1
touch a.tkr b.tkr plan.csv notes.txt page.svg page.html run.jsonl
function=$(complete -p tkr20 | sed -E 's/.*-F ([^ ]+).*/\1/')

# The words of a command line whose last word is being completed.
completions() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" tkr20 "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

failed=0
while IFS='|' read -r line expected; do
  read -r -a words <<<"$line"
  [[ $line == *' ' ]] && words+=("")
  actual=$(completions "${words[@]}")
  if [[ "$actual" != "$expected" ]]; then
    echo "'$line': got '$actual', expected '$expected'"
    failed=1
  fi
done <<'CASES'
tkr20 |audit diff doctor help plan provision read report scan set show write 
tkr20 wr|write 
tkr20 --kit |iowkit linux replay: sim 
tkr20 --lang d|de 
tkr20 show |a.tkr b.tkr sub 
tkr20 write --d|--dongle --dry-run 
tkr20 write --lenient |a.tkr b.tkr sub 
tkr20 show --s|--strict 
tkr20 read -o |a.tkr b.tkr sub 
tkr20 diff a.tkr d|device 
tkr20 --json set a.tkr --j|--json 
tkr20 provision --lo|--location --loop 
tkr20 plan |check new 
tkr20 plan c|check 
tkr20 plan check |plan.csv sub 
tkr20 plan check --j|--journal --json 
tkr20 plan new --from |a.tkr b.tkr sub 
tkr20 provision |a.tkr b.tkr plan.csv sub 
tkr20 write --h|--help 
tkr20 set a.tkr |1A 1B 2A 2B address= level= mode= rockers= scene= 
tkr20 set a.tkr 2B mo|mode= 
tkr20 --lang de set |a.tkr b.tkr sub 
tkr20 set a.tkr 1A mode = d|deadman dim-1-button dim-2-button direct-level 
tkr20 set a.tkr rockers = |1 2 
tkr20 report a.tkr -o |page.html page.svg sub 
tkr20 --kit r|replay: 
tkr20 --kit replay : |run.jsonl sub 
tkr20 --record |run.jsonl sub 
CASES
[[ $failed == 0 ]] && echo "the completion offers what each case expects"
exit $failed
