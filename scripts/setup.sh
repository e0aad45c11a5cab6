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
  wine wine32:i386 wine64 fonts-wine xvfb x11-utils imagemagick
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

# Writes apt entries derived from the machine's own Debian entries of this release (the mirror
# address and key come from them) into a file:
#   write_derived_entries src FILE        a deb-src entry for each of the release's suites, so that
#                                         `apt-get source` works;
#   write_derived_entries backports FILE  a deb entry for the release's backports suite, from the
#                                         entries of the release itself.
write_derived_entries() {
  local mode=$1 out=$2 codename tmp
  codename=$(release_codename)
  tmp=$(mktemp)
  python3 - "$codename" "$mode" "$tmp" <<'PY'
import glob, re, sys
codename, mode, out = sys.argv[1:4]

def wanted(suite):
    return suite == codename if mode == 'backports' else suite.startswith(codename)

def entry(uri, suites, comps, signed):
    kind, suites = ('deb', [codename + '-backports']) if mode == 'backports' else ('deb-src', suites)
    stanza = f'Types: {kind}\nURIs: {uri}\nSuites: {" ".join(suites)}\nComponents: {comps}'
    return stanza + (f'\nSigned-By: {signed}' if signed else '')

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
        if 'deb' not in fields.get('Types', '').split() or fields.get('Enabled', 'yes') == 'no':
            continue
        suites = [s for s in fields.get('Suites', '').split() if wanted(s)]
        if suites:
            stanzas.append(entry(fields.get('URIs', ''), suites, fields.get('Components', 'main'),
                                 fields.get('Signed-By')))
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
        if not wanted(suite):
            continue
        signed = re.search(r'signed-by=([^\] ]+)', ' '.join(opts))
        stanzas.append(entry(uri, [suite], ' '.join(comps), signed.group(1) if signed else None))
stanzas = list(dict.fromkeys(stanzas))
if not stanzas:
    sys.exit('no Debian apt entry to derive a source entry from')
open(out, 'w').write('\n\n'.join(stanzas) + '\n')
PY
  as_root install -m 0644 "$tmp" "$out"
  rm -f "$tmp"
  log "added $out"
}

release_codename() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { log "cannot tell the Debian release" >&2; exit 1; }
  echo "$codename"
}

ensure_source_entries() {
  local out=/etc/apt/sources.list.d/vudovez1-deb-src.sources
  [ -f "$out" ] && return 1
  write_derived_entries src "$out"
}

install_packages() {
  local need_update=0
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
    need_update=1
  fi
  local missing
  missing=$(missing_packages)
  if [ -n "$missing" ] || [ $need_update = 1 ]; then
    log "installing: ${missing//$'\n'/ }"
    as_root apt-get update -qq
    # shellcheck disable=SC2086
    [ -z "$missing" ] || as_root env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends $missing >/dev/null
  fi
  # After the packages: deriving the entry takes python3, which a bare system lacks.
  if ensure_source_entries; then as_root apt-get update -qq; fi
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
# off, 32-bit programs are started through qemu's user-mode emulator instead. Releases of it before
# 10 crash Wine's 32-bit processes (a prefix does not boot, long runs die), so 10 or newer is
# installed: on Debian 12 from its backports suite, pinned so that nothing else comes from there;
# on a newer release its own. A machine whose kernel runs 32-bit programs itself gets none of it.
emulator_major() {
  qemu-i386 --version 2>/dev/null | sed -n 's/^qemu-i386 version \([0-9]*\)\..*/\1/p'
}

install_emulator() {
  [ "$(emulator_major)" -ge 10 ] 2>/dev/null && return
  if [ "$(release_codename)" = bookworm ]; then
    local entry=/etc/apt/sources.list.d/vudovez1-backports.sources
    local pin=/etc/apt/preferences.d/vudovez1-backports
    [ -f "$entry" ] || write_derived_entries backports "$entry"
    if [ ! -f "$pin" ]; then
      printf '%s\n' '# Only the user-mode emulator comes from backports.' \
        'Package: *' 'Pin: release n=bookworm-backports' 'Pin-Priority: -1' '' \
        'Package: qemu-user' 'Pin: release n=bookworm-backports' 'Pin-Priority: 990' >"$pin.tmp"
      as_root install -m 0644 "$pin.tmp" "$pin"
      rm -f "$pin.tmp"
    fi
  fi
  log "installing qemu's user-mode emulator"
  as_root apt-get update -qq
  # It replaces Debian 12's own qemu-user-static, which an earlier setup may have installed.
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends qemu-user >/dev/null
  [ "$(emulator_major)" -ge 10 ] 2>/dev/null ||
    { log "qemu-i386 10 or newer is needed to run 32-bit programs here; found: $(emulator_major)"; exit 1; }
}

# binfmt_misc hands every i386 ELF program to the emulator. The F flag opens the emulator now, so
# that it also answers inside a chroot or container that lacks it. An older entry (another
# emulator, or without F) is replaced.
register_emulator() {
  local misc=/proc/sys/fs/binfmt_misc qemu
  qemu=$(command -v qemu-i386)
  [ -e "$misc/register" ] || as_root mount -t binfmt_misc binfmt_misc "$misc"
  local entry=$misc/qemu-i386
  if [ -e "$entry" ] && grep -qx "interpreter $qemu" "$entry" && grep -q '^flags: .*F' "$entry"; then
    [ "$(head -n 1 "$entry")" = enabled ] || echo 1 | as_root tee "$entry" >/dev/null
    return
  fi
  [ -e "$entry" ] && echo -1 | as_root tee "$entry" >/dev/null
  log "registering $qemu for 32-bit programs"
  printf '%s' ":qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:$qemu:F" |
    as_root tee "$misc/register" >/dev/null
}

ensure_32bit_programs_run() {
  scripts/can-run-32bit.sh && return
  install_emulator
  register_emulator
  [ "$(scripts/can-run-32bit.sh -v)" = emulated ] || { log "32-bit programs still do not run"; exit 1; }
}

cd "$root"
install_packages
ensure_32bit_programs_run
for arch in i686 x86_64; do
  build_libjpeg $arch
  build_giflib $arch
  build_gtest $arch
done
