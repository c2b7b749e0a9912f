#!/usr/bin/env bash
# Installs what the build needs, then configures and builds into build/ (or $FERDOLIN_BUILD_DIR).
# Extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FERDOLIN_BUILD_DIR:-$root/build}"

"$root/tools/install-packages.sh" build-essential cmake ninja-build pkg-config \
  qt6-base-dev libsqlite3-dev fonts-wine \
  desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg-dev file

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" "$@"
cmake --build "$build" --parallel "$(nproc)"
