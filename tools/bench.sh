#!/usr/bin/env bash
# Builds the benchmarks in Release (the "release" preset, into build-release) and prints every
# figure as `NAME VALUE UNIT`: the game's own figures on one core, the rendering ones on two
# (the software renderer's budget is 60 fps on two cores).
#
#   bash tools/bench.sh [BASELINE]
#
# The figures also go to build-release/bench.txt, and Google Benchmark's tables to
# build-release/bench-tables.txt. Given BASELINE (the bench.txt of an earlier run; it may be
# build-release/bench.txt itself, which is read before it is written), one more line follows for
# every figure found in both: `NAME_vs_base NEW/OLD x`. BENCH_CPU picks the core (default: the
# last one); rendering also takes the one below it.
set -euo pipefail
cd "$(dirname "$0")/.."

baseline=""
if [ $# -ge 1 ]; then baseline=$(cat "$1"); fi

bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build build-release -j"$(nproc)" >/dev/null

cpu=${BENCH_CPU:-$(($(nproc) - 1))}
# Mesa's software renderer starts a thread per core of the machine; on two cores it is told so.
render_cpus=$cpu render_threads=1
if [ "$cpu" -gt 0 ]; then render_cpus="$((cpu - 1)),$cpu" render_threads=2; fi
out=build-release/bench.txt
tables=build-release/bench-tables.txt
{
  taskset -c "$cpu" build-release/bench/zombie_bench
  if [ -x build-release/bench/zombie_render_bench ]; then
    SDL_VIDEODRIVER=offscreen DISPLAY= LP_NUM_THREADS=$render_threads \
      taskset -c "$render_cpus" build-release/bench/zombie_render_bench
  fi
} 2>"$tables" | tee "$out"

if [ -n "$baseline" ]; then
  awk 'NR == FNR { old[$1] = $2; next }
       ($1 in old) && old[$1] != 0 { printf "%s_vs_base %.3f x\n", $1, $2 / old[$1] }' \
    <(printf '%s\n' "$baseline") "$out"
fi
