#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs clang-tidy with the checks of .clang-tidy over our own C++ sources, and fails on any finding.
# The tidy preset of CMakePresets.json gives clang's compile commands for every source that a
# Linux build compiles, the fuzzers' included, and makes the moc output the tests include. The
# build folder's own files (moc and rcc output) are not read, and neither are the Windows-only
# sources, which no Linux build compiles. The headers our sources include are read as far as
# .clang-tidy's HeaderFilterRegex lets them: ours only, never Qt's or the system's.
# Usage: tools/tidy.sh      (TIDY_JOBS: files at once, build_jobs unless set)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/build-dir.sh
. "$root/tools/lib/build-dir.sh"
# shellcheck source=tools/lib/steps.sh
. "$root/tools/lib/steps.sh"
# shellcheck source=tools/lib/build-jobs.sh
. "$root/tools/lib/build-jobs.sh"

"$root/tools/install-packages.sh" @build @tidy
jobs="${TIDY_JOBS:-$(build_jobs)}"
build="$(build_dir tidy)"
cd "$root"
quietly cmake --preset tidy
quietly cmake --build --preset tidy --parallel "$jobs"

# run-clang-tidy takes a regular expression (Python's) for the files of the compile commands.
as_regex() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
sources="^(?!$(as_regex "$build")/)$(as_regex "$root")/"
# Each file's count of the warnings it left unreported (those in Qt's headers) is noise; the
# count may follow the colour codes that end the last finding.
noise=$'^(\e\\[[0-9;]*m)*[0-9]+ warnings? (and [0-9]+ errors? )?generated\\.$'
# The runner prints each file's command line before its findings: they are counted, not shown.
command_line='^([[][0-9]+/[0-9]+[]] )?[^ ]*clang-tidy(-[0-9]+)? '
run-clang-tidy -quiet -j "$jobs" -p "$build" "$sources" 2>&1 | { grep -v -E "$noise" || true; } |
  awk -v command_line="$command_line" '
    $0 ~ command_line { files++; next }
    { print }
    END { print "tidy: " files + 0 " files checked" }'
echo "tidy: clean"
