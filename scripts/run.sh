#!/usr/bin/env bash
# Builds the release preset and runs the game's main job headless on the bundled assets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
host=build/release/host/m3_host
if [ ! -x "$host" ]; then
    echo "the headless host is not built yet" >&2
    exit 1
fi
# Without a script of its own the main job runs: the game played end to end by a new player
# (other options, such as --writable DIR, still apply).
main_job=true
for arg in "$@"; do
    case "$arg" in --script | -e | --help | -h) main_job=false ;; esac
done
! $main_job || set -- "$@" --script tests/smoke/game.script
exec "$host" --assets assets "$@"
