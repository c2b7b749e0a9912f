#!/usr/bin/env bash
# SPDX-License-Identifier: MPL-2.0
# Debian's hardening-check of our programs, less the marks that no program linked here can carry.
# Usage: tools/hardening-check.sh PROGRAM...
# Our code is compiled with control-flow protection, but a program cannot be marked as such: the
# linker marks it only when every object does, and Debian's C start files (crt1.o, crti.o) are
# not marked. devscripts 2.25 (Debian 13) also asks for AArch64's branch protection (BTI, PAC),
# on amd64 too, where no program has it; older ones (Debian 12) reject the option that leaves it
# out, so the tool itself is asked whether it knows it.
set -euo pipefail
options=(--nocfprotection)
usage="$(hardening-check --help 2>&1 || true)"
if [[ "$usage" == *--nobranchprotection* ]]; then
  options+=(--nobranchprotection)
fi
exec hardening-check "${options[@]}" "$@"
