#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Takes screenshots of each page and the entry window as a user sees them, on a virtual display.
# Usage: tools/screenshots.sh [--screen WxH] [--scale FACTOR] [--style NAME] [--search TEXT]
#                             PROGRAM OUT_DIR
#   --screen   the virtual screen (1366x768 unless given)
#   --scale    QT_SCALE_FACTOR for the program (1 unless given)
#   --style    a Qt style or a colour scheme: Adwaita-Dark (adwaita-qt6), qt6ct:SCHEME (Fusion
#              with one of qt6ct's colour schemes, such as qt6ct:darker, or a scheme file of
#              its kind, such as qt6ct:tools/screenshots/high-contrast.conf), or any
#              QT_STYLE_OVERRIDE name
#   --search   a text searched for first, so the grid and the entry window show its marks; the
#              entry window is then also taken with its find bar open (talalat-kereses.png)
# Writes lexikon.png, kereses.png, bemutatkozas.png and talalat.png: the whole screen, so that
# what lies off it shows as missing. Needs Xvfb, openbox, xdotool and ImageMagick's import.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/virtual-display.sh
. "$here/lib/virtual-display.sh"

screen=1366x768
scale=1
style=
search=
while [ $# -gt 2 ]; do
  case "$1" in
  --screen) screen="$2" && shift 2 ;;
  --scale) scale="$2" && shift 2 ;;
  --style) style="$2" && shift 2 ;;
  --search) search="$2" && shift 2 ;;
  *) fail "unknown option $1" ;;
  esac
done
[ $# -eq 2 ] || fail "usage: $0 [options] PROGRAM OUT_DIR"
program="$(realpath "$1")"
out="$(mkdir -p "$2" && realpath "$2")"

runtime="$(mktemp -d)"
trap 'kill "${program_pid:-}" "${wm_pid:-}" 2>/dev/null || true; stop_virtual_display; rm -rf "$runtime"' EXIT
start_virtual_display "$runtime" "${screen}x24"
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

export QT_SCALE_FACTOR="$scale" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb
case "$style" in
"") ;;
Adwaita-Dark) export QT_STYLE_OVERRIDE=Adwaita-Dark ;;
qt6ct:*)
  mkdir -p "$runtime/config/qt6ct"
  scheme="${style#qt6ct:}"
  [[ "$scheme" == */* ]] && scheme="$(realpath "$scheme")" || scheme="/usr/share/qt6ct/colors/$scheme.conf"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
    >"$runtime/config/qt6ct/qt6ct.conf"
  export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$runtime/config"
  ;;
*) export QT_STYLE_OVERRIDE="$style" ;;
esac
mkdir -p "$runtime/work"
(cd "$runtime/work" && exec "$program") >"$runtime/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 100); do
  xdotool search --name '^Ferdolin:$' >/dev/null 2>&1 && break
  sleep 0.1
done
window="$(xdotool search --name '^Ferdolin:$' | head -n 1)"
[ -n "$window" ] || fail "the window did not come up: $(cat "$runtime/program.log")"
sleep 1.5

shot() {
  sleep 0.7
  import -window root "$out/$1.png"
}
xdotool windowactivate --sync "$window" 2>/dev/null || true
if [ -n "$search" ]; then
  # Ctrl+Tab leaves the focus on the page's tab; Tab goes on to the box, and again to the
  # search button, which Space presses; the search shows the grid.
  xdotool key ctrl+Tab
  sleep 0.5
  xdotool key Tab
  xdotool type --delay 50 "$search"
  xdotool key Tab space
  sleep 1
fi
shot lexikon
xdotool key ctrl+Tab
shot kereses
xdotool key ctrl+Tab
shot bemutatkozas
xdotool key ctrl+Tab
xdotool key Tab Return
shot talalat
if [ -n "$search" ]; then
  xdotool key ctrl+f
  shot talalat-kereses
fi
xdotool key alt+F4
xdotool getwindowgeometry "$window" >"$out/geometry.txt" 2>&1 || true
cat "$runtime/program.log" >"$out/program.log"
