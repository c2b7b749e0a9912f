#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers on) and
# runs each for FUZZ_SECONDS (default 60) from the committed seed corpus. A finding is kept in
# build-fuzz/findings/ and fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-60}"

"$root/tools/install-build-packages.sh" @fuzz
(cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
cmake --build "$build" --target like_fuzzer search_fuzzer --parallel "$(nproc)"

mkdir -p "$build/findings"
for target in like_fuzzer search_fuzzer; do
  corpus="$build/corpus-${target%_fuzzer}"
  mkdir -p "$corpus"
  echo "Fuzzing $target for ${seconds}s"
  log="$build/findings/$target.log"
  # A clean run shows its closing statistics; a finding shows its whole report.
  if ! "$build/fuzz/$target" "$corpus" "$root/fuzz/corpus/${target%_fuzzer}" \
    -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$build/findings/$target-" \
    -print_final_stats=1 >"$log" 2>&1; then
    cat "$log"
    echo "fuzzing: $target found a fault; its input is in $build/findings/"
    exit 1
  fi
  tail -n 12 "$log"
done
echo "fuzzing: no findings"
