#!/usr/bin/env bash
# Builds the release preset and runs every benchmark of game_bench, one thread on one core:
# bash scripts/bench.sh [FILTER] [BENCHMARK OPTIONS...]
# FILTER (a regular expression over benchmark names) runs only the matching ones. Figures:
# match scans and hint searches per second, the board's step per frame (p50, p99, flagged at or
# above the 16.7 ms frame) and the heap allocations per frame through a full-board refill of
# the largest pack board, the cost of the growing swap-square list, the bot's simulated moves
# per second and simulated over real time over the whole pack with its per-move counters (random
# draws, clears, tool rounds, settle steps, cascades, simulated seconds from swipe to settled
# board), and the rest of the suite.
# The benchmarks run on one thread; BENCH_CPU=N pins them to core N.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "${BENCH_JOBS:-4}" --target game_bench
filter=.
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    filter=$1
    shift
fi
pin=()
[ -z "${BENCH_CPU:-}" ] || pin=(taskset -c "$BENCH_CPU")
exec "${pin[@]}" build/release/game_bench --benchmark_filter="$filter" "$@"
