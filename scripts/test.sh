#!/usr/bin/env bash
# Sets up the machine, builds and runs every test.
#   scripts/test.sh          release build
#   scripts/test.sh asan     the same suite under address and undefined-behaviour sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"

bash scripts/setup.sh
jobs="$(nproc)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
