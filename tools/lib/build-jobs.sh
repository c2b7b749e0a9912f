# SPDX-License-Identifier: MPL-2.0
# build_jobs: how many compile or test jobs a build runs at once on this machine.
# shellcheck shell=bash
# Sourced by the scripts that build and test. A job for each processor this process may run on
# (nproc counts a taskset's or a container's share), as Ninja does, unless memory runs out
# first: then a job for each GiB of MemAvailable. Our heaviest compile, under the sanitizers,
# holds about 0.4 GiB, and a job of Qt's own build less than one.
# FERDOLIN_BUILDS_SIDE_BY_SIDE (1 unless set): how many builds share the machine's memory at
# once, as CI's Debian 12 steps and its Debian 13 chroot do. The processors are not divided:
# the builds that run beside the first one run at a lower priority.
# build_jobs: prints the count, at least one.
build_jobs() {
  local per_job=1024 processors available jobs
  processors="$(nproc)"
  available="$(awk '$1 == "MemAvailable:" { print int($2 / 1024) }' /proc/meminfo)"
  jobs=$((available / per_job / ${FERDOLIN_BUILDS_SIDE_BY_SIDE:-1}))
  [ "$jobs" -le "$processors" ] || jobs="$processors"
  [ "$jobs" -ge 1 ] || jobs=1
  echo "$jobs"
}
