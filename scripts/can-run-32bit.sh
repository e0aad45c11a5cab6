#!/usr/bin/env bash
# Succeeds when this kernel itself runs 32-bit x86 Linux programs (Wine's 32-bit loader is one).
# Some kernels are booted with 32-bit emulation off, and a user-mode emulator registered in
# binfmt_misc then answers for them, also inside a chroot or container that cannot see
# binfmt_misc at all. So a tiny static 32-bit program asks uname(2) for the machine: the kernel
# tells a 32-bit process its own machine, an emulator the one it emulates.
#   can-run-32bit.sh [-v]    -v prints "native", "emulated" or "none"
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$root/build"
# In the build folder, not /tmp: a temporary folder mounted noexec would look like "none".
tmp=$(mktemp -d "$root/build/probe32.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
if ! as --32 -o "$tmp/probe.o" "$root/scripts/uname-machine-i386.s" ||
   ! ld -m elf_i386 -o "$tmp/probe" "$tmp/probe.o"; then
  echo "can-run-32bit: cannot build the 32-bit probe (binutils missing?)" >&2
  exit 2
fi
machine=$("$tmp/probe" 2>/dev/null)
if [ -z "$machine" ]; then answer=none
elif [ "$machine" = "$(uname -m)" ]; then answer=native
else answer=emulated
fi
[ "${1:-}" = -v ] && echo "$answer"
[ $answer = native ]
