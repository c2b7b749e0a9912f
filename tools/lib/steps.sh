# SPDX-License-Identifier: MPL-2.0
# step: runs a script's work in named steps, timed, and ends naming the one that fails.
# shellcheck shell=bash
# Sourced by the scripts that report their work in steps. The caller runs with set -e.
#   step WHAT COMMAND...  runs COMMAND as the step WHAT: says when it starts and how long it took,
#                         and ends the script naming it when it fails. COMMAND runs in a subshell,
#                         so that set -e stops it at its first failing command; what it sets
#                         stays there.
#   fail MESSAGE...       ends the script with "FAIL: MESSAGE" on standard error.
#   quietly COMMAND...    runs COMMAND with its output held back; shows the end of it only when
#                         the command fails.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

step() {
  local what="$1" from=$SECONDS status=0
  shift
  echo "== $what"
  # Tested with "if" or "||", the command would run with set -e off.
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  set -e
  [ "$status" -eq 0 ] || fail "$what (exit status $status)"
  echo "== $what: done in $((SECONDS - from)) s"
}

quietly() {
  local log status=0
  log="$(mktemp)"
  "$@" >"$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || tail -n 40 "$log" >&2
  rm -f "$log"
  return "$status"
}
