#!/usr/bin/env bash
# Installs every Debian package that configuring, building and testing Ferdolin needs.
set -euo pipefail
"$(dirname "$0")/install-packages.sh" build-essential cmake ninja-build pkg-config \
  qt6-base-dev libsqlite3-dev fonts-wine \
  desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg-dev file \
  xvfb xauth dbus at-spi2-core python3-pyatspi xdotool "$@"
