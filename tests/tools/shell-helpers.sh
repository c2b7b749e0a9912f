#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Holds the shell helpers of tools/lib/ to what their callers rely on.
# Each case is one where a fault would go unseen: a step that goes on after a failing command, a
# build lock that waits for itself, an older package taken for the newest, a build folder other than
# the one CMake configures.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
lib="$root/tools/lib"
scratch="$(mktemp -d)"
holder=""
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0

# expect NAME STATUS PATTERN COMMAND...: the command ends with STATUS, and its output, lines
# joined with ";", matches the extended regular expression PATTERN.
expect() {
  local name="$1" status="$2" pattern="$3" output actual=0
  shift 3
  output="$("$@" 2>&1 | paste -sd ';')" || actual=$?
  if [ "$actual" = "$status" ] && [[ "$output" =~ $pattern ]]; then
    echo "ok: $name"
  else
    echo "FAIL: $name: exit status $actual (not $status), output '$output'"
    failures=$((failures + 1))
  fi
}

# Each case runs in a shell of its own, set up as our scripts are.
with_steps() { bash -c "set -euo pipefail; . '$lib/steps.sh'; $1"; }
steps_cases=(
  "a failing command ends its step and the script|1|^== the step;FAIL: the step \(exit status 3\)$|f() { (exit 3); echo went on; }; step 'the step' f; echo after"
  "a step that passes says how long it took|0|^== the step;== the step: done in [0-9]+ s;after$|step 'the step' true; echo after"
  "fail ends the script with its message|1|^FAIL: no disk$|fail 'no disk'; echo after"
  "quietly holds back a passing command's output|0|^after$|quietly echo noise; echo after"
  "quietly shows a failing command's output and status|0|^why;status 3$|quietly sh -c 'echo why; exit 3' || echo status \$?"
)
for case in "${steps_cases[@]}"; do
  IFS='|' read -r name status pattern script <<<"$case"
  expect "$name" "$status" "$pattern" with_steps "$script"
done

# newest_deb: by modification time, among our packages only.
newest() { bash -c ". '$lib/newest-deb.sh'; newest_deb '$1'"; }
packages="$scratch/packages"
mkdir -p "$packages/none" "$packages/two"
touch -d '2 days ago' "$packages/two/ferdolin_1.1_amd64.deb"
touch -d '1 day ago' "$packages/two/ferdolin_1.0_amd64.deb"
touch "$packages/two/other_2.0_amd64.deb"
expect "no package: none named, and a failure" 1 '^$' newest "$packages/none"
expect "the package made last, whatever its version" 0 "^$packages/two/ferdolin_1.0_amd64.deb$" \
  newest "$packages/two"

# take_build_lock: under the lock already, it goes on; while someone else holds it, it waits.
lock="$scratch/build.lock"
touch "$lock"
take=(timeout 5 bash -c ". '$lib/build-lock.sh'; take_build_lock '$lock' && echo taken")
expect "started under the lock, it keeps it" 0 '^taken$' flock "$lock" "${take[@]}"
bash -c 'exec 9<"$1" && flock 9 && exec sleep 60' _ "$lock" &
holder=$!
while flock -n "$lock" true; do sleep 0.1; done
expect "held by someone else, it waits" 124 '^$' "${take[@]}"

# build_dir: the folder that cmake --preset configures, asked of CMake itself on a small project
# whose presets inherit their folders in each way; where there is none to tell, a failure.
tree="$scratch/tree"
mkdir -p "$tree/tools/lib"
cp "$lib/build-dir.sh" "$tree/tools/lib/"
echo 'cmake_minimum_required(VERSION 3.25)
project(folders NONE)' >"$tree/CMakeLists.txt"
cat >"$tree/CMakePresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [
    { "name": "base", "hidden": true, "binaryDir": "${sourceDir}/out/${presetName}" },
    { "name": "mixin", "hidden": true, "generator": "Ninja" },
    { "name": "plain", "inherits": "base" },
    { "name": "deep", "inherits": ["mixin", "plain"] },
    { "name": "own", "inherits": "base", "binaryDir": "elsewhere" },
    { "name": "unnamed", "inherits": "mixin" },
    { "name": "macro", "binaryDir": "$env{HOME}/out" }
  ]
}
JSON
folder() { bash -c ". '$tree/tools/lib/build-dir.sh'; build_dir '$1'"; }
configured_in() { (cd "$tree" && cmake --preset "$1" >/dev/null) && [ -f "$2/CMakeCache.txt" ] && echo "$2"; }
folder_cases=(
  "a folder inherited, named after the preset itself|plain|$tree/out/plain"
  "a folder inherited through the second of two parents|deep|$tree/out/deep"
  "a folder of the preset's own, relative to the source|own|$tree/elsewhere"
)
for case in "${folder_cases[@]}"; do
  IFS='|' read -r name preset expected <<<"$case"
  expect "$name" 0 "^$expected\$" configured_in "$preset" "$(folder "$preset")"
done
expect "a hidden preset, which cmake does not build: a failure" 1 "hidden preset" folder base
expect "no such preset: a failure" 1 "no configure preset 'nowhere'" folder nowhere
expect "no folder named: a failure" 1 "names no binaryDir" folder unnamed
expect "a macro left unexpanded: a failure" 1 "a macro we do not expand" folder macro

# The windows preset names the lexicon builder of its companion build by hand: the one the
# windows-host preset makes.
host_builder() {
  python3 - "$root" <<'PYTHON'
import json, sys
with open(f"{sys.argv[1]}/CMakePresets.json", encoding="utf-8") as presets_file:
    presets = {p["name"]: p for p in json.load(presets_file)["configurePresets"]}
named = presets["windows"]["cacheVariables"]["FERDOLIN_HOST_BUILD_LEXICON"]
print(named.replace("${sourceDir}", sys.argv[1]))
PYTHON
}
host_folder="$(bash -c ". '$lib/build-dir.sh'; build_dir windows-host")"
expect "the windows preset's host lexicon builder lies in the windows-host preset's folder" 0 \
  "^$host_folder/lexicon_builder/build_lexicon\$" host_builder

# build_jobs: a job for each processor this process may run on, fewer when memory is short,
# never none.
# jobs_with SHARE [COMMAND...]: the count, with SHARE builds side by side, run through COMMAND.
jobs_with() {
  local share="$1"
  shift
  FERDOLIN_BUILDS_SIDE_BY_SIDE="$share" "$@" bash -c ". '$lib/build-jobs.sh'; build_jobs"
}
expect "two processors of a taskset: two jobs, whatever the machine has" 0 '^2$' \
  jobs_with 1 taskset -c 0,1
expect "memory for less than one job: still one" 0 '^1$' jobs_with 1000000

if [ "$failures" -ne 0 ]; then
  echo "FAIL: $failures shell helper cases"
  exit 1
fi
echo "PASS: shell helpers"
