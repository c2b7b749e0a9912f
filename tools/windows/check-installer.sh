#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Checks the Windows installer and the portable archive under Wine.
# check_installer.py says what is checked; this runs it with our Wine settings, on a virtual
# display of its own that ends with it.
# Usage: tools/windows/check-installer.sh --installer SETUP.exe
#          --elevation-check-installer ELEVATION-CHECK.exe --portable PORTABLE.zip
#          --program Ferdolin.exe --version VERSION --prefix WINEPREFIX
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/wine-env.sh
. "$here/../lib/wine-env.sh"
# shellcheck source=tools/lib/virtual-display.sh
. "$here/../lib/virtual-display.sh"

runtime="$(mktemp -d)"
trap 'kill "${virtual_display_pid:-}" 2>/dev/null || true; rm -rf "$runtime"' EXIT
start_virtual_display "$runtime"
python3 -B "$here/check_installer.py" "$@" # no bytecode written into the source tree
