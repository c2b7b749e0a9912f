#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Makes a Wine prefix unless it is there already, safe from parallel tests.
# It returns once the prefix's server has ended, so that the next Wine program starts a server of
# its own (in the caller's mount namespace, say). Of parallel tests, one makes the prefix and the
# others wait for it.
# Usage: wine-prefix.sh PREFIX
set -euo pipefail
export WINEPREFIX="$1"
# shellcheck source=tools/lib/wine-env.sh
. "$(dirname "$0")/../lib/wine-env.sh"
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    # A 64-bit-only Wine warns here that it cannot start the 32-bit rundll32: harmless.
    wine wineboot --init >/dev/null 2>&1 || true
    wineserver --wait
  fi
) 9>"$WINEPREFIX.lock"
