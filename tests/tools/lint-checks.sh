#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Holds tools/lint.sh to the files it must read and the ones it must leave alone.
# Each case is a small git tree with our lint script and its settings and one file planted in
# it: a finding in a script that has no suffix, or in a helper that is only sourced, must fail
# the run, and so must a Python line past the C++'s length; the lexicon's Hungarian and a word
# of .codespell-ignore must not. Skips (77) where the three checkers are not installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
for checker in shellcheck flake8 codespell git; do
  command -v "$checker" >/dev/null || { echo "SKIP: no $checker (tools/packages/lint)"; exit 77; }
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# A tree that passes: what tools/lint.sh runs with, a clean script of each kind and a Python
# line of exactly the length allowed.
clean="$scratch/clean"
mkdir -p "$clean/tools/lib" "$clean/tools/packages" "$clean/bin"
cp "$root/tools/lint.sh" "$root/tools/install-packages.sh" "$clean/tools/"
cp "$root/tools/lib/steps.sh" "$root/tools/lib/as-root.sh" "$clean/tools/lib/"
cp "$root/tools/packages/lint" "$clean/tools/packages/"
cp "$root/.flake8" "$root/.codespell-ignore" "$clean/"
# shellcheck disable=SC2016 # the $1 of the script written here
printf '#!/bin/sh\necho "$1"\n' >"$clean/bin/tool"
printf 'x = "%s"\n' "$(printf 'a%.0s' $(seq 94))" >"$clean/longest.py"
git -C "$clean" init --quiet
git -C "$clean" add .

# plant NAME FILE CONTENT: a copy of the clean tree with FILE (made executable) holding CONTENT.
plant() {
  local tree="$scratch/$1"
  cp -a "$clean" "$tree"
  mkdir -p "$(dirname "$tree/$2")"
  printf '%b' "$3" >"$tree/$2"
  chmod +x "$tree/$2"
  git -C "$tree" add .
  echo "$tree"
}

# Written in two halves, so that codespell does not find it in this file.
typo="rec""ieve"
cases=(
  "a script without a suffix, by its shebang|1|In bin/run line 2|bin/run|#!/usr/bin/env bash\necho \$1\n"
  "a sourced helper, whose shell its directive names|1|In lib/helper.sh line 3|lib/helper.sh|# shellcheck shell=bash\nx=1\necho \$x \$1\n"
  "Python without a suffix, by its shebang|1|bin/report:2:1: F401|bin/report|#!/usr/bin/env python3\nimport os\n"
  "a Python line one past the C++'s length|1|long.py:1:101: E501|long.py|x = \"$(printf 'a%.0s' $(seq 95))\"\n"
  "a misspelling in an English document|1|notes.md:1: $typo ==> receive|notes.md|We $typo it.\n"
  "a misspelling in a hidden folder's script|1|.ci/job:2: $typo ==> receive|.ci/job|#!/bin/sh\n# $typo\n"
  "the lexicon's text is data, not ours to spell|0|lint: clean|resources/lexicon.tsv|$typo\n"
  "a word of .codespell-ignore|0|lint: clean|notes.md|The ment suffix.\n"
)
for i in "${!cases[@]}"; do
  IFS='|' read -r name status pattern file content <<<"${cases[$i]}"
  tree="$(plant "case$i" "$file" "$content")"
  actual=0
  output="$(cd "$tree" && tools/lint.sh 2>&1)" || actual=$?
  if [ "$actual" = "$status" ] && grep -qF -- "$pattern" <<<"$output"; then
    echo "ok: $name"
  else
    echo "FAIL: $name: exit status $actual (not $status), output:"
    echo "$output"
    failures=$((failures + 1))
  fi
done

clean_status=0
clean_output="$(cd "$clean" && tools/lint.sh 2>&1)" || clean_status=$?
if [ "$clean_status" -eq 0 ]; then
  echo "ok: the clean tree passes"
else
  echo "FAIL: the clean tree: exit status $clean_status, output:"
  echo "$clean_output"
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "FAIL: $failures lint cases"
  exit 1
fi
echo "PASS: lint checks"
