#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Checks our shell scripts (shellcheck), our Python (flake8) and our spelling (codespell).
# Each reads the tracked files, and any finding fails the run. Shell scripts are the *.sh files
# and the files without a suffix whose first line starts a shell; the helpers that are only
# sourced name their shell in a directive. Python is the *.py files and the suffixless files that
# start python3; .flake8 holds its line length, the C++'s. Spelling is read in everything we write
# but the lexicon and the fuzzers' corpora (Hungarian data), images and the licence's own text;
# .codespell-ignore lists the Hungarian words and the names that codespell takes for misspellings.
# CI runs it; the C++ has tools/format.sh and tools/tidy.sh.
# Usage: tools/lint.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/steps.sh
. "$root/tools/lib/steps.sh"

"$root/tools/install-packages.sh" @lint
cd "$root"

# suffixless_scripts PATTERN: the tracked files with no dot in their name whose first line
# matches the extended regular expression PATTERN.
suffixless_scripts() {
  local file
  git ls-files | while read -r file; do
    if [[ "${file##*/}" != *.* ]] && [ -f "$file" ] && head -n 1 "$file" | grep -qE "$1"; then
      echo "$file"
    fi
  done
}

mapfile -t shell_scripts < <(git ls-files '*.sh' && suffixless_scripts '^#!.*[/ ](ba|da)?sh$')
mapfile -t python_files < <(git ls-files '*.py' && suffixless_scripts '^#!.*[/ ]python3?$')
# -x follows what a script sources; the directives name those files from the root.
step "shellcheck: ${#shell_scripts[@]} shell scripts" shellcheck -x "${shell_scripts[@]}"
step "flake8: ${#python_files[@]} Python files" flake8 "${python_files[@]}"

spelling_left_out='^resources/lexicon\.tsv$|^fuzz/corpus/|^LICENSE$|\.(png|bmp|ico)$'
mapfile -t written < <(git ls-files | grep -vE "$spelling_left_out")
step "codespell: ${#written[@]} files" codespell --ignore-words=.codespell-ignore "${written[@]}"
echo "lint: clean"
