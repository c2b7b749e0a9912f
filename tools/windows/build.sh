#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Builds Ferdolin.exe, its installer and the portable archive for 64-bit Windows.
# It runs on Debian 12 or 13, with MinGW-w64 and a static Qt of the host's version
# (tools/windows/toolchain.sh makes and caches it). Results, in the windows preset's build folder:
#   Ferdolin.exe
#   ferdolin-<version>-win64-setup.exe
#   ferdolin-<version>-win64-portable.zip
# Extra arguments go to CMake's configure step of the windows preset.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

"$root/tools/windows/toolchain.sh"
"$root/tools/install-packages.sh" @windows-installer

# Both builds use -O2 (RelWithDebInfo): GCC 12 at -O3 warns falsely about joining
# std::strings (-Wrestrict). The lexicon is built on this machine, by the native build_lexicon
# of the windows-host preset, which the windows preset names.
"$root/tools/build.sh" --preset windows-host --target build_lexicon
"$root/tools/build.sh" --preset windows "$@"
