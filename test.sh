#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Builds Ferdolin and runs the whole test suite headless.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/lib/build-jobs.sh
. "$root/tools/lib/build-jobs.sh"
"$root/tools/build.sh"
cd "$root"
ctest --preset default --parallel "$(build_jobs)"
