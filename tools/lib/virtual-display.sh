# SPDX-License-Identifier: MPL-2.0
# start_virtual_display: an Xvfb display of the script's own.
# shellcheck shell=bash
# Sourced by the scripts that run the program on a virtual display of their own.
# start_virtual_display RUNTIME_DIR [WxHxDEPTH]: starts Xvfb (1280x800x24 unless given),
# numbered by the server once it listens, so that a run never meets another run's server or a
# stale one's socket; exports DISPLAY and sets
# virtual_display_pid. Ends the script when the server does not come up. The server does not
# reset when its last client leaves: a program started next could find it gone for a moment.
# stop_virtual_display: ends that server, if one was started; for the caller's EXIT trap.
# shellcheck source=tools/lib/steps.sh
. "$(dirname "${BASH_SOURCE[0]}")/steps.sh"

start_virtual_display() {
  local runtime="$1" screen="${2:-1280x800x24}"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$runtime/display" 2>"$runtime/xvfb.log" &
  virtual_display_pid=$!
  for _ in $(seq 100); do
    [ -s "$runtime/display" ] || ! kill -0 "$virtual_display_pid" 2>/dev/null && break
    sleep 0.1
  done
  if [ ! -s "$runtime/display" ]; then
    cat "$runtime/xvfb.log"
    fail "the virtual display did not start"
  fi
  DISPLAY=":$(cat "$runtime/display")"
  export DISPLAY
}

stop_virtual_display() {
  [ -z "${virtual_display_pid:-}" ] || kill "$virtual_display_pid" 2>/dev/null || true
}
