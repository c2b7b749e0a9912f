#!/usr/bin/env bash
# Makes the Debian package from a finished build (build/, or $FERDOLIN_BUILD_DIR) and checks it
# with lintian, which must report no error. Warnings and notes are printed too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FERDOLIN_BUILD_DIR:-$root/build}"

"$root/tools/install-packages.sh" @lint-deb
(cd "$build" && cpack -G DEB >/dev/null)
package="$(ls -t "$build"/ferdolin_*.deb | head -n 1)"
echo "lintian on $(basename "$package"):"
lintian --fail-on error --display-info "$package"
echo "lintian: no errors"
