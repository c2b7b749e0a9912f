#!/usr/bin/env bash
# Soak run: 10,000 mixed user actions (searches, scrolling, entries opened, resets) in one
# headless instance of the real program. Fails when resident memory grows by more than 1 MiB
# after the warm-up, or the count of open file descriptors changes. Takes a minute or two, so it
# is not part of the test suite. Uses the normal build in build/ (or $FERDOLIN_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FERDOLIN_BUILD_DIR:-$root/build}"
jobs="${FERDOLIN_BUILD_JOBS:-2}"
# Builds on a shared machine take turns.
lock=(flock /tmp/ferdolin-build.lock)
command -v flock >/dev/null || lock=()

[ -f "$build/CMakeCache.txt" ] || "${lock[@]}" cmake -S "$root" -B "$build"
"${lock[@]}" cmake --build "$build" --target soak_session --parallel "$jobs"

# The session makes and removes its own working directory.
QT_QPA_PLATFORM=offscreen "$build/tests/faults/soak_session"
