#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $FERDOLIN_ASAN_BUILD_DIR) and runs the whole test suite there. A sanitizer
# report ends the process that made it with a non-zero code, so the test fails, and so does this
# script. Leaks are checked too: Qt, fontconfig and glib keep their caches reachable to the end,
# so LeakSanitizer needs no suppressions here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FERDOLIN_ASAN_BUILD_DIR:-$root/build-asan}"

# Both the build (it runs the lexicon builder) and the tests run instrumented code.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

started=$(date +%s)
FERDOLIN_PRESET=asan FERDOLIN_BUILD_DIR="$build" "$root/tools/build.sh"
echo "sanitizer build: $(( $(date +%s) - started )) s"

cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
