#!/usr/bin/env bash
# Plays pack levels headless with the bot and prints one line per level and seed.
#
#   bash scripts/simulate.sh [LEVELS] [SEEDS] [first|random|hint]
#       LEVELS and SEEDS are comma lists or ranges ("1,4,9", "1-14"); default every level of
#       the pack on seeds 1,2,3 with the first legal move. Release build.
#   bash scripts/simulate.sh --soak [SEEDS] [LEVELS]
#       The soak: every seed (default 1-1000) on the fixture levels (tests/smoke/fixture-assets,
#       a level set of its own found before the bundled assets; default every level of it)
#       under the sanitizers (asan build), counting hangs, crashes and invariant breaks, and
#       checking that the live platform objects are back to their start once each level's
#       scene is gone (the leak sanitizer checks the rest at exit).
#
# Exits non-zero when the watchdog tripped, an invariant broke, the bot was stuck or the host
# crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# "1,3-5" -> "1 3 4 5"
expand() {
    local out=() part
    IFS=',' read -ra parts <<<"$1"
    for part in "${parts[@]}"; do
        if [[ "$part" =~ ^([0-9]+)-([0-9]+)$ ]]; then
            out+=($(seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"))
        elif [[ "$part" =~ ^[0-9]+$ ]]; then
            out+=("$part")
        else
            echo "simulate: not a number or range: $part" >&2
            exit 2
        fi
    done
    echo "${out[@]}"
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$(nproc)" --target m3_host >/dev/null
    host=build/$1/host/m3_host
}

# The pack's asset root, and the fixture levels' root searched before it.
pack=(--assets assets)
fixture=(--assets tests/smoke/fixture-assets --assets assets)

# The number of levels in the level set the asset roots give, as the host's start-up reports it.
set_size() {
    "$host" "$@" -e "game init" 2>/dev/null | sed -n 's/.*game init: level set [^,]*, \([0-9]*\) levels.*/\1/p'
}

soak() {
    local seeds levels
    build asan
    seeds=$(expand "${1:-1-1000}")
    levels=$(expand "${2:-1-$(set_size "${fixture[@]}")}")
    local runs=0 moves=0 hangs=0 crashes=0 broken=0 stuck=0 growth=0 script out rc
    for seed in $seeds; do
        script="game init"$'\n'"game leave"
        for level in $levels; do
            script+=$'\n'"game seed $seed"$'\n'"game start $level"
            script+=$'\n'"game layer"$'\n'"game bot first"$'\n'"game leave"
        done
        set +e
        out=$(printf '%s\n' "$script" | "$host" "${fixture[@]}" --script - 2>&1)
        rc=$?
        set -e
        runs=$((runs + $(grep -c "game bot:\|FAIL .*game bot" <<<"$out" || true)))
        moves=$((moves + $(grep -c "^  move " <<<"$out" || true)))
        hangs=$((hangs + $(grep -c "result watchdog" <<<"$out" || true)))
        broken=$((broken + $(grep -c "result invariant" <<<"$out" || true)))
        stuck=$((stuck + $(grep -c "result stuck" <<<"$out" || true)))
        if [ "$rc" -ge 2 ] || grep -q "ERROR: \(Address\|Leak\)Sanitizer\|runtime error:" <<<"$out"; then
            crashes=$((crashes + 1))
            echo "seed $seed: the host ended with $rc" >&2
            grep -m5 "ERROR\|runtime error" <<<"$out" >&2 || true
        fi
        # The objects alive once a level's scene is gone: as many as before the first level.
        local start="" count
        while read -r count; do
            if [ -z "$start" ]; then
                start=$count
            elif [ "$count" -ne "$start" ]; then
                growth=$((growth + 1))
                echo "seed $seed: $count live objects after a level, $start at the start" >&2
            fi
        done < <(sed -n 's/.*game leave: \([0-9]*\) objects.*/\1/p' <<<"$out")
    done
    printf 'soak: %d seeds x %d levels: %d runs, %d moves, %d hangs, %d crashes, %d invariant breaks, %d stuck, %d growths\n' \
        "$(wc -w <<<"$seeds")" "$(wc -w <<<"$levels")" "$runs" "$moves" "$hangs" "$crashes" "$broken" "$stuck" "$growth"
    [ $((hangs + crashes + broken + stuck + growth)) -eq 0 ]
}

if [ "${1:-}" = "--soak" ]; then
    shift
    soak "$@"
    exit
fi

build release
levels=$(expand "${1:-1-$(set_size "${pack[@]}")}")
seeds=$(expand "${2:-1,2,3}")
driver=${3:-first}
case "$driver" in first | random | hint) ;; *)
    echo "simulate: the driver is first, random or hint" >&2
    exit 2
    ;;
esac

bad=0
printf '%-6s %-6s %-10s %6s %10s  %s\n' level seed result moves seconds hash
for level in $levels; do
    for seed in $seeds; do
        set +e
        out=$("$host" "${pack[@]}" --seed "$seed" -e "game init" -e "game start $level" \
            -e "game layer" -e "game bot $driver" 2>&1)
        rc=$?
        set -e
        line=$(grep -m1 "game bot: result\|FAIL .*game bot" <<<"$out" || true)
        if [[ "$line" =~ result\ ([a-z]+),\ ([0-9]+)\ moves,\ ([0-9.]+)\ s,\ hash\ ([0-9a-f]+) ]]; then
            printf '%-6s %-6s %-10s %6s %10s  %s\n' "$level" "$seed" "${BASH_REMATCH[1]}" \
                "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}" "${BASH_REMATCH[4]}"
            case "${BASH_REMATCH[1]}" in passed | failed) ;; *)
                bad=1
                sed -n '/^watchdog\|^invariant/,/^ *[0-9]* passed, /p' <<<"$out" | head -20 >&2
                ;;
            esac
        else
            printf '%-6s %-6s %-10s\n' "$level" "$seed" "error($rc)"
            grep -m3 "FAIL" <<<"$out" >&2 || true
            bad=1
        fi
    done
done
exit "$bad"
