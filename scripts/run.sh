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
# Without arguments the main job runs: the game's start-up and every level of the main set.
[ $# -gt 0 ] || set -- --script tests/smoke/levels.script
exec "$host" --assets assets "$@"
