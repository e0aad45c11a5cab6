#!/usr/bin/env bash
# Runs one Windows program under Wine for the tests and the preview:
#   wine-run.sh [--timeout SECONDS] PROGRAM.exe [ARGS...]
# Uses a throwaway prefix (VUDO_WINEPREFIX, made once, with Wine's own fonts installed), an Xvfb
# display when none is set, no Wine debug output, and the loader that fits the program: 64-bit
# programs go straight to wine64, 32-bit ones to Wine's 32-bit loader.
set -euo pipefail

limit=600
if [ "${1:-}" = --timeout ]; then limit=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [--timeout S] PROGRAM [ARGS...]" >&2; exit 2; }

here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${VUDO_WINEPREFIX:-$here/../build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

if [ -z "${DISPLAY:-}" ]; then
  exec "$here/with-display.sh" "$0" --timeout "$limit" "$@"
fi

wine32=/usr/lib/wine/wine
wine64=/usr/lib/wine/wine64
if [ -x "$wine64" ]; then export WINEARCH=win64; boot=$wine64; else export WINEARCH=win32; boot=$wine32; fi

# The machine field of the PE header: 8664 is x86-64, 014c is i386.
machine() {
  local lfanew
  lfanew=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  od -An -tx2 -j$((lfanew + 4)) -N2 "$1" | tr -d ' '
}

init_prefix() {
  [ -f "$WINEPREFIX/.vudo-ready" ] && return
  echo "wine-run: preparing the Wine prefix $WINEPREFIX (once)" >&2
  "$boot" wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  # Wine does not pick up its own fonts from the system folder here; the dialogs need
  # "MS Sans Serif", "Small Fonts", "Fixedsys" and "Tahoma" to resolve to themselves.
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  mkdir -p "$fonts"
  cp -n /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts"/ 2>/dev/null || true
  touch "$WINEPREFIX/.vudo-ready"
}

mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  init_prefix
) 9>"$WINEPREFIX.lock"

case $(machine "$1") in
  8664) loader=$wine64 ;;
  *) loader=$wine32 ;;
esac
exec timeout --kill-after=5 "$limit" "$loader" "$@"
