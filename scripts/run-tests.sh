#!/usr/bin/env bash
# Runs the ctest suites of the built configurations and closes with one line for all of them.
#   run-tests.sh NATIVE_DIR WIN64_DIR WIN32_DIR
# Every test runs natively or in the 64-bit twin; the 32-bit product runs all its tests where the
# kernel starts 32-bit programs, else only its smoke tests (32-bit programs are then emulated,
# about a minute each). The two Windows suites run side by side (each Windows program has a Wine
# session of its own); their output is shown one suite after the other.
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
  if "$root/scripts/can-run-32bit.sh"; then win32=(); else win32=(-L smoke32); fi
  run_suite "$2" "$logs/win64" &
  run_suite "$3" "$logs/win32" "${win32[@]}" &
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
