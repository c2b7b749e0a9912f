#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs a test program under Wine (wine-test.sh) with Qt's own Windows platform, on a virtual display.
# The other Windows tests run offscreen; a test of what Windows itself makes of the windows
# (their frames, styles and sizes) needs real native windows, and Wine needs an X display for
# them. The display is numbered by its server once it listens: a chroot shares this machine's
# abstract X sockets, so a number picked from the lock files in /tmp could be another server's.
# Usage: wine-test-on-display.sh [--screen WxH] [--dpi N] PREFIX PROGRAM.exe [ARGUMENTS...]
#   --screen  the virtual screen (1280x800 unless given)
#   --dpi     the prefix's DPI setting, which Windows programs scale by (LogPixels; 96, 100 %,
#             unless given); a prefix keeps it, so each DPI wants a prefix of its own
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/virtual-display.sh
. "$here/../lib/virtual-display.sh"
screen=1280x800
dpi=
while [[ "${1:-}" == --* ]]; do
  case "$1" in
  --screen) screen="$2" && shift 2 ;;
  --dpi) dpi="$2" && shift 2 ;;
  *) fail "unknown option $1" ;;
  esac
done
[ $# -ge 2 ] || fail "usage: $0 [--screen WxH] [--dpi N] PREFIX PROGRAM.exe [ARGUMENTS...]"
runtime="$(mktemp -d)"
trap 'stop_virtual_display; rm -rf "$runtime"' EXIT
start_virtual_display "$runtime" "${screen}x24"
if [ -n "$dpi" ]; then
  "$here/wine-prefix.sh" "$1"
  (
    export WINEPREFIX="$1"
    # shellcheck source=tools/lib/wine-env.sh
    . "$here/../lib/wine-env.sh"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    wineserver --wait # the next program starts a server that reads the setting
  )
fi
export WINEQT_QPA_PLATFORM=windows
status=0
"$here/wine-test.sh" "$@" || status=$?
exit "$status"
