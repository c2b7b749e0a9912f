#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# The program names neither the folder it was built from nor the one it was built in.
# Neither is in its debug information, whose build ID the stripped program keeps, nor in any
# text.
# Usage: no-build-paths.sh PROGRAM SOURCE_DIR BINARY_DIR
set -euo pipefail
program="$1"
status=0
for folder in "$2" "$3"; do
  if found="$(grep -c -a -F -- "$folder" "$program")"; then
    echo "FAIL: $program names $folder ($found places)"
    strings -a "$program" | grep -F -- "$folder" | sort -u | head -n 5
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "PASS: $program names no build folder"
exit "$status"
