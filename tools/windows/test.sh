#!/usr/bin/env bash
# Builds the Windows program and installer (tools/windows/build.sh), runs the whole test suite
# under Wine in a fresh prefix, then checks the installer's silent install and uninstall.
# Extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${FERDOLIN_WINDOWS_BUILD_DIR:-$root/build-windows}"

started=$SECONDS
"$root/tools/windows/build.sh" "$@"
echo "Windows build: $((SECONDS - started)) s"
"$root/tools/install-packages.sh" @windows-test

tested=$SECONDS
rm -rf "$build/wineprefix" "$build/wineprefix.lock" # a fresh prefix for every run
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
echo "Windows suite under Wine: $((SECONDS - tested)) s"

"$root/tools/windows/check-installer.sh" "$build"/ferdolin-*-win64-setup.exe "$build/Ferdolin.exe" \
  "$build/installer-prefix"
echo "Windows build and checks: $((SECONDS - started)) s"
