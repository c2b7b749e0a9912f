#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Walks the program with the Orca screen reader, by keyboard alone, and checks what it says.
# It runs on a virtual display of its own and in a private D-Bus session.
# Usage: tests/orca/orca-walk.sh PATH/TO/Ferdolin
#        tests/orca/orca-walk.sh --time PROGRAM [LEXICON.db]   times flat review instead
#          (time_flat_review.py; PROGRAM is Ferdolin, or lexicon_program with its lexicon)
#        tests/orca/orca-walk.sh --zoom PATH/TO/Ferdolin   checks that the zoom level is heard
#          (orca_zoom.py)
#        tests/orca/orca-walk.sh --hidden-windows PATH/TO/Ferdolin   reads from the grid after
#          each way out of the entry window (orca_hidden_windows.py)
# Needs Debian's orca, openbox, xdotool, xvfb, xauth, dbus, at-spi2-core and python3-pyatspi;
# exits 77 (skipped) where Orca cannot start.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/virtual-display.sh
. "$here/../../tools/lib/virtual-display.sh"
for tool in orca openbox xdotool Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
runtime="$(mktemp -d)"
trap 'stop_virtual_display; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" NO_AT_BRIDGE=0 HOME="$runtime"

start_virtual_display "$runtime"

script=orca_walk.py
case "${1:-}" in
  --time) script=time_flat_review.py; shift ;;
  --zoom) script=orca_zoom.py; shift ;;
  --hidden-windows) script=orca_hidden_windows.py; shift ;;
esac
dbus-run-session -- /usr/bin/python3 "$here/$script" "$@"
