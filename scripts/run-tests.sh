#!/usr/bin/env bash
# Runs the ctest suites of the built configurations and closes with one line for all of them.
#   run-tests.sh NATIVE_DIR WIN64_DIR WIN32_DIR
# Every test runs natively or in the 64-bit twin; the 32-bit product runs all its tests where the
# kernel starts 32-bit programs, else only its smoke tests (32-bit programs are then emulated,
# about a minute each).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
passed=0
failed=0
status=0

suite() {
  local dir=$1; shift
  local log
  log=$(mktemp)
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "$@") 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" = 0 ] || status=1
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=$((failed + BASH_REMATCH[1]))
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
  fi
  rm -f "$log"
}

suite "$1"
if [ -n "${DISPLAY:-}" ]; then
  suite "$2"
  if "$root/scripts/can-run-32bit.sh"; then suite "$3"; else suite "$3" -L smoke32; fi
else
  echo "run-tests: no display for the Windows tests" >&2
  status=1
fi
echo
echo "all suites: $passed passed, $failed failed"
exit $status
