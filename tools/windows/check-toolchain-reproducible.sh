#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Proves that the Windows toolchain is the same bytes however it is built.
# A machine which builds its cache anew (tools/windows/toolchain.sh) then links the same
# Ferdolin.exe. The check builds the cache twice from nothing, in work folders whose paths differ in
# length, minutes apart, under other umasks, time zones and locales, and compares every file. Each
# build runs in a mount namespace of its own, with a folder of this check over the cache's fixed
# path, so the machine's own cache is neither used nor touched. Slow (two cold builds of Qt), so it
# is run by hand, not by CI.
#
# Usage: tools/windows/check-toolchain-reproducible.sh
#   The two caches, their logs and any report stay in $FERDOLIN_TOOLCHAIN_CHECK_DIR (default
#   ${TMPDIR:-/tmp}/ferdolin-toolchain-check), which is made anew: a folder apart from
#   tools/check-reproducible.sh's, so that the two can run at once.
# Needs root, for the mount namespaces; asks for it through sudo. Exit status 0 means the two
# caches are the same bytes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=tools/lib/as-root.sh
. "$root/tools/lib/as-root.sh"
run_as_root FERDOLIN_TOOLCHAIN_CHECK_DIR,TMPDIR "$0" "$@"
# shellcheck source=tools/lib/steps.sh
. "$root/tools/lib/steps.sh"
# shellcheck source=tools/lib/build-dir.sh
. "$root/tools/lib/build-dir.sh"
cache="$(windows_toolchain_dir)"
cache_parent="$(dirname "$cache")"
work="${FERDOLIN_TOOLCHAIN_CHECK_DIR:-${TMPDIR:-/tmp}/ferdolin-toolchain-check}"

"$root/tools/install-packages.sh" @reproducible @windows-toolchain
rm -rf "$work"
mkdir -p "$work" "$cache_parent"

# build_toolchain NAME WORK_FOLDER UMASK TIME_ZONE LOCALE: builds the cache into $work/NAME, with
# toolchain.sh's work folder at WORK_FOLDER, under that umask, time zone and locale.
build_toolchain() {
  local into="$work/$1"
  mkdir -p "$into"
  # shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
  unshare --mount --propagation private bash -c 'set -e
    mount --bind "$1" "$2"
    umask "$4"
    export FERDOLIN_TOOLCHAIN_WORK="$3" TZ="$5" LC_ALL="$6"
    exec "$7"' _ "$into" "$cache_parent" "$2" "$3" "$4" "$5" "$root/tools/windows/toolchain.sh" \
    >"$into.log" 2>&1 || { tail -n 40 "$into.log"; return 1; }
}

# file_sums CACHE: the SHA-256 of every file of CACHE, by its path inside it, in name order.
file_sums() { (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum); }

# report_differences: for each file whose sums differ, diffoscope's report, or which cache lacks it.
report_differences() {
  { diff "$work/first.sums" "$work/second.sums" || true; } | sed -n 's/^[<>] [0-9a-f]*  //p' |
    sort -u |
    while read -r file; do
      if [ ! -f "$first/$file" ] || [ ! -f "$second/$file" ]; then
        echo "ONLY IN ONE CACHE: $file"
        continue
      fi
      report="$work/$(echo "${file#./}" | tr / _).diffoscope.txt"
      diffoscope --text "$report" "$first/$file" "$second/$file" >/dev/null || true
      echo "DIFFERS: $file; diffoscope's report: $report"
      head -n 30 "$report"
    done
}

first_work="$work/w"
second_work="$work/a-longer/second-work-folder"
step "first build of the toolchain (work folder $first_work, umask 0022, UTC, C.UTF-8)" \
  build_toolchain first "$first_work" 0022 UTC C.UTF-8
step "second build of the toolchain (work folder $second_work, umask 0002, Pacific/Kiritimati, C)" \
  build_toolchain second "$second_work" 0002 Pacific/Kiritimati C

name="$(basename "$cache")"
first="$work/first/$name"
second="$work/second/$name"
file_sums "$first" >"$work/first.sums"
file_sums "$second" >"$work/second.sums"
echo "$(wc -l <"$work/first.sums") files; the SHA-256 of each cache's list of sums:"
sha256sum "$work/first.sums" "$work/second.sums" | sed "s|$work/||"
if ! cmp -s "$work/first.sums" "$work/second.sums"; then
  report_differences
  fail "the two builds of the Windows toolchain differ (lists of files: $work/first.sums, $work/second.sums)"
fi
echo "PASS: two builds of the Windows toolchain are the same bytes"
