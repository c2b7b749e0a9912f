#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs a test program where assistive technology listens, on a virtual display.
# The session is a screen reader's: a private D-Bus session with the accessibility bus, and Qt's
# AT-SPI bridge on. There the program's accessibility events are sent, and its tests can watch
# them.
# Usage: tests/bus/in-session.sh PROGRAM [ARGUMENT...]
# Needs Debian's xvfb, dbus and at-spi2-core.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/virtual-display.sh
. "$here/../../tools/lib/virtual-display.sh"
runtime="$(mktemp -d)"
trap 'stop_virtual_display; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" NO_AT_BRIDGE=0 QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_virtual_display "$runtime"

# shellcheck disable=SC2016 # expanded by the inner shell
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  sleep 0.5
  status=0
  "$@" || status=$?
  kill "$bus"
  exit "$status"' in-session "$@"
