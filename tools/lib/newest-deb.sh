# SPDX-License-Identifier: MPL-2.0
# newest_deb: the newest Ferdolin package in a folder.
# shellcheck shell=bash
# Sourced by the scripts that take the Debian package of a build.
# newest_deb FOLDER: prints the newest ferdolin_*.deb in FOLDER (an older version's may lie
# beside it); fails when there is none.
newest_deb() {
  local deb newest=""
  for deb in "$1"/ferdolin_*.deb; do
    [ -f "$deb" ] || continue
    [ -n "$newest" ] && [ ! "$deb" -nt "$newest" ] || newest="$deb"
  done
  [ -n "$newest" ] && echo "$newest"
}
