#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Installs whichever of the named Debian packages are missing (as root, or through sudo).
# Usage: tools/install-packages.sh [@LIST | PACKAGE]...
#   @LIST names a list in tools/packages/ (for example @build); where the list has a part for
#   this Debian release, LIST.CODENAME (build.trixie), that part is installed too.
# Our scripts take turns: one lock file serialises their updates and installs, and apt itself
# waits for a package lock that someone else (a desktop's automatic updates) holds.
set -euo pipefail
lists="$(cd "$(dirname "$0")" && pwd)/packages"
lock_file=/run/lock/ferdolin-packages.lock
lock_wait_seconds=1800

codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
wanted=()
for name in "$@"; do
  if [[ "$name" == @* ]]; then
    list="$lists/${name#@}"
    [ -f "$list" ] || { echo "install-packages: no package list $list" >&2; exit 2; }
    for part in "$list" "$list.$codename"; do
      [ -f "$part" ] || continue
      mapfile -t -O "${#wanted[@]}" wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$part")
    done
  else
    wanted+=("$name")
  fi
done

missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      echo "$package"
  done | sort -u
}

mapfile -t missing < <(missing_packages "${wanted[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

# shellcheck source=tools/lib/as-root.sh
. "$(dirname "$0")/lib/as-root.sh"
run_as_root "" "$0" "${missing[@]}"

mkdir -p "$(dirname "$lock_file")"
exec 9>>"$lock_file"
flock -w "$lock_wait_seconds" 9 || { echo "install-packages: $lock_file stays locked" >&2; exit 1; }
# Another of our scripts may have installed them while this one waited.
mapfile -t missing < <(missing_packages "${missing[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
wait_for_locks=(-o "DPkg::Lock::Timeout=$lock_wait_seconds")
# The package lists' own lock is not covered by that option: when someone else holds it, the
# update fails at once, so it is tried again for a while. Any other failure ends the install.
update_log="$(mktemp)"
trap 'rm -f "$update_log"' EXIT
for attempt in $(seq 60); do
  apt-get "${wait_for_locks[@]}" update 2>&1 | tee "$update_log" && break
  grep -q "Could not get lock" "$update_log" && [ "$attempt" -lt 60 ] || exit 1
  echo "The package lists are locked; trying again in 30 s"
  sleep 30
done
DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_locks[@]}" install -y --no-install-recommends \
  "${missing[@]}"
