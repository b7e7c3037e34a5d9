#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 600) at once, each over a scratch copy of its
# corpus; a crash leaves its input in build-sanitize/fuzz-artifacts/ and fails the run.
# Expects the sanitize build: cmake --preset sanitize && cmake --build build-sanitize
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
bin=build-sanitize/tests/fuzz
artifacts=build-sanitize/fuzz-artifacts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts"
pids=()
for target in scene input_map script host_message; do
  cp -r "tests/fuzz/corpus/$target" "$work/$target"
  "$bin/${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$work/$target" \
    >"$work/$target.log" 2>&1 &
  pids+=("$!:$target")
done
failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*} target=${entry#*:}
  if wait "$pid"; then
    echo "fuzz $target: $(grep -m1 'stat::number_of_executed_units' "$work/$target.log" | awk '{print $2}') runs, no crash"
  else
    echo "fuzz $target: FAILED"; tail -40 "$work/$target.log"; failed=1
  fi
done
exit $failed
