#!/usr/bin/env bash
# Installs what is missing, builds everything with the address and undefined-behaviour
# sanitizers and runs every test; then builds the fuzz targets and runs each for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
du -sh build/asan || true
if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
  scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
