# SPDX-License-Identifier: MPL-2.0
# build_dir: the folder a CMake preset builds in, read from CMakePresets.json.
# shellcheck shell=bash
# Sourced by the scripts that use what a build made. CMakePresets.json alone says where each
# preset builds, and cmake/windows-toolchain-dir.cmake where the Windows toolchain is cached; the
# scripts ask them here and spell no folder of their own.
# build_dir PRESET: prints the folder that `cmake --preset PRESET` configures, from the preset's
# binaryDir or the one it inherits; fails when there is no such preset to build, or it names no folder.
build_dir() {
  python3 - "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)" "$1" <<'PYTHON'
import json
import os
import sys

source_dir, name = sys.argv[1:]
with open(os.path.join(source_dir, "CMakePresets.json"), encoding="utf-8") as presets_file:
    presets = {p["name"]: p for p in json.load(presets_file).get("configurePresets", [])}


def binary_dir(preset_name):
    preset = presets.get(preset_name)
    if preset is None:
        sys.exit(f"build_dir: no configure preset {preset_name!r} in CMakePresets.json")
    if "binaryDir" in preset:
        return preset["binaryDir"]
    parents = preset.get("inherits", [])
    for parent in [parents] if isinstance(parents, str) else parents:
        found = binary_dir(parent)
        if found is not None:
            return found
    return None


if presets.get(name, {}).get("hidden"):
    sys.exit(f"build_dir: {name!r} is a hidden preset, which cmake does not build")
folder = binary_dir(name)
if folder is None:
    sys.exit(f"build_dir: the preset {name!r} names no binaryDir")
folder = folder.replace("${sourceDir}", source_dir).replace("${presetName}", name)
if "$" in folder:
    sys.exit(f"build_dir: the preset {name!r} builds in {folder}, a macro we do not expand")
print(os.path.normpath(os.path.join(source_dir, folder)))
PYTHON
}

# windows_toolchain_dir: prints the folder of the Windows toolchain's cache for the host's Qt
# version, the one that cmake/windows-toolchain-dir.cmake names (a fixed path, which Qt's own
# toolchain file records).
windows_toolchain_dir() {
  cmake -P "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/windows-toolchain-dir.cmake"
}
