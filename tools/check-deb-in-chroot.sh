#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Installs the built package into a fresh Debian 12 chroot and starts the program there.
# The program runs there on a virtual display, which proves that the package's dependencies are
# complete on a bare system.
# Slow (it downloads a base system), so it is run by hand, not by the test suite.
#
# Usage: tools/check-deb-in-chroot.sh [PACKAGE.deb]
#   PACKAGE.deb   default: the newest ferdolin_*.deb of the everyday build (the default preset)
#   KEEP_CHROOT=1 keeps the chroot afterwards for a closer look.
#   DEBIAN_MIRROR overrides the mirror, which is otherwise the one this machine's apt uses.
#   DEBIAN_SUITE=trixie makes the chroot Debian 13 instead.
# Needs root; asks for it through sudo. Exit status 0 means PASS.
set -euo pipefail

settle_seconds=4 # the program must still be running this long after it started
root_dir="$(cd "$(dirname "$0")/.." && pwd)"

# shellcheck source=tools/lib/as-root.sh
. "$root_dir/tools/lib/as-root.sh"
run_as_root KEEP_CHROOT,DEBIAN_MIRROR,DEBIAN_SUITE "$0" "$@"

# shellcheck source=tools/lib/debian-chroot.sh
. "$root_dir/tools/lib/debian-chroot.sh"
# shellcheck source=tools/lib/newest-deb.sh
. "$root_dir/tools/lib/newest-deb.sh"
# shellcheck source=tools/lib/build-dir.sh
. "$root_dir/tools/lib/build-dir.sh"

deb="${1:-}"
if [ -z "$deb" ]; then
  build="$(build_dir default)"
  deb="$(newest_deb "$build")" || fail "no package found: give its path, or run cpack in $build first"
fi
[ -f "$deb" ] || fail "no package at $deb"
deb="$(realpath "$deb")"

app_pgid=""

# True while process $1 exists and is not a zombie waiting to be reaped.
running() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  stat="${stat##*) }"
  [ "${stat%% *}" != Z ]
}

# Stops the program and its X server: politely, then after 5 s by force.
stop_program() {
  [ -n "$app_pgid" ] || return 0
  kill -TERM -- "-$app_pgid" 2>/dev/null || true
  for _ in $(seq 25); do
    running "$app_pgid" || break
    sleep 0.2
  done
  kill -KILL -- "-$app_pgid" 2>/dev/null || true
  wait "$app_pgid" 2>/dev/null || true
  app_pgid=""
}

before_cleanup() { stop_program; }

# shellcheck disable=SC2119 # the base system alone
make_chroot

package="/tmp/$(basename "$deb")"
cp "$deb" "$chroot_dir$package"
step "apt-get update" quietly in_chroot apt-get update
# No recommends: the package's Depends alone must be enough.
step "install $(basename "$deb")" quietly in_chroot apt-get install -y --no-install-recommends "$package"
step "install xvfb and xauth" quietly in_chroot apt-get install -y --no-install-recommends xvfb xauth

# The chroot shares the host's network namespace and so its abstract X sockets: a display
# number in use out there would let the program reach the host's X server instead of ours.
free_display() {
  local n
  for n in $(seq 99 199); do
    [ -e "/tmp/.X$n-lock" ] || grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix || { echo "$n"; return; }
  done
  fail "no free X display number"
}
display="$(free_display)"

echo "== start Ferdolin on virtual display :$display"
run_dir=/tmp/ferdolin-run
mkdir -p "$chroot_dir$run_dir"
# In its own process group, so that it and its X server can be stopped together.
setsid chroot "$chroot_dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
  PATH=/usr/local/bin:/usr/bin:/bin /bin/sh -c "cd $run_dir && exec xvfb-run -n $display \
    -s '-screen 0 1280x800x24' sh -c 'Ferdolin & echo \$! >/tmp/ferdolin.pid; wait \$!'" \
  >"$work/program.log" 2>&1 &
app_pgid=$!

pid_file="$chroot_dir/tmp/ferdolin.pid"
for _ in $(seq 50); do
  if [ -s "$pid_file" ] || ! running "$app_pgid"; then break; fi
  sleep 0.2
done
[ -s "$pid_file" ] || { cat "$work/program.log" >&2; fail "Ferdolin did not start"; }
sleep "$settle_seconds"

failures=()
app_pid="$(cat "$pid_file")"
running "$app_pid" || failures+=("Ferdolin quit within $settle_seconds s")
working_copy="$chroot_dir$run_dir/Ferdolin.db"
if [ ! -f "$working_copy" ]; then
  failures+=("no Ferdolin.db in its working directory")
elif [ "$(head -c 15 "$working_copy")" != "SQLite format 3" ]; then
  failures+=("Ferdolin.db is not an SQLite database")
fi

stop_program

if [ ${#failures[@]} -gt 0 ]; then
  echo "-- program output:" >&2
  tail -n 40 "$work/program.log" >&2
  printf 'FAIL: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "PASS: $(basename "$deb") installs on a bare Debian $suite, Ferdolin starts and writes its working copy"
