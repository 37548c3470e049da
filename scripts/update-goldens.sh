#!/usr/bin/env bash
# Rewrites the board hashes of the golden smoke scripts (tests/smoke/golden_*.script, or the ones
# named) from a run of the dev build's host, for when a change to the game is meant to change
# play. After each `game bot` line its block of `expect hash` lines is written again from the
# moves the bot played (one per move, then the final hash); any other `expect hash` line takes
# the hash the run reports for it. Review the diff: every changed hash is a changed game.
set -euo pipefail
cd "$(dirname "$0")/.."
host=build/dev/host/m3_host
[[ -x $host ]] || { echo "build the dev preset first: cmake --build --preset dev" >&2; exit 1; }
scripts=("$@")
[[ ${#scripts[@]} -gt 0 ]] || scripts=(tests/smoke/golden_*.script)
for script in "${scripts[@]}"; do
    roots=(--assets assets)
    [[ $(basename "$script") == golden_fixture* ]] && roots=(--assets tests/smoke/fixture-assets "${roots[@]}")
    out=$(mktemp)
    "$host" "${roots[@]}" --script "$script" >"$out" 2>&1 || true
    awk -v OUT="$out" '
        BEGIN {
            # The bot blocks in order: their moves hashes and final hash; the failed lines.
            while ((getline l < OUT) > 0) {
                if (l ~ /game bot (first|random|hint)/ && l !~ /game bot:/) { ++blocks; moves[blocks] = 0 }
                else if (l ~ /^  move [0-9]+ /) { n = ++moves[blocks]; split(l, w, "hash "); hash[blocks, n] = w[2] }
                else if (l ~ /game bot: result/) { split(l, w, "hash "); final[blocks] = w[2] }
                else if (l ~ /FAIL line [0-9]+: expect hash/) {
                    split(l, w, "FAIL line "); split(w[2], v, ":"); m = split(l, h, "hash ")
                    got = substr(h[m], 1, 16); fixed[v[1] + 0] = got
                }
            }
        }
        /^game bot / { print; ++block; skip = 1
            for (i = 1; i <= moves[block]; ++i) print "expect hash " hash[block, i] " " i
            print "expect hash " final[block]; next }
        /^expect hash / { if (skip) next; if (NR in fixed) { print "expect hash " fixed[NR]; next } }
        { skip = 0; print }
    ' "$script" >"$script.new"
    mv "$script.new" "$script"
    rm -f "$out"
    echo "$script"
done
