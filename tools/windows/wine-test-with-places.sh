#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs a test program under Wine with a fresh drive root and a read-only folder.
# It runs through wine-test.sh, in a prefix of its own. Only the harness can make the two places:
#   FERDOLIN_SCRATCH_DRIVE     a drive letter whose root is a fresh, empty folder;
#   FERDOLIN_READ_ONLY_FOLDER  a folder that nobody can write to, root included: a read-only
#                              bind mount in a private mount namespace.
# Wine's server opens the files for its programs, so it has to start inside that namespace:
# hence the prefix of its own. Where no mount namespace may be made, the read-only folder is
# missing and its variable unset.
# Usage: wine-test-with-places.sh FOLDER PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder="$1"
shift
prefix="$folder/wineprefix"
rm -rf "$folder"
mkdir -p "$folder/read-only" "$folder/drive-root"
"$here/wine-prefix.sh" "$prefix"
ln -s "$folder/drive-root" "$prefix/dosdevices/s:"
export FERDOLIN_SCRATCH_DRIVE=S:

run=("$here/wine-test.sh" "$prefix" "$@")
if unshare --mount --propagation private true 2>/dev/null; then
  read_only="$folder/read-only"
  export FERDOLIN_READ_ONLY_FOLDER="Z:${read_only//\//\\}"
  # shellcheck disable=SC2016 # the inner shell expands them: its $0 is the folder, "$@" the run
  exec unshare --mount --propagation private sh -c \
    'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$read_only" "${run[@]}"
fi
exec "${run[@]}"
