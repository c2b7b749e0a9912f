#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Builds Ferdolin and starts it.
# The working copy of the lexicon is written into the current directory while the program runs.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/build-dir.sh
. "$root/tools/lib/build-dir.sh"
# Only what the program needs to run, not the tests and benchmarks that ./test.sh builds.
"$root/tools/build.sh" --target Ferdolin
# The program the build just made: its folder comes from the same preset the build used.
program="$(build_dir default)/app/Ferdolin"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Ferdolin on a virtual X display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$program"
fi
exec "$program"
