# SPDX-License-Identifier: MPL-2.0
# run_as_root: runs a script again through sudo unless it is root already.
# shellcheck shell=bash
# Sourced by the scripts that need root powers.
# run_as_root VARIABLES SCRIPT [ARGUMENTS...]: as root, returns at once; otherwise runs SCRIPT
# again through sudo, with the ARGUMENTS and the environment variables named in VARIABLES (comma
# separated, or empty), and ends with its exit status.
run_as_root() {
  local keep="$1"
  shift
  [ "$(id -u)" -ne 0 ] || return 0
  exec sudo ${keep:+"--preserve-env=$keep"} bash "$@"
}
