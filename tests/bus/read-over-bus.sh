#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Reads the program over the accessibility bus on a virtual display.
# The D-Bus session is a private one, with its own accessibility bus.
# Usage: tests/bus/read-over-bus.sh PATH/TO/Ferdolin [SEARCH TEXT]
#        tests/bus/read-over-bus.sh --hidden-windows PATH/TO/Ferdolin   closes each window by
#          each way out and looks for what is left of it (hidden_windows.py; needs openbox)
# Needs Debian's xvfb, dbus, at-spi2-core, python3-pyatspi and xdotool.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/virtual-display.sh
. "$here/../../tools/lib/virtual-display.sh"
runtime="$(mktemp -d)"
trap 'stop_virtual_display; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" NO_AT_BRIDGE=0

start_virtual_display "$runtime"

script=read_over_bus.py
if [ "${1:-}" = --hidden-windows ]; then
  script=hidden_windows.py
  shift
fi
dbus-run-session -- /usr/bin/python3 "$here/$script" "$@"
