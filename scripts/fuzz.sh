#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, address and undefined-behaviour sanitizers) and
# runs each for a bounded time from its committed seed corpus, all at once. Fails when a target
# crashes, leaks or trips a sanitizer; the crashing input is kept under build/fuzz/artifacts/.
# Usage: scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
targets=(fuzz_document fuzz_durable_record fuzz_credentials fuzz_decoders fuzz_start_files fuzz_device_id
         fuzz_backend_requests fuzz_backend_files)

# Only the layers the targets need: the rest of the tree is not built with clang here.
cmake --preset fuzz -DSTUMPWELL_ONLY="log;engine;device;backend;localbackend" >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The targets run side by side (each on one core), so the whole run takes about the seconds of one.
pids=()
scratches=()
for target in "${targets[@]}"; do
  # New inputs go to a scratch folder; the committed seeds are only read.
  scratch=$(mktemp -d)
  scratches+=("$scratch")
  echo "fuzzing $target for ${seconds}s"
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$scratch" "fuzz/corpus/$target" >"$artifacts/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz target ${targets[$i]} failed; see $artifacts/ (its log: $artifacts/${targets[$i]}.log)" >&2
    tail -n 40 "$artifacts/${targets[$i]}.log" >&2
    status=1
  fi
  rm -rf "${scratches[$i]}"
done
exit "$status"
