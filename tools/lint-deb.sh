#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Makes the Debian package from the everyday build and checks it with lintian.
# The build must be finished (the default preset). Lintian must report no error and no warning
# (its notes are printed too), and the package's program passes hardening-check.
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
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
"$root/tools/hardening-check.sh" "$unpacked/usr/bin/Ferdolin"
