#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Builds the Windows program and runs the whole test suite under Wine.
# The program comes with its installer and portable archive (tools/windows/build.sh); the suite
# runs in a fresh prefix, the checks of the installer and the archive among them
# (tools/windows/check-installer.sh).
# Extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=tools/lib/build-dir.sh
. "$root/tools/lib/build-dir.sh"
# shellcheck source=tools/lib/build-jobs.sh
. "$root/tools/lib/build-jobs.sh"
build="$(build_dir windows)"

started=$SECONDS
"$root/tools/windows/build.sh" "$@"
echo "Windows build: $((SECONDS - started)) s"
"$root/tools/install-packages.sh" @windows-test

tested=$SECONDS
rm -rf "$build"/wineprefix{,-on-display,-192-dpi,-uia}{,.lock} # fresh prefixes for every run
(cd "$root" && ctest --preset windows --parallel "$(build_jobs)")
echo "Windows suite under Wine: $((SECONDS - tested)) s"

echo "Windows build and checks: $((SECONDS - started)) s"
