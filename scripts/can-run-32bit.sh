#!/usr/bin/env bash
# Succeeds when this kernel runs 32-bit x86 Linux programs natively (Wine's 32-bit loader is one).
# Some kernels are booted with ia32_emulation=off; qemu-i386 through binfmt_misc then stands in,
# and is switched off for the moment of the test so that it cannot answer for the kernel.
loader=/lib/ld-linux.so.2
[ -e "$loader" ] || exit 1
entry=/proc/sys/fs/binfmt_misc/qemu-i386
if [ -e "$entry" ] && head -n 1 "$entry" | grep -qx enabled && [ -w "$entry" ]; then
  echo 0 >"$entry"
  "$loader" --version >/dev/null 2>&1
  status=$?
  echo 1 >"$entry"
  exit $status
fi
"$loader" --version >/dev/null 2>&1
