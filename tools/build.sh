#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# The one way our scripts build: a preset of CMakePresets.json, in the preset's folder.
# It installs what the build needs first (the list tools/packages/build), and builds the whole
# preset or only the target named; build_dir in tools/lib/build-dir.sh prints the folder.
# Builds on a shared machine take turns through the lock file /tmp/ferdolin-build.lock; a script
# started under that lock already (`flock /tmp/ferdolin-build.lock tools/build.sh`) keeps it.
# Usage: tools/build.sh [--preset NAME] [--target TARGET] [CONFIGURE OPTION...]
#   NAME defaults to "default"; the options go to CMake's configure step, for example
#   -DFERDOLIN_MAKER_NAME="Kiss Anna".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/build-lock.sh
. "$root/tools/lib/build-lock.sh"
# shellcheck source=tools/lib/build-jobs.sh
. "$root/tools/lib/build-jobs.sh"

preset=default
target=()
while [ $# -gt 0 ]; do
  case "$1" in
  --preset) preset="$2" && shift 2 ;;
  --target) target=(--target "$2") && shift 2 ;;
  *) break ;;
  esac
done

"$root/tools/install-packages.sh" @build
cd "$root"
take_build_lock /tmp/ferdolin-build.lock
cmake --preset "$preset" "$@"
# As many jobs as the processors and the memory allow, counted once the lock is taken.
jobs="$(build_jobs)"
echo "build: preset $preset, $jobs jobs"
cmake --build --preset "$preset" --parallel "$jobs" "${target[@]}"
