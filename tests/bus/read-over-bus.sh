#!/usr/bin/env bash
# Reads the program over the accessibility bus on a virtual display, in a private D-Bus session.
# Usage: tests/bus/read-over-bus.sh PATH/TO/Ferdolin [SEARCH TEXT]
# Needs Debian's xvfb, xauth, dbus, at-spi2-core, python3-pyatspi and xdotool.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" NO_AT_BRIDGE=0
xvfb-run -a -s "-screen 0 1280x800x24" \
  dbus-run-session -- /usr/bin/python3 "$here/read_over_bus.py" "$@"
