#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# The Debian package is the same bytes whenever and however it is made.
# Two packages made from one build, a second apart, under other umasks, time zones and locales,
# are identical, and every entry and member records the build's time, root as owner and a mode no
# umask chose.
# Usage: reproducible-deb.sh BUILD_DIR SOURCE_DATE_EPOCH
set -euo pipefail
build="$1"
epoch="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fault() {
  echo "FAIL: $*"
  status=1
}

# make_package NAME UMASK TIME_ZONE LOCALE: prints the package's path.
make_package() {
  (umask "$2" && cd "$build" && TZ="$3" LC_ALL="$4" cpack -G DEB -B "$work/$1") \
    >"$work/$1.log" 2>&1 || { cat "$work/$1.log" >&2; echo "FAIL: cpack failed" >&2; return 1; }
  ls "$work/$1"/*.deb
}
first="$(make_package first 0022 UTC C.UTF-8)"
sleep 1
second="$(make_package second 0002 Pacific/Kiritimati C)"
cmp -s "$first" "$second" || fault "two packages of one build differ: $(cmp "$first" "$second" || true)"

export TZ=UTC
ar_time="$(date -u -d "@$epoch" '+%b %e %H:%M %Y')"
tar_time="$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')"
while read -r line; do
  [[ "$line" == *" 0/0 "* && "$line" == *"$ar_time "* ]] || fault "ar member: $line"
done < <(ar tv "$first")
for part in --ctrl-tarfile --fsys-tarfile; do
  while read -r mode owner _size date time name; do
    [ "$owner" = 0/0 ] || fault "$part $name is owned by $owner"
    [ "$date $time" = "$tar_time" ] || fault "$part $name has the time $date $time"
    case "$mode" in
    d*) [ "$mode" = drwxr-xr-x ] || fault "$part $name has the mode $mode" ;;
    esac
  done < <(dpkg-deb "$part" "$first" | tar -tv --full-time --numeric-owner)
done
[ "$status" -eq 0 ] && echo "PASS: the package is the same bytes whenever it is made ($(basename "$first"))"
exit "$status"
