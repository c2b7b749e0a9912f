#!/usr/bin/env bash
# Installs every Debian package that configuring, building and testing Ferdolin needs (the list
# tools/packages/build), and any further lists or packages named.
set -euo pipefail
"$(dirname "$0")/install-packages.sh" @build "$@"
