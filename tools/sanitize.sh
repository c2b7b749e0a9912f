#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Runs the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# The build is the asan preset's. A sanitizer report ends the process that made it with a non-zero
# code, so the test fails, and so does this script. Leaks are checked too
# (the asan preset sets the sanitizers' options): Qt, fontconfig and glib keep their caches
# reachable to the end; what GTK 3's platform theme leaves unfreed is suppressed by
# tools/lsan-suppressions.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/steps.sh
. "$root/tools/lib/steps.sh"
# shellcheck source=tools/lib/build-jobs.sh
. "$root/tools/lib/build-jobs.sh"

step "sanitizer build" "$root/tools/build.sh" --preset asan

cd "$root"
ctest --preset asan --parallel "$(build_jobs)"
