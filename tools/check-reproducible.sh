#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Proves that what we ship is the same bytes from the same commit, built twice.
# It clones the commit into two folders whose paths differ in length, and builds each as a release
# is built (the .deb, and Ferdolin.exe with its installer and portable archive), minutes apart,
# under other umasks, time zones and locales. Prints the SHA-256 of each file from both builds;
# where they differ, writes diffoscope's report beside them and shows its start. Slow (two builds
# for each system), so it is run by hand, not by CI; the cheap parts of it are tests of every build
# (tests/shipped/).
#
# Usage: tools/check-reproducible.sh [COMMIT]   (default HEAD)
#   The clones, the builds and any report stay in $FERDOLIN_REPRODUCIBLE_DIR
#   (default ${TMPDIR:-/tmp}/ferdolin-reproducible), which is made anew.
# Exit status 0 means every file is the same bytes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/steps.sh
. "$root/tools/lib/steps.sh"
commit="$(git -C "$root" rev-parse "${1:-HEAD}")"
work="${FERDOLIN_REPRODUCIBLE_DIR:-${TMPDIR:-/tmp}/ferdolin-reproducible}"

"$root/tools/install-packages.sh" @reproducible
rm -rf "$work"
mkdir -p "$work"

# build_release CLONE UMASK TIME_ZONE LOCALE: clones the commit into CLONE and builds there what
# we ship, under that umask, time zone and locale.
build_release() {
  local clone="$1"
  git clone --quiet --no-checkout "$root" "$clone"
  git -C "$clone" checkout --quiet "$commit"
  (
    umask "$2"
    export TZ="$3" LC_ALL="$4"
    cd "$clone"
    tools/build.sh -DBUILD_TESTING=OFF
    # shellcheck source=tools/lib/build-dir.sh
    . tools/lib/build-dir.sh
    (cd "$(build_dir default)" && cpack -G DEB >/dev/null)
    tools/windows/build.sh -DBUILD_TESTING=OFF
    cmake --build --preset windows --target installer
  ) >"$clone.log" 2>&1 || { tail -n 40 "$clone.log"; return 1; }
}

# shipped_files CLONE: the files a release of CLONE ships, one a line.
shipped_files() {
  local linux windows
  # shellcheck source=tools/lib/build-dir.sh
  . "$1/tools/lib/build-dir.sh"
  linux="$(build_dir default)"
  windows="$(build_dir windows)"
  ls "$linux"/ferdolin_*.deb "$windows"/Ferdolin.exe "$windows"/ferdolin-*-win64-setup.exe \
    "$windows"/ferdolin-*-win64-portable.zip
}

first="$work/a"
second="$work/second-tree/b"
mkdir -p "$(dirname "$second")"
step "first build of $commit in $first (umask 0022, UTC, C.UTF-8)" \
  build_release "$first" 0022 UTC C.UTF-8
step "second build of $commit in $second (umask 0002, Pacific/Kiritimati, C)" \
  build_release "$second" 0002 Pacific/Kiritimati C

mapfile -t first_files < <(shipped_files "$first")
mapfile -t second_files < <(shipped_files "$second")
if [ "${#first_files[@]}" -ne 4 ] || [ "${#second_files[@]}" -ne 4 ]; then
  fail "a build did not make the four files: ${first_files[*]} / ${second_files[*]}"
fi

differ=0
for i in "${!first_files[@]}"; do
  a="${first_files[$i]}"
  b="${second_files[$i]}"
  name="$(basename "$a")"
  sha256sum "$a" "$b" | sed "s|$work/||"
  cmp -s "$a" "$b" && continue
  differ=1
  report="$work/$name.diffoscope.txt"
  diffoscope --text "$report" "$a" "$b" >/dev/null || true
  echo "DIFFERS: $name; diffoscope's report: $report"
  head -n 60 "$report"
done
[ "$differ" -eq 0 ] || fail "the two builds of $commit differ"
echo "PASS: two builds of $commit are the same bytes (.deb, Ferdolin.exe, installer, zip)"
