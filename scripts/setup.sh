#!/usr/bin/env bash
# Installs what the build needs on a fresh Debian 12 machine (run as root). Packages that are
# already present are left alone, so a second run does nothing. With --fuzz it also installs
# clang with its libFuzzer and sanitizer runtimes (scripts/fuzz.sh).
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config rapidjson-dev libtinyxml2-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless clang-format)
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
fi
