#!/usr/bin/env bash
# Checks the formatting of every tracked C++ file, then builds and runs every test: the dev
# preset, then the sanitizer preset.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "=== format"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

jobs=$(nproc)
for preset in dev asan; do
    echo "=== preset $preset"
    # The JVM tests are part of the run: no JDK, no pass.
    cmake --preset "$preset" -DM3_REQUIRE_JNI=ON >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
