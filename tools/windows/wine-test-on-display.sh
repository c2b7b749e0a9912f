#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs a test program under Wine (wine-test.sh) with Qt's own Windows platform, on a virtual display.
# The other Windows tests run offscreen; a test of what Windows itself makes of the windows
# (their frames, styles and sizes) needs real native windows, and Wine needs an X display for
# them. The display is numbered by its server once it listens: a chroot shares this machine's
# abstract X sockets, so a number picked from the lock files in /tmp could be another server's.
# Usage: wine-test-on-display.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/virtual-display.sh
. "$here/../lib/virtual-display.sh"
runtime="$(mktemp -d)"
trap 'stop_virtual_display; rm -rf "$runtime"' EXIT
start_virtual_display "$runtime"
export WINEQT_QPA_PLATFORM=windows
status=0
"$here/wine-test.sh" "$@" || status=$?
exit "$status"
