#!/usr/bin/env bash
# Builds one target of the normal build in build/ (or $FERDOLIN_BUILD_DIR), configuring it first
# if need be. Builds on a shared machine take turns through a lock file.
# Usage: tools/build-target.sh TARGET
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FERDOLIN_BUILD_DIR:-$root/build}"
jobs="${FERDOLIN_BUILD_JOBS:-2}"
lock=(flock /tmp/ferdolin-build.lock)
command -v flock >/dev/null || lock=()

[ -f "$build/CMakeCache.txt" ] || (cd "$root" && "${lock[@]}" cmake --preset default -B "$build")
"${lock[@]}" cmake --build "$build" --target "$1" --parallel "$jobs"
