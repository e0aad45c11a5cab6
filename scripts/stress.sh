#!/usr/bin/env bash
# Runs the Windows suites again and again on a loaded machine, to bring out hangs and races:
#   stress.sh RUNS WIN64_DIR [WIN32_DIR]
# VUDO_STRESS_HOGS busy processes (one per core unless set) load the machine meanwhile. Prints each
# run, every failed test (its output is kept in build/stress), and the slowest program of all runs.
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

"$root/scripts/wine-run.sh" --prepare || exit 1
results=$(mktemp)
# The output of runs with failures is kept here; the others are removed.
keep=${VUDO_STRESS_LOGS:-$root/build/stress}
mkdir -p "$keep"
failures=0
for ((run = 1; run <= runs; run++)); do
  start=$SECONDS
  for dir in "${dirs[@]}"; do
    # "n/m Test #k: name ....   Passed   1.23 sec" -> run, suite, name, result, seconds
    log=$keep/run$run-$(basename "$dir").log
    (cd "$dir" && ctest -j "$jobs" --output-on-failure 2>&1) | tee "$log" |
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
  for dir in "${dirs[@]}"; do
    log=$keep/run$run-$(basename "$dir").log
    if grep -q '^ *[0-9]*/[0-9]* Test.*\*\*\*' "$log"; then echo "stress:   output in $log"; else rm -f "$log"; fi
  done
done
echo "stress: $runs runs, $failures failed tests, $hogs busy processes"
sort -k5 -n -r "$results" | head -n 1 | awk '{ print "stress: slowest program " $2 "/" $3 ", " $5 " s in run " $1 }'
rm -f "$results"
[ $failures = 0 ]
