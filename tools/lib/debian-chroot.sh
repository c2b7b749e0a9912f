# SPDX-License-Identifier: MPL-2.0
# A fresh Debian chroot (12, or DEBIAN_SUITE) for the by-hand checks, removed on exit unless kept.
# shellcheck shell=bash
# Sourced, not run, by tools/check-deb-in-chroot.sh and tools/check-ci-in-chroot.sh. The caller runs
# as root and sets root_dir (the checkout) first. It makes a work folder; on exit everything mounted
# in it is unmounted and it is removed, unless KEEP_CHROOT=1. A caller with something of its own to
# stop first defines before_cleanup.
# After make_chroot: mount_system_dirs gives the chroot this machine's /sys and /dev,
# bind_into_chroot shares a folder of this machine with it, and clone_into_chroot clones the
# checkout's HEAD into it.
# DEBIAN_MIRROR overrides the mirror, which is otherwise the one this machine's apt uses.
# DEBIAN_SUITE names the release, Debian 12 (bookworm) unless set: trixie for Debian 13.

suite="${DEBIAN_SUITE:-bookworm}"
: "${root_dir:?the caller sets root_dir}"

# shellcheck source=tools/lib/steps.sh
. "$root_dir/tools/lib/steps.sh"

# The first URI that serves $1 (a suite) in this machine's apt sources.
apt_uri_for_suite() {
  "$root_dir/tools/apt-sources.sh" "$1" | sed 's/^\[[^]]*\] //' | awk 'NR == 1 { print $1 }'
}

# shellcheck source=/dev/null
host_codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
mirror="${DEBIAN_MIRROR:-$(apt_uri_for_suite "$suite")}"
[ -n "$mirror" ] || mirror="$(apt_uri_for_suite "$host_codename")"
[ -n "$mirror" ] || fail "no Debian mirror found in /etc/apt; set DEBIAN_MIRROR"
# The security archive of another release sits where this machine's own one does.
security_mirror="$(apt_uri_for_suite "$suite-security")"
[ -n "$security_mirror" ] || security_mirror="$(apt_uri_for_suite "$host_codename-security")"

"$root_dir/tools/install-packages.sh" @chroot

work="$(mktemp -d "${TMPDIR:-/tmp}/ferdolin-chroot.XXXXXX")"
chroot_dir="$work/root"

mounts_under_work() { awk -v dir="$work/" 'index($2, dir) == 1 { print $2 }' /proc/self/mounts; }

# Ends whatever still runs inside the chroot (a build left in the background, say), so that
# nothing writes into it while it is taken away.
stop_processes_in_chroot() {
  local root pid
  for root in /proc/[0-9]*/root; do
    [ "$(readlink "$root" 2>/dev/null)" = "$chroot_dir" ] || continue
    pid="${root#/proc/}"
    kill -KILL "${pid%/root}" 2>/dev/null || true
  done
}

cleanup() {
  local status=$? mount_point
  if declare -F before_cleanup >/dev/null; then before_cleanup; fi
  stop_processes_in_chroot
  # Deepest first; a lazy unmount when something still holds it.
  for mount_point in $(mounts_under_work | sort -r); do
    umount "$mount_point" 2>/dev/null || umount -l "$mount_point" || true
  done
  if [ "${KEEP_CHROOT:-0}" = 1 ]; then
    echo "Chroot kept: $chroot_dir (remove with: rm -rf --one-file-system $work)"
  elif [ -n "$(mounts_under_work)" ]; then
    echo "Still mounted under $work, so it was not removed:" >&2
    mounts_under_work >&2
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

in_chroot() {
  chroot "$chroot_dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# The base system (with any further debootstrap options), apt pointed at this machine's mirrors,
# name resolution, no services started by package scripts, and /proc.
make_chroot() {
  step "Debian $suite from $mirror into $chroot_dir" \
    quietly debootstrap --variant=minbase "$@" "$suite" "$chroot_dir" "$mirror"
  {
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    [ -z "$security_mirror" ] || echo "deb $security_mirror $suite-security main"
  } >"$chroot_dir/etc/apt/sources.list"
  cp -L --remove-destination /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
  printf '#!/bin/sh\nexit 101\n' >"$chroot_dir/usr/sbin/policy-rc.d" # start no services
  chmod 755 "$chroot_dir/usr/sbin/policy-rc.d"
  mount -t proc proc "$chroot_dir/proc"
}

# /sys, /dev and its shared-memory and terminal folders, for builds and tests that need them.
mount_system_dirs() {
  local system_dir
  for system_dir in /sys /dev /dev/pts /dev/shm; do
    mountpoint -q "$system_dir" || continue
    bind_into_chroot "$system_dir" "$system_dir"
  done
}

# bind_into_chroot FOLDER PATH: this machine's FOLDER (made if missing) seen at PATH inside.
bind_into_chroot() {
  mkdir -p "$1" "$chroot_dir$2"
  mount --bind "$1" "$chroot_dir$2"
}

# clone_into_chroot PATH: a clone of the checkout's HEAD at PATH inside; its work tree holds
# only what is committed.
clone_into_chroot() {
  git clone --quiet --no-local "$root_dir" "$chroot_dir$1"
  git -C "$chroot_dir$1" checkout --quiet --detach "$(git -C "$root_dir" rev-parse HEAD)"
}
