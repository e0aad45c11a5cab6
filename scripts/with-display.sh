#!/usr/bin/env bash
# Runs a command with an X display: the current one if DISPLAY is set, else a private Xvfb that is
# stopped when the command ends.
set -euo pipefail
if [ -n "${DISPLAY:-}" ]; then exec "$@"; fi

tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=:$(head -n 1 "$tmp/display")
status=0
"$@" || status=$?
# Wine's server belongs to this display's session: let it go before the display does.
prefix=${WINEPREFIX:-${VUDO_WINEPREFIX:-}}
if [ -n "$prefix" ] && command -v wineserver >/dev/null; then WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; fi
exit $status
