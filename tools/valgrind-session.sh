#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs one scripted headless session of the real program under Valgrind's memcheck.
# The session: start-up, a search, an entry opened, back to the listing, "Kilépés". Fails on any
# invalid read or write, use of uninitialised memory, or definite leak. Slow, so it is not part of
# the test suite. Uses the everyday build (the default preset).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/build-dir.sh
. "$root/tools/lib/build-dir.sh"
"$root/tools/install-packages.sh" @valgrind
"$root/tools/build.sh" --target scripted_session

# The session makes and removes its own working directory.
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck \
  --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --error-exitcode=99 --num-callers=30 \
  "$(build_dir default)/tests/faults/scripted_session"
