#!/usr/bin/env bash
# Installs what the build needs, then configures with a preset of CMakePresets.json
# ($FERDOLIN_PRESET, default "default") and builds into build/ (or $FERDOLIN_BUILD_DIR).
# Extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FERDOLIN_BUILD_DIR:-$root/build}"

"$root/tools/install-build-packages.sh"

(cd "$root" && cmake --preset "${FERDOLIN_PRESET:-default}" -B "$build" "$@")
cmake --build "$build" --parallel "$(nproc)"
