#!/usr/bin/env bash
# Builds what Ferdolin.exe links against, once, into a cache outside the clone:
#   a static Qt 6.4.2 (Core, Gui, Widgets, Test; the "windows" and "offscreen" platforms) from
#   Debian's qt6-base source package, and a static SQLite from Debian's sqlite3 source package,
#   both cross-compiled for x86_64-w64-mingw32 with a static runtime.
# A complete cache built by the same recipe is reused as it is. The cache path is fixed, because
# Qt's generated qt.toolchain.cmake records the absolute path of the toolchain file it was
# built with (the copy kept inside the cache).
# Usage: tools/windows/toolchain.sh
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
cache=/var/cache/ferdolin/mingw-qt-6.4.2
work="${FERDOLIN_TOOLCHAIN_WORK:-/var/tmp/ferdolin-mingw-qt-work}"
qt_version=6.4.2
sqlite_version=3.40.1

started=$SECONDS
say() { printf '[toolchain %4ds] %s\n' $((SECONDS - started)) "$*"; }
step() {
  local what="$1"
  shift
  local from=$SECONDS
  say "$what ..."
  "$@"
  say "$what: done in $((SECONDS - from)) s"
}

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

# Everything that decides what lands in the cache; a cache made by another recipe is rebuilt.
recipe() {
  echo "qt $qt_version: ${qt_options[*]}"
  echo "sqlite $sqlite_version: ${sqlite_defines[*]}"
  sha256sum "$here/qt-without-wintab.patch" "$repo/cmake/mingw-w64-x86_64.cmake" | cut -d' ' -f1
}

cache_is_complete() {
  [ -f "$cache/recipe" ] && [ "$(cat "$cache/recipe")" = "$(recipe)" ] &&
    [ -f "$cache/qt/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -f "$cache/sqlite/lib/libsqlite3.a" ]
}

install_packages() {
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "$repo/tools/install-packages.sh" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev cmake ninja-build qt6-base-dev \
    qt6-base-dev-tools dpkg-dev build-essential tcl perl patch xz-utils
}

# Source packages through a private source list, so the system's apt configuration stays as it is.
fetch_sources() {
  local apt_dir="$work/apt"
  mkdir -p "$apt_dir/lists/partial" "$work/src"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
  echo "deb-src http://deb.debian.org/debian-security bookworm-security main" >>"$apt_dir/sources.list"
  local apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=-
    -o "Dir::State::Lists=$apt_dir/lists" -o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" update
  (cd "$work/src" && apt-get "${apt_options[@]}" source "qt6-base=$qt_version+dfsg-10" sqlite3)
  test -d "$work/src/qt6-base-$qt_version+dfsg"
  test -d "$work/src/sqlite3-$sqlite_version"
}

build_qt() {
  local source="$work/src/qt6-base-$qt_version+dfsg"
  (cd "$source" && patch -p1 --forward <"$here/qt-without-wintab.patch")
  cmake -S "$source" -B "$work/qt-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$cache/qt" "${qt_options[@]}" >"$work/qt-configure.log" ||
    { tail -n 60 "$work/qt-configure.log"; return 1; }
  grep -E '^(Qt modules and options|Build type|Using static|  Using C\+\+ standard)' \
    "$work/qt-configure.log" || true
}

compile_qt() {
  # One line per hundred steps keeps the output readable over half an hour; the whole log stays
  # in the work folder when the build fails.
  cmake --build "$work/qt-build" | tee "$work/qt-build.log" |
    awk 'NR % 100 == 0 || /FAILED|error:/ { print; fflush() }'
}

build_sqlite() {
  local source="$work/src/sqlite3-$sqlite_version" amalgamation="$work/sqlite-host"
  mkdir -p "$amalgamation" "$cache/sqlite/include" "$cache/sqlite/lib"
  # The source package is the raw tree: the one-file amalgamation is made on the host first.
  (cd "$amalgamation" && "$source/configure" --disable-tcl >/dev/null && make sqlite3.c sqlite3.h >/dev/null)
  x86_64-w64-mingw32-gcc-posix -O2 "${sqlite_defines[@]}" -c "$amalgamation/sqlite3.c" \
    -o "$work/sqlite3.o"
  x86_64-w64-mingw32-ar rcs "$cache/sqlite/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$amalgamation/sqlite3.h" "$cache/sqlite/include/"
}

main() {
  if cache_is_complete; then
    say "reusing the complete cache in $cache"
    return
  fi
  say "building the Windows toolchain into $cache (work folder $work)"
  step "installing the Debian packages" install_packages
  rm -rf "$cache" "$work"
  mkdir -p "$cache" "$work"
  cp "$repo/cmake/mingw-w64-x86_64.cmake" "$cache/"
  step "fetching the qt6-base and sqlite3 source packages" fetch_sources
  step "building SQLite $sqlite_version" build_sqlite
  step "configuring Qt $qt_version" build_qt
  step "compiling Qt $qt_version" compile_qt
  step "installing Qt $qt_version" cmake --install "$work/qt-build" >/dev/null
  recipe >"$cache/recipe"
  rm -rf "$work"
  say "cache complete: $(du -sh "$cache" | cut -f1) in $cache"
}

mkdir -p "$(dirname "$cache")"
exec 9>"$(dirname "$cache")/.lock"
flock 9
main
