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
exec "$host" --assets assets "$@"
