#!/usr/bin/env bash
# The one way our scripts build: installs what the build needs (the list tools/packages/build),
# configures a preset of CMakePresets.json and builds it there, or only the target named.
# Builds on a shared machine take turns through a lock file; a script started under that lock
# already (`flock /tmp/ferdolin-build.lock tools/build.sh`) keeps it and goes on.
# Usage: tools/build.sh [--preset NAME] [--target TARGET] [CONFIGURE OPTION...]
#   NAME defaults to "default" (build/); the options go to CMake's configure step, for example
#   -DFERDOLIN_MAKER_NAME="Kiss Anna".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_lock=/tmp/ferdolin-build.lock

preset=default
target=()
while [ $# -gt 0 ]; do
  case "$1" in
  --preset) preset="$2" && shift 2 ;;
  --target) target=(--target "$2") && shift 2 ;;
  *) break ;;
  esac
done

# flock(1) hands the locked descriptor to the command it starts: when this script holds one, it
# runs under the lock already, and a descriptor of its own would wait for itself forever. The
# lock lasts until the script ends.
take_build_lock() {
  local descriptor
  for descriptor in "/proc/$BASHPID/fd/"*; do
    if [ "$(readlink "$descriptor")" = "$build_lock" ]; then
      flock "${descriptor##*/}"
      return
    fi
  done
  touch "$build_lock" 2>/dev/null || true # someone else's lock file may be read-only to us
  exec 9<"$build_lock"
  flock 9
}

"$root/tools/install-packages.sh" @build
cd "$root"
take_build_lock
cmake --preset "$preset" "$@"
cmake --build --preset "$preset" "${target[@]}"
