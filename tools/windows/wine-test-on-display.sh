#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs a test program under Wine (wine-test.sh) with Qt's own Windows platform, on a virtual display.
# The other Windows tests run offscreen; a test of what Windows itself makes of the windows
# (their frames, styles and sizes) needs real native windows, and Wine needs an X display for
# them.
# Usage: wine-test-on-display.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export WINEQT_QPA_PLATFORM=windows
exec xvfb-run -a -s "-screen 0 1280x800x24" "$here/wine-test.sh" "$@"
