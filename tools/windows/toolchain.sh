#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Builds and caches the static Qt and SQLite that Ferdolin.exe links against.
# The cache lies outside the clone, and is built once:
#   a static Qt (Core, Gui, Widgets, Test; the "windows" and "offscreen" platforms) from
#   Debian's qt6-base source package, and a static SQLite from Debian's sqlite3 source package,
#   both cross-compiled for x86_64-w64-mingw32 with a static runtime.
# The sources are the versions of this machine's qt6-base-dev and libsqlite3-dev: the cross build
# runs the host's moc, rcc and uic, which must match the Qt they generate code for: Qt 6.4 on
# Debian 12, Qt 6.8 on Debian 13. Each Qt series has its patches in tools/windows/qt-<series>/
# and a cache of its own (cmake/windows-toolchain-dir.cmake names it). The sources come
# from the deb-src twins of the machine's own apt sources, so any mirror or proxy set up there
# is used.
# A complete cache built by the same recipe is reused as it is. The cache path is fixed, because
# Qt's generated qt.toolchain.cmake records the absolute path of the toolchain file it was
# built with (the copy kept inside the cache).
# Usage: tools/windows/toolchain.sh
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
# shellcheck source=tools/lib/steps.sh
. "$repo/tools/lib/steps.sh"
# shellcheck source=tools/lib/build-dir.sh
. "$repo/tools/lib/build-dir.sh"
# shellcheck source=tools/lib/build-jobs.sh
. "$repo/tools/lib/build-jobs.sh"
cache="$(windows_toolchain_dir)"
work="${FERDOLIN_TOOLCHAIN_WORK:-/var/tmp/ferdolin-mingw-qt-work}"

started=$SECONDS

qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_freetype=ON
  -DFEATURE_system_freetype=OFF
)
sqlite_defines=(-DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION)
# The cache is the same bytes wherever the work folder is and whenever it is built: the work
# folder is mapped away in what the compilers write and in qmake's files, the archives hold no
# times or owners, and the compilers' clock is the source package's own date
# (SOURCE_DATE_EPOCH, set after fetching).
mapped_work=/ferdolin-toolchain-work
reproducible_flags=("-ffile-prefix-map=$work=$mapped_work")
qt_options+=(
  "-DCMAKE_C_ARCHIVE_CREATE=<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>"
  "-DCMAKE_CXX_ARCHIVE_CREATE=<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>"
  "-DCMAKE_C_ARCHIVE_FINISH=<CMAKE_RANLIB> -D <TARGET>"
  "-DCMAKE_CXX_ARCHIVE_FINISH=<CMAKE_RANLIB> -D <TARGET>"
)

# The Debian version of the installed package $1, and its upstream part (no epoch, no revision,
# no binary-only rebuild suffix).
installed_version() { dpkg-query -W -f='${Version}' "$1"; }
upstream_of() {
  local version="${1#*:}"
  echo "${version%-*}"
}
source_version_of() { echo "${1%+b[0-9]*}"; }

read_source_versions() {
  qt_source_version="$(source_version_of "$(installed_version qt6-base-dev)")"
  sqlite_source_version="$(source_version_of "$(installed_version libsqlite3-dev)")"
  qt_upstream="$(upstream_of "$qt_source_version")"
  sqlite_upstream="$(upstream_of "$sqlite_source_version")"
  qt_patches="$here/qt-${qt_upstream%.*}"
  if [ ! -d "$qt_patches" ]; then
    local known=("$here"/qt-*/)
    known=("${known[@]%/}")
    fail "qt6-base-dev $qt_source_version is installed, but tools/windows has patches only for" \
      "Qt ${known[*]##*/qt-}"
  fi
}

