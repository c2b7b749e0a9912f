#!/usr/bin/env bash
# Builds the Windows program, installer and portable archive (tools/windows/build.sh), runs the
# whole test suite under Wine in a fresh prefix, then checks the installer and the archive
# (tools/windows/check-installer.sh).
# Extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-windows"

started=$SECONDS
"$root/tools/windows/build.sh" "$@"
echo "Windows build: $((SECONDS - started)) s"
"$root/tools/install-packages.sh" @windows-test

tested=$SECONDS
rm -rf "$build/wineprefix" "$build/wineprefix.lock" # a fresh prefix for every run
(cd "$root" && ctest --preset windows)
echo "Windows suite under Wine: $((SECONDS - tested)) s"

# The packages this build made: an older version's may lie beside them.
packages="$build/windows-packages.txt"
package() { sed -n "s/^$1=//p" "$packages"; }
checked=$SECONDS
"$root/tools/windows/check-installer.sh" "$(package installer)" "$(package elevation_check)" \
  "$(package portable)" "$build/Ferdolin.exe" "$(package version)" "$build/installer-prefix"
echo "Windows installer checks: $((SECONDS - checked)) s"
echo "Windows build and checks: $((SECONDS - started)) s"
