#!/usr/bin/env bash
# Runs the Windows suites again and again on a loaded machine, to bring out hangs and races:
#   stress.sh RUNS WIN64_DIR [WIN32_DIR]
# VUDO_STRESS_HOGS busy processes (one per core unless set) load the machine meanwhile. Prints each
# run, every failed test, and the slowest program of all runs.
set -uo pipefail
runs=${1:-10}
dirs=("${@:2}")
[ ${#dirs[@]} -ge 1 ] || { echo "usage: $0 RUNS WIN64_DIR [WIN32_DIR]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
hogs=${VUDO_STRESS_HOGS:-$(nproc)}
jobs=${JOBS:-$(nproc)}

pids=()
for ((i = 0; i < hogs; i++)); do
  (while :; do :; done) &
  pids+=($!)
done
trap '[ ${#pids[@]} = 0 ] || kill "${pids[@]}" 2>/dev/null' EXIT

results=$(mktemp)
failures=0
for ((run = 1; run <= runs; run++)); do
  start=$SECONDS
  for dir in "${dirs[@]}"; do
    filter=()
    if [[ $dir == *win32* ]] && ! "$root/scripts/can-run-32bit.sh"; then filter=(-L smoke32); fi
    # "n/m Test #k: name ....   Passed   1.23 sec" -> run, suite, name, result, seconds
    (cd "$dir" && ctest -j "$jobs" "${filter[@]}" 2>&1) |
      sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) [ .]*(.*[^ ]) +([0-9.]+) sec$/\1|\2|\3/p' |
      while IFS='|' read -r name result seconds; do
        result=${result//\*/}
        echo "$run $(basename "$dir") $name ${result// /_} $seconds"
      done >>"$results"
  done
  bad=$(awk -v r="$run" '$1 == r && $4 != "Passed"' "$results" | wc -l)
  failures=$((failures + bad))
  echo "stress: run $run of $runs: $((SECONDS - start)) s, $bad failed"
  awk -v r="$run" '$1 == r && $4 != "Passed" { print "stress:   " $2 "/" $3 ": " $4 " after " $5 " s" }' "$results"
done
echo "stress: $runs runs, $failures failed tests, $hogs busy processes"
sort -k5 -n -r "$results" | head -n 1 | awk '{ print "stress: slowest program " $2 "/" $3 ", " $5 " s in run " $1 }'
rm -f "$results"
[ $failures = 0 ]
