#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Soak run: 10,000 mixed user actions, watching memory and open file descriptors.
# The actions (searches, scrolling, entries opened, resets) go to one headless instance of the
# real program. Fails when resident memory grows by more than 1 MiB after the warm-up, or the
# count of open file descriptors changes. Takes a minute or two, so it is not part of the test
# suite. Uses the everyday build (the default preset). An argument sets
# the number of actions instead: tools/soak.sh 60000.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/build-dir.sh
. "$root/tools/lib/build-dir.sh"
"$root/tools/build.sh" --target soak_session

# The session makes and removes its own working directory.
QT_QPA_PLATFORM=offscreen "$(build_dir default)/tests/faults/soak_session" "$@"
