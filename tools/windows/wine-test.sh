#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs a cross-built QtTest program under Wine, as CTest's emulator for the Windows build.
# Usage: wine-test.sh WINEPREFIX PROGRAM.exe [ARGUMENTS...]
# The prefix is made on first use (wine-prefix.sh). Under Wine a Windows QtTest program prints nothing to
# standard output, so its results go to a file that is printed here; the exit code is its own.
# Wine keeps QT_* variables from Windows programs, so the platform goes in as WINEQT_*.
set -euo pipefail
export WINEPREFIX="$1"
shift
# shellcheck source=tools/lib/wine-env.sh
. "$(dirname "$0")/../lib/wine-env.sh"
export WINEQT_QPA_PLATFORM="${WINEQT_QPA_PLATFORM:-offscreen}"
# The offscreen platform on Windows finds fonts only in a folder it is given; DejaVu stands in
# for the characters that the built-in Tahoma lacks, as fontconfig's fallback does on Linux.
export WINEQT_QPA_FONTDIR="${WINEQT_QPA_FONTDIR:-Z:\usr\share\fonts\truetype\dejavu}"

"$(dirname "$0")/wine-prefix.sh" "$WINEPREFIX"

results="$(mktemp --suffix=.txt)"
trap 'rm -f "$results"' EXIT
status=0
wine "$@" -o "Z:${results//\//\\},txt" || status=$?
cat "$results"
exit "$status"
