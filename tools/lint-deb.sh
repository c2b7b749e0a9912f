#!/usr/bin/env bash
# Makes the Debian package from a finished everyday build (the default preset) and checks it
# with lintian, which must report no error and no warning. Its notes are printed too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/build-dir.sh
. "$root/tools/lib/build-dir.sh"
build="$(build_dir default)"
# shellcheck source=tools/lib/newest-deb.sh
. "$root/tools/lib/newest-deb.sh"

"$root/tools/install-packages.sh" @lint-deb
(cd "$build" && cpack -G DEB >/dev/null)
package="$(newest_deb "$build")"
echo "lintian on $(basename "$package"):"
lintian --fail-on error,warning --display-info "$package"
echo "lintian: no errors, no warnings"
