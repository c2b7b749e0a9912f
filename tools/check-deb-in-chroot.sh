#!/usr/bin/env bash
# Installs a built Ferdolin package into a fresh Debian 12 chroot and starts the program there on
# a virtual display: proves that the package's dependencies are complete on a bare system.
# Slow (it downloads a base system), so it is run by hand, not by the test suite.
#
# Usage: tools/check-deb-in-chroot.sh [PACKAGE.deb]
#   PACKAGE.deb   default: the newest ferdolin_*.deb in build/ (or $FERDOLIN_BUILD_DIR)
#   KEEP_CHROOT=1 keeps the chroot afterwards for a closer look.
#   DEBIAN_MIRROR overrides the mirror, which is otherwise the one this machine's apt uses.
# Needs root; asks for it through sudo. Exit status 0 means PASS.
set -euo pipefail

suite=bookworm
settle_seconds=4 # the program must still be running this long after it started
root_dir="$(cd "$(dirname "$0")/.." && pwd)"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=KEEP_CHROOT,DEBIAN_MIRROR,FERDOLIN_BUILD_DIR bash "$0" "$@"
fi

if [ $# -ge 1 ]; then
  deb="$1"
else
  deb="$(ls -t "${FERDOLIN_BUILD_DIR:-$root_dir/build}"/ferdolin_*.deb 2>/dev/null || true)"
  deb="${deb%%$'\n'*}"
fi
[ -f "$deb" ] || fail "no package found: give its path, or run cpack in build/ first"
deb="$(realpath "$deb")"

# The first URI that serves $1 (a suite) in this machine's apt sources, one-line or deb822 style.
apt_uri_for_suite() {
  local found
  found="$(
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$file" ] || continue
      awk -v suite="$1" '
        $1 == "deb" {
          i = 2
          if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }   # skip [ options ]
          if ($(i + 1) == suite) print $i
        }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      awk -v suite="$1" '
        function stanza_done(  n, k, s, u) {
          if (types ~ /(^| )deb( |$)/ && enabled != "no") {
            n = split(suites, s, " ")
            for (k = 1; k <= n; k++) if (s[k] == suite) { split(uris, u, " "); print u[1] }
          }
          types = uris = suites = enabled = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { stanza_done(); next }
        { key = tolower($1); $1 = "" }
        key == "types:" { types = $0 }
        key == "uris:" { uris = $0 }
        key == "suites:" { suites = $0 }
        key == "enabled:" { enabled = tolower($2) }
        END { stanza_done() }' "$file"
    done
  )"
  echo "${found%%$'\n'*}"
}

# shellcheck source=/dev/null
host_codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
mirror="${DEBIAN_MIRROR:-$(apt_uri_for_suite "$suite")}"
[ -n "$mirror" ] || mirror="$(apt_uri_for_suite "$host_codename")"
[ -n "$mirror" ] || fail "no Debian mirror found in /etc/apt; set DEBIAN_MIRROR"
security_mirror="$(apt_uri_for_suite "$suite-security")"

"$root_dir/tools/install-packages.sh" debootstrap debian-archive-keyring

work="$(mktemp -d "${TMPDIR:-/tmp}/ferdolin-chroot.XXXXXX")"
chroot_dir="$work/root"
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

mounts_under_work() { awk -v dir="$work/" 'index($2, dir) == 1 { print $2 }' /proc/self/mounts; }

cleanup() {
  local status=$? mount_point
  stop_program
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

# Runs a step with its output in a log, shown only when the step fails.
step() {
  local what="$1" log="$work/step.log"
  shift
  echo "== $what"
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "$what"
  fi
}

step "Debian $suite from $mirror into $chroot_dir" \
  debootstrap --variant=minbase "$suite" "$chroot_dir" "$mirror"

{
  echo "deb $mirror $suite main"
  echo "deb $mirror $suite-updates main"
  [ -z "$security_mirror" ] || echo "deb $security_mirror $suite-security main"
} >"$chroot_dir/etc/apt/sources.list"
cp -L --remove-destination /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$chroot_dir/usr/sbin/policy-rc.d" # start no services
chmod 755 "$chroot_dir/usr/sbin/policy-rc.d"
mount -t proc proc "$chroot_dir/proc"

package="/tmp/$(basename "$deb")"
cp "$deb" "$chroot_dir$package"
step "apt-get update" in_chroot apt-get update
# No recommends: the package's Depends alone must be enough.
step "install $(basename "$deb")" in_chroot apt-get install -y --no-install-recommends "$package"
step "install xvfb and xauth" in_chroot apt-get install -y --no-install-recommends xvfb xauth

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
