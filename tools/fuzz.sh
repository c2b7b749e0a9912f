#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Builds the libFuzzer targets with clang and sanitizers and runs each for a bounded time.
# The sanitizers are the address and undefined-behaviour ones. Each target runs as a test of the
# fuzz preset for FUZZ_SECONDS (default 60, FERDOLIN_FUZZ_SECONDS in cmake/FerdolinOptions.cmake)
# from the committed seed corpus. A finding is kept in findings/ in
# the fuzz preset's build folder and fails the run, with the fuzzer's report printed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/build-jobs.sh
. "$root/tools/lib/build-jobs.sh"

# Unset, the budget goes back to its default, not to the last run's.
budget=(-UFERDOLIN_FUZZ_SECONDS)
[ -z "${FUZZ_SECONDS:-}" ] || budget=("-DFERDOLIN_FUZZ_SECONDS=$FUZZ_SECONDS")

"$root/tools/install-packages.sh" @fuzz
"$root/tools/build.sh" --preset fuzz "${budget[@]}"
cd "$root"
ctest --preset fuzz --parallel "$(build_jobs)"
