#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Reads the program over the accessibility bus on a virtual display.
# The D-Bus session is a private one, with its own accessibility bus.
# Usage: tests/bus/read-over-bus.sh PATH/TO/Ferdolin [SEARCH TEXT]
# Needs Debian's xvfb, dbus, at-spi2-core, python3-pyatspi and xdotool.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/virtual-display.sh
. "$here/../../tools/lib/virtual-display.sh"
runtime="$(mktemp -d)"
trap 'stop_virtual_display; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" NO_AT_BRIDGE=0

start_virtual_display "$runtime"

dbus-run-session -- /usr/bin/python3 "$here/read_over_bus.py" "$@"
