#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Proves that CI passes on a brand-new machine, in a fresh Debian 12 chroot.
# The chroot holds nothing but the base system, git and certificates; this repository's HEAD is
# cloned into it, and `CI=true bash .ci/run` runs there, cold toolchain and all. Slow
# (docs/reliability.md gives the last run's time), so it is run by hand, not by CI.
#
# Usage: tools/check-ci-in-chroot.sh
#   KEEP_CHROOT=1 keeps the chroot afterwards for a closer look.
#   DEBIAN_MIRROR overrides the mirror, which is otherwise the one this machine's apt uses.
#   DEBIAN_SUITE=trixie makes the chroot Debian 13 instead.
#   The run's whole output is also kept in $FERDOLIN_CHROOT_CI_LOG (default
#   ${TMPDIR:-/tmp}/ferdolin-ci-in-chroot.log).
# Needs root; asks for it through sudo. Exit status 0 means PASS.
set -euo pipefail
root_dir="$(cd "$(dirname "$0")/.." && pwd)"
log="${FERDOLIN_CHROOT_CI_LOG:-${TMPDIR:-/tmp}/ferdolin-ci-in-chroot.log}"

# shellcheck source=tools/lib/as-root.sh
. "$root_dir/tools/lib/as-root.sh"
run_as_root KEEP_CHROOT,DEBIAN_MIRROR,DEBIAN_SUITE,FERDOLIN_CHROOT_CI_LOG "$0" "$@"

# shellcheck source=tools/lib/debian-chroot.sh
. "$root_dir/tools/lib/debian-chroot.sh"

started=$SECONDS
make_chroot --include=git,ca-certificates
mount_system_dirs

clone=/root/ferdolin
clone_into_chroot "$clone"
echo "== CI in the chroot on $(git -C "$chroot_dir$clone" log -1 --format='%h %s')"
echo "   output: $log"
status=0
in_chroot CI=true bash -c "cd $clone && bash .ci/run" 2>&1 | tee "$log" || status=$?
minutes=$(((SECONDS - started + 59) / 60))
if [ "$status" -ne 0 ]; then
  fail "CI in a fresh Debian $suite chroot, exit status $status after $minutes min (log: $log)"
fi
echo "PASS: CI in a fresh Debian $suite chroot, from a fresh clone, in $minutes min"
