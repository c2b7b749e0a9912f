#!/usr/bin/env bash
# Reads the program over the accessibility bus on a virtual display, in a private D-Bus session.
# Usage: tests/bus/read-over-bus.sh PATH/TO/Ferdolin [SEARCH TEXT]
# Needs Debian's xvfb, dbus, at-spi2-core, python3-pyatspi and xdotool.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runtime="$(mktemp -d)"
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" NO_AT_BRIDGE=0

# A display of its own, numbered by the server once it listens, so that a run never meets
# another run's server or a stale one's socket.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$runtime/display" ] || ! kill -0 "$server" 2>/dev/null && break
  sleep 0.1
done
if [ ! -s "$runtime/display" ]; then
  cat "$runtime/xvfb.log"
  echo "FAIL: the virtual display did not start"
  exit 1
fi
export DISPLAY=":$(cat "$runtime/display")"

dbus-run-session -- /usr/bin/python3 "$here/read_over_bus.py" "$@"
