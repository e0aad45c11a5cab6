#!/usr/bin/env bash
# Runs one Windows program under Wine for the tests and the preview:
#   wine-run.sh [--timeout SECONDS] [--isolated] PROGRAM.exe [ARGS...]
#   wine-run.sh --prepare      makes the prefix and every slot copy, runs nothing
# Uses a throwaway prefix (VUDO_WINEPREFIX, made once, with Wine's own fonts installed and the X11
# driver's "Managed" setting off), an Xvfb display when none is set, no Wine debug output, and the
# loader that fits the program: 64-bit programs go straight to wine64, 32-bit ones to Wine's 32-bit
# loader.
#
# --isolated gives the program a Wine session, an X display and a folder of its own, so that test
# programs can run side by side: programs of one session share their windows, focus, foreground
# window and clipboard, and would find and drive each other's dialogs; programs of one folder share
# the library's error log. Each session runs in one of a few slot prefixes, hard-linked copies of
# the main one made once; a slot is held (flock) while it is in use.
set -euo pipefail

limit=600
isolated=0
prepare=0
while [ $# -gt 0 ]; do
  case $1 in
    --timeout) limit=$2; shift 2 ;;
    --isolated) isolated=1; shift ;;
    --prepare) prepare=1; shift ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || [ $prepare = 1 ] || { echo "usage: $0 [--timeout S] [--isolated] PROGRAM [ARGS...] | --prepare" >&2; exit 2; }

here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${VUDO_WINEPREFIX:-$here/../build/wineprefix}
export WINEDEBUG=-all
# No crash debugger: a program that faults ends at once instead of waiting, frozen, for winedbg.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"

wine32=/usr/lib/wine/wine
wine64=/usr/lib/wine/wine64
if [ -x "$wine64" ]; then export WINEARCH=win64; boot=$wine64; else export WINEARCH=win32; boot=$wine32; fi

# What a ready prefix holds; a prefix made by an older version of this script is brought up to it.
ready_mark="fonts managed-off"

# The machine field of the PE header: 8664 is x86-64, 014c is i386.
machine() {
  local lfanew
  lfanew=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  od -An -tx2 -j$((lfanew + 4)) -N2 "$1" | tr -d ' '
}

init_prefix() {
  [ "$(cat "$WINEPREFIX/.vudo-ready" 2>/dev/null)" = "$ready_mark" ] && return
  echo "wine-run: preparing the Wine prefix $WINEPREFIX (once)" >&2
  [ -f "$WINEPREFIX/system.reg" ] || "$boot" wineboot -i >/dev/null 2>&1 || true
  # Wine does not pick up its own fonts from the system folder here; the dialogs need
  # "MS Sans Serif", "Small Fonts", "Fixedsys" and "Tahoma" to resolve to themselves.
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  mkdir -p "$fonts"
  cp -n /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts"/ 2>/dev/null || true
  # Without a window manager, a managed window that hides makes Wine wait about two seconds for
  # the manager's answer; unmanaged windows hide at once.
  "$boot" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  # The registry reaches its files when the session ends.
  wineserver -w
  echo "$ready_mark" >"$WINEPREFIX/.vudo-ready"
}

slot_count() { echo "${VUDO_WINE_SLOTS:-$(nproc)}"; }

# Brings slot $1's prefix up to the main one, while its lock is held: hard links for the system
# files, which Wine only reads; real copies of the registry and the system INI files, which it
# rewrites in place.
fill_slot() {
  local copy=$WINEPREFIX-slot$1
  cmp -s "$WINEPREFIX/.vudo-ready" "$copy/.vudo-ready" && return
  rm -rf "$copy"
  cp -al "$WINEPREFIX" "$copy"
  local file
  for file in "$copy"/*.reg "$copy"/drive_c/windows/*.ini; do
    [ -f "$file" ] && cp --remove-destination "${WINEPREFIX}${file#"$copy"}" "$file"
  done
  cp --remove-destination "$WINEPREFIX/.vudo-ready" "$copy/.vudo-ready"
}

# Takes a free slot (or waits for one) on fd 8, makes its prefix if needed and points WINEPREFIX at
# it. The slot's lock is inherited by the session's processes, so it is free again only once the
# whole session has ended.
take_slot() {
  local count slot
  count=$(slot_count)
  for ((slot = 0; slot < count; slot++)); do
    exec 8>"$WINEPREFIX.slot$slot.lock"
    flock -n 8 && break
  done
  if ((slot == count)); then
    slot=$((RANDOM % count))
    exec 8>"$WINEPREFIX.slot$slot.lock"
    flock 8
  fi
  fill_slot $slot
  export WINEPREFIX=$WINEPREFIX-slot$slot
}

# Every slot made before a test runs, so that no program's time limit pays for it.
prepare_slots() {
  local count slot
  count=$(slot_count)
  for ((slot = 0; slot < count; slot++)); do
    (
      flock 8
      fill_slot $slot
    ) 8>"$WINEPREFIX.slot$slot.lock"
  done
}

if [ -z "${DISPLAY:-}" ]; then
  opts=(--timeout "$limit")
  [ $isolated = 0 ] || opts+=(--isolated)
  [ $prepare = 0 ] || opts+=(--prepare)
  exec "$here/with-display.sh" "$0" "${opts[@]}" "$@"
fi

mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  init_prefix
) 9>"$WINEPREFIX.lock"

if [ $prepare = 1 ]; then
  exec 9<"$WINEPREFIX.lock"
  flock -s 9
  prepare_slots
  exit 0
fi

if [ $isolated = 1 ]; then
  # Shared: no prefix is brought up to date while a slot is copied from it.
  exec 9<"$WINEPREFIX.lock"
  flock -s 9
  take_slot
  exec 9<&-
  export VUDO_WINEPREFIX=$WINEPREFIX
  # The program runs from a folder of its own, with the DLLs of its build beside it: the library
  # writes its error log into the host program's folder, which two programs must not share.
  run=$WINEPREFIX.run
  rm -rf "$run"
  mkdir -p "$run"
  ln "$1" "$run/" 2>/dev/null || cp "$1" "$run/"
  for dll in "$(dirname "$1")"/*.dll; do
    [ -e "$dll" ] && { ln "$dll" "$run/" 2>/dev/null || cp "$dll" "$run/"; }
  done
  program=$run/$(basename "$1")
  shift
  exec env -u DISPLAY "$here/with-display.sh" "$0" --timeout "$limit" "$program" "$@"
fi

case $(machine "$1") in
  8664) loader=$wine64 ;;
  *) loader=$wine32 ;;
esac

# The program writes to a file that is shown as it grows: the Wine session's own processes, started
# by whichever program came first, inherit its output and would keep a pipe open (and the test
# runner waiting) until the last program of the session has ended.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
timeout --kill-after=5 "$limit" "$loader" "$@" >"$out" 2>&1 </dev/null &
program=$!
tail -s 0.2 -n +1 -f --pid=$program "$out" &
shown=$!
status=0
wait $program || status=$?
wait $shown || true
[ $status = 124 ] && echo "wine-run: $(basename "$1") did not end within $limit s" >&2
exit $status
