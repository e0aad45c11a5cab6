#!/usr/bin/env bash
# Installs everything the build and the tests need on a Debian machine, and cross-builds the
# third-party libraries into build/deps/prefix. Safe to run again: each step checks first.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps=${VUDO_DEPS_DIR:-$root/build/deps}

packages=(
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  libz-mingw-w64-dev
  wine wine32:i386 wine64 fonts-wine xvfb x11-utils imagemagick qemu-user-static
  cmake make g++ clang libclang-rt-14-dev libfuzzer-14-dev googletest libgtest-dev libbenchmark-dev zlib1g-dev
  python3 dpkg-dev file
)

log() { printf '[setup] %s\n' "$*"; }

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# A deb-src entry mirroring the machine's own Debian entries, so that `apt-get source` works.
# Only entries for this release's suites are copied; the mirror address comes from them.
ensure_source_entries() {
  local out=/etc/apt/sources.list.d/vudovez1-deb-src.sources codename
  [ -f "$out" ] && return 1
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { log "cannot tell the Debian release"; exit 1; }
  local tmp
  tmp=$(mktemp)
  python3 - "$codename" "$tmp" <<'PY'
import glob, re, sys
codename, out = sys.argv[1], sys.argv[2]
stanzas = []
for path in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    if 'vudovez1' in path:
        continue
    for block in re.split(r'\n\s*\n', open(path).read()):
        fields = {}
        for line in block.splitlines():
            if line.startswith('#') or ':' not in line or line[0].isspace():
                continue
            k, v = line.split(':', 1)
            fields[k.strip()] = v.strip()
        if 'deb' not in fields.get('Types', '').split():
            continue
        if fields.get('Enabled', 'yes') == 'no':
            continue
        if not any(s.startswith(codename) for s in fields.get('Suites', '').split()):
            continue
        fields['Types'] = 'deb-src'
        stanzas.append('\n'.join(f'{k}: {v}' for k, v in fields.items()))
for path in ['/etc/apt/sources.list'] + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        parts = line.split()
        if len(parts) < 4 or parts[0] != 'deb':
            continue
        opts = []
        rest = parts[1:]
        if rest[0].startswith('['):
            while not rest[0].endswith(']'):
                opts.append(rest.pop(0))
            opts.append(rest.pop(0))
        uri, suite, comps = rest[0], rest[1], rest[2:]
        if not suite.startswith(codename):
            continue
        stanza = f'Types: deb-src\nURIs: {uri}\nSuites: {suite}\nComponents: {" ".join(comps)}'
        signed = re.search(r'signed-by=([^\] ]+)', ' '.join(opts))
        if signed:
            stanza += f'\nSigned-By: {signed.group(1)}'
        stanzas.append(stanza)
if not stanzas:
    sys.exit('no Debian apt entry to derive a source entry from')
open(out, 'w').write('\n\n'.join(stanzas) + '\n')
PY
  as_root install -m 0644 "$tmp" "$out"
  rm -f "$tmp"
  log "added $out"
  return 0
}

install_packages() {
  local need_update=0
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
    need_update=1
  fi
  if ensure_source_entries; then need_update=1; fi
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && [ $need_update = 0 ] && return
  log "installing: ${missing//$'\n'/ }"
  as_root apt-get update -qq
  # shellcheck disable=SC2086
  [ -z "$missing" ] || as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# apt-get source into $deps/src/<name>; prints the unpacked folder.
fetch_source() {
  local name=$1
  mkdir -p "$deps/src/$name"
  local dir
  dir=$(find "$deps/src/$name" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$deps/src/$name" && apt-get source -qq "$name" >/dev/null 2>&1) ||
      { log "apt-get source $name failed"; exit 1; }
    dir=$(find "$deps/src/$name" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  fi
  echo "$dir"
}

# The libraries are built once per target: $1 is i686 or x86_64.
build_libjpeg() {
  local arch=$1 prefix=$deps/$1 toolchain=$root/cmake/mingw-$1.cmake
  [ -f "$prefix/lib/libjpeg.a" ] && return
  log "cross-building libjpeg-turbo ($arch)"
  local src
  src=$(fetch_source libjpeg-turbo)
  cmake -S "$src" -B "$deps/build/$arch/libjpeg" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DWITH_SIMD=OFF \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF >/dev/null
  cmake --build "$deps/build/$arch/libjpeg" -j "$(nproc)" --target jpeg-static >/dev/null
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$deps/build/$arch/libjpeg/libjpeg.a" "$prefix/lib/"
  cp "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h" "$deps/build/$arch/libjpeg/jconfig.h" "$prefix/include/"
}

build_giflib() {
  local arch=$1 prefix=$deps/$1
  [ -f "$prefix/lib/libgif.a" ] && return
  log "cross-building giflib ($arch)"
  local src obj
  src=$(fetch_source giflib)
  obj=$deps/build/$arch/giflib
  mkdir -p "$obj" "$prefix/lib" "$prefix/include"
  for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
    "$arch-w64-mingw32-gcc-posix" -O2 -c "$src/$f.c" -I"$src" -o "$obj/$f.o"
  done
  "$arch-w64-mingw32-ar" rcs "$prefix/lib/libgif.a" "$obj"/*.o
  cp "$src/gif_lib.h" "$prefix/include/"
}

build_gtest() {
  local arch=$1 prefix=$deps/$1 toolchain=$root/cmake/mingw-$1.cmake
  [ -f "$prefix/lib/libgtest.a" ] && return
  log "cross-building GoogleTest ($arch)"
  cmake -S /usr/src/googletest -B "$deps/build/$arch/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=ON \
    -Dgtest_force_shared_crt=OFF >/dev/null
  cmake --build "$deps/build/$arch/googletest" -j "$(nproc)" >/dev/null
  cmake --install "$deps/build/$arch/googletest" >/dev/null
}

# Wine's 32-bit loader is a 32-bit Linux program. Where the kernel has 32-bit emulation switched
# off, 32-bit programs are started through qemu's user-mode emulator instead (slow, but it works).
ensure_32bit_programs_run() {
  scripts/can-run-32bit.sh && return
  local misc=/proc/sys/fs/binfmt_misc
  [ -e "$misc/register" ] || as_root mount -t binfmt_misc binfmt_misc "$misc"
  if [ ! -e "$misc/qemu-i386" ]; then
    log "registering qemu-i386 for 32-bit programs"
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' |
      as_root tee "$misc/register" >/dev/null
  fi
  [ "$(cat "$misc/qemu-i386" | head -n 1)" = enabled ] || echo 1 | as_root tee "$misc/qemu-i386" >/dev/null
}

cd "$root"
install_packages
ensure_32bit_programs_run
for arch in i686 x86_64; do
  build_libjpeg $arch
  build_giflib $arch
  build_gtest $arch
done
