# SPDX-License-Identifier: MPL-2.0
# take_build_lock: builds on a shared machine take turns.
# shellcheck shell=bash
# Sourced by the scripts that build.
# take_build_lock FILE: waits for the lock on FILE and holds it until the script ends. A script
# started under that lock already (`flock FILE script`) keeps it: flock(1) hands the locked
# descriptor to the command it starts, and a descriptor of its own would wait for itself forever.
take_build_lock() {
  local file="$1" descriptor
  for descriptor in "/proc/$BASHPID/fd/"*; do
    if [ "$(readlink "$descriptor")" = "$file" ]; then
      flock "${descriptor##*/}"
      return
    fi
  done
  touch "$file" 2>/dev/null || true # someone else's lock file may be read-only to us
  exec 9<"$file"
  flock 9
}
