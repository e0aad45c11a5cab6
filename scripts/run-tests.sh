#!/usr/bin/env bash
# Runs the ctest suites of the built configurations and closes with one line for all of them.
#   run-tests.sh NATIVE_DIR WIN64_DIR WIN32_DIR
# The native tests, then the 64-bit twin and the 32-bit product, every test of each: the product's
# programs run natively where the kernel runs 32-bit programs, else under the user-mode emulator
# that the setup registered. The two Windows suites run side by side (each Windows program has a
# Wine session of its own); their output is shown one suite after the other. The Wine prefix and
# its slot copies are made first, so that no program's time limit pays for them.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
passed=0
failed=0
status=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Runs one suite into its log; the exit status of ctest goes into the log's .status file.
run_suite() {
  local dir=$1 log=$2; shift 2
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "$@") >"$log" 2>&1
  echo $? >"$log.status"
}

count_suite() {
  local log=$1 line
  cat "$log"
  [ "$(cat "$log.status")" = 0 ] || status=1
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=$((failed + BASH_REMATCH[1]))
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
  fi
}

run_suite "$1" "$logs/native"
count_suite "$logs/native"
if [ -n "${DISPLAY:-}" ]; then
  how=$("$root/scripts/can-run-32bit.sh" -v)
  echo "run-tests: 32-bit programs run $how here"
  "$root/scripts/wine-run.sh" --prepare || status=1
  # Together as many programs at once as there are Wine slots (one per core), so that no program's
  # time limit runs while it waits for a slot: half the jobs each, or, where the product's programs
  # are emulated and so take longer, five eighths of them for the product.
  if [ "$how" = emulated ]; then jobs64=$((jobs * 3 / 8)); else jobs64=$((jobs / 2)); fi
  [ $jobs64 -ge 1 ] || jobs64=1
  jobs32=$((jobs - jobs64))
  [ $jobs32 -ge 1 ] || jobs32=1
  jobs=$jobs64 run_suite "$2" "$logs/win64" &
  # Under the emulator a 32-bit Wine process that runs many threads now and then dies in Wine's own
  # heap or stops for good; such a program runs once more, its first run's output kept in the log.
  retry=()
  [ "$how" != emulated ] || retry=(--repeat until-pass:2)
  jobs=$jobs32 run_suite "$3" "$logs/win32" "${retry[@]}" &
  wait
  count_suite "$logs/win64"
  count_suite "$logs/win32"
else
  echo "run-tests: no display for the Windows tests" >&2
  status=1
fi
echo
echo "all suites: $passed passed, $failed failed"
exit $status
