#!/usr/bin/env bash
# Coverage-guided fuzzing of the game's readers under the address and undefined-behaviour
# sanitizers: bash scripts/fuzz.sh [TARGET[,TARGET...]|all] [SECONDS]
# Installs clang from Debian when missing, builds the libFuzzer program (preset "fuzz") and runs
# the targets named, or every target, in turn for SECONDS each (default 60). Each target keeps its
# corpus in build/fuzz-corpus/TARGET and its crash inputs in build/fuzz-crashes/TARGET; seeds
# come from fuzz/seeds/TARGET and the bundled assets of its kind, tokens from fuzz/dict/.
# FUZZ_PARALLEL=N runs N targets at a time (default 1); FUZZ_JOBS sets the build's jobs (4).
# FUZZ_TIMEOUT=S sets the seconds one input may take before it counts as a hang (10).
# Exits non-zero when any target found a crash, hang or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-4}" --target m3_fuzz
program=$root/build/fuzz/fuzz/m3_fuzz

targets=$( (M3_FUZZ_TARGET= "$program" 2>&1 || true) | sed -n 's/^set M3_FUZZ_TARGET to one of: //p')
choice=${1:-all}
seconds=${2:-60}
if [ "$choice" != all ]; then
    for target in ${choice//,/ }; do
        case " $targets " in
        *" $target "*) ;;
        *) echo "unknown target $target; one of: $targets" >&2; exit 2 ;;
        esac
    done
    targets=${choice//,/ }
fi

# Bundled assets that seed each kind of input, besides its own seeds.
asset_seeds() {
    case "$1" in
    level | tile_map) echo assets/qvk_guan_qia ;;
    stage) echo assets/qvk_guan_qia/pei_zhi ;;
    plist) echo assets/config assets/pic assets/particle ;;
    particle) echo assets/particle ;;
    layout) echo assets/csb_tandrel assets/home_test_map_big ;;
    key_record) echo assets/config ;;
    esac
}

# The saves of each input go to a temporary directory in memory where there is one, so the
# writer's syncs cost nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

run_one() {
    local target=$1 corpus=$root/build/fuzz-corpus/$1 crashes=$root/build/fuzz-crashes/$1
    local log=$root/build/fuzz-logs/$1.log seeds=()
    mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
    [ -d "fuzz/seeds/$target" ] && seeds+=("fuzz/seeds/$target")
    for dir in $(asset_seeds "$target"); do seeds+=("$dir"); done
    local status=0
    M3_FUZZ_TARGET=$target timeout -k 10 $((seconds + 120)) "$program" \
        -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048 -max_len=16384 \
        -dict="fuzz/dict/$target.dict" -artifact_prefix="$crashes/" -print_final_stats=1 \
        "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
    local runs cov ft found
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    found=$(find "$crashes" -type f -newer "$log.start" 2>/dev/null | tr '\n' ' ')
    echo "$target: ${runs:-0} executions in $seconds s, coverage ${cov:-0} edges (${ft:-0} features), corpus $(ls "$corpus" | wc -l) inputs, exit $status"
    if [ -n "$found" ] || [ "$status" -ne 0 ]; then
        echo "  FAULT in $target: ${found:-see $log}"
        grep -m3 -E 'ERROR: |runtime error|fuzz check failed|SUMMARY' "$log" | sed 's/^/  /'
        echo "  replay: M3_FUZZ_TARGET=$target $program FILE"
        return 1
    fi
}

failed=0
running=0
for target in $targets; do
    mkdir -p build/fuzz-logs
    touch "build/fuzz-logs/$target.log.start"
    run_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "${FUZZ_PARALLEL:-1}" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit $failed