# Everything that decides what lands in the cache; a cache made by another recipe is rebuilt.
# The work folder is not part of it: it is mapped away, so a cache built in another folder holds
# the same bytes and is reused.
recipe() {
  echo "qt6-base $qt_source_version: ${qt_options[*]}"
  echo "sqlite3 $sqlite_source_version: ${sqlite_defines[*]}"
  echo "compiler flags: ${reproducible_flags[*]//"$work"/<work folder>}"
  echo "qmake files: the work folder written as $mapped_work"
  sha256sum "$qt_patches"/*.patch "$repo/cmake/mingw-w64-x86_64.cmake" | cut -d' ' -f1
}

cache_is_complete() {
  [ -f "$cache/recipe" ] && [ "$(cat "$cache/recipe")" = "$(recipe)" ] &&
    [ -f "$cache/qt/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -f "$cache/sqlite/lib/libsqlite3.a" ]
}

# Source packages through a private source list, so the system's apt configuration stays as it
# is: the deb-src twin of every source of this Debian release that the machine uses.
fetch_sources() {
  local apt_dir="$work/apt" codename
  mkdir -p "$apt_dir/lists/partial" "$work/src"
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  "$repo/tools/apt-sources.sh" "$codename" "$codename-updates" "$codename-security" |
    sed 's/^/deb-src /' >"$apt_dir/sources.list"
  [ -s "$apt_dir/sources.list" ] || fail "no apt source for $codename in /etc/apt"
  local apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=-
    -o "Dir::State::Lists=$apt_dir/lists" -o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" update
  (cd "$work/src" && apt-get "${apt_options[@]}" source "qt6-base=$qt_source_version" \
    "sqlite3=$sqlite_source_version") ||
    fail "the sources of the installed qt6-base-dev and libsqlite3-dev are not in the archive;" \
      "upgrade them (apt-get upgrade) and run again"
  test -d "$work/src/qt6-base-$qt_upstream"
  test -d "$work/src/sqlite3-$sqlite_upstream"
}

# The date of the Qt source package's last changelog entry: what __DATE__ and __TIME__ give in
# the cache.
source_date_of_qt() {
  dpkg-parsechangelog -l "$work/src/qt6-base-$qt_upstream/debian/changelog" -S Timestamp
}

build_qt() {
  local source="$work/src/qt6-base-$qt_upstream"
  local qt_patch
  for qt_patch in "$qt_patches"/*.patch; do
    (cd "$source" && patch -p1 --forward <"$qt_patch")
  done
  # CMake puts CFLAGS and CXXFLAGS before the toolchain file's own flags.
  CFLAGS="${reproducible_flags[*]}" CXXFLAGS="${reproducible_flags[*]}" \
    cmake -S "$source" -B "$work/qt-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$cache/qt" "${qt_options[@]}" >"$work/qt-configure.log" ||
    { tail -n 60 "$work/qt-configure.log"; return 1; }
  grep -E '^(Qt modules and options|Build type|Using static|  Using C\+\+ standard)' \
    "$work/qt-configure.log" || true
}

compile_qt() {
  # One line per hundred steps keeps the output readable over its half hour and more; the whole
  # log stays in the work folder when the build fails.
  cmake --build "$work/qt-build" --parallel "$(build_jobs)" | tee "$work/qt-build.log" |
    awk 'NR % 100 == 0 || /FAILED|error:/ { print; fflush() }'
}

build_sqlite() {
  local source="$work/src/sqlite3-$sqlite_upstream" amalgamation="$work/sqlite-host"
  mkdir -p "$amalgamation" "$cache/sqlite/include" "$cache/sqlite/lib"
  # The source package is the raw tree: the one-file amalgamation is made on the host first.
  (cd "$amalgamation" && "$source/configure" --disable-tcl >/dev/null && make sqlite3.c sqlite3.h >/dev/null)
  x86_64-w64-mingw32-gcc-posix -O2 "${reproducible_flags[@]}" "${sqlite_defines[@]}" \
    -c "$amalgamation/sqlite3.c" -o "$work/sqlite3.o"
  x86_64-w64-mingw32-ar rcsD "$cache/sqlite/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$amalgamation/sqlite3.h" "$cache/sqlite/include/"
}

# qmake's metadata (.prl, .pri) names the build and source folders, which are gone once the cache
# is complete: they are written as the compilers write them. Nothing in the cache may name the
# work folder after that.
map_work_folder_away() {
  { grep -rlF --include='*.prl' --include='*.pri' "$work" "$cache" || true; } |
    while read -r file; do
      WORK="$work" MAPPED="$mapped_work" perl -pi -e 's/\Q$ENV{WORK}\E/$ENV{MAPPED}/g' "$file"
    done
  if grep -rlF "$work" "$cache"; then
    fail "the files above name the work folder $work"
  fi
}

main() {
  "$repo/tools/install-packages.sh" @windows-toolchain
  read_source_versions
  if cache_is_complete; then
    echo "reusing the complete cache in $cache"
    return
  fi
  echo "building the Windows toolchain into $cache (work folder $work)"
  rm -rf "$cache" "$work"
  mkdir -p "$cache" "$work"
  cp "$repo/cmake/mingw-w64-x86_64.cmake" "$cache/"
  step "fetching the qt6-base and sqlite3 source packages" fetch_sources
  SOURCE_DATE_EPOCH="$(source_date_of_qt)"
  export SOURCE_DATE_EPOCH
  step "building SQLite $sqlite_source_version" build_sqlite
  step "configuring Qt $qt_source_version" build_qt
  step "compiling Qt $qt_source_version" compile_qt
  step "installing Qt $qt_source_version" cmake --install "$work/qt-build" >/dev/null
  step "mapping the work folder away" map_work_folder_away
  recipe >"$cache/recipe"
  rm -rf "$work"
  echo "cache complete after $((SECONDS - started)) s: $(du -sh "$cache" | cut -f1) in $cache"
}

mkdir -p "$(dirname "$cache")"
exec 9>"$(dirname "$cache")/.lock"
flock 9
main
