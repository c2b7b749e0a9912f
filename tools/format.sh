#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Rewrites every tracked C++ file in the committed style, or with --check only reports.
# The style is .clang-format's, applied by Debian's clang-format. With --check it changes nothing
# and fails on the first file that differs; CI runs it so.
# Usage: tools/format.sh [--check]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-packages.sh" @format

mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run -Werror)
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format "${mode[@]}"
[ "${mode[0]}" = -i ] || echo "format: clean"
