#!/usr/bin/env bash
# Builds Ferdolin.exe, its installer and the portable archive for 64-bit Windows on Debian 12,
# with MinGW-w64 and a static Qt (tools/windows/toolchain.sh makes and caches it). Results:
#   build-windows/Ferdolin.exe
#   build-windows/ferdolin-<version>-win64-setup.exe
#   build-windows/ferdolin-<version>-win64-portable.zip
#   build-windows/windows-packages.txt, which names the two packages and the version
# Extra arguments go to CMake's configure step. The folders can be changed with
# FERDOLIN_WINDOWS_BUILD_DIR and FERDOLIN_WINDOWS_HOST_DIR.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${FERDOLIN_WINDOWS_BUILD_DIR:-$root/build-windows}"
host="${FERDOLIN_WINDOWS_HOST_DIR:-$root/build-windows-host}"

"$root/tools/windows/toolchain.sh"
"$root/tools/install-build-packages.sh" @windows-installer

# A preset of CMakePresets.json, into the given folder.
configure() {
  local preset="$1" folder="$2"
  shift 2
  (cd "$root" && cmake --preset "$preset" -B "$folder" "$@")
}

# Both builds use -O2 (RelWithDebInfo): GCC 12 at -O3 warns falsely about joining
# std::strings (-Wrestrict). The lexicon is built on this machine, by a native build_lexicon.
configure windows-host "$host"
cmake --build "$host" --target build_lexicon

configure windows "$build" -DFERDOLIN_HOST_BUILD_LEXICON="$host/lexicon_builder/build_lexicon" "$@"
cmake --build "$build" --parallel "$(nproc)"
cmake --build "$build" --target installer
