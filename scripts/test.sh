#!/usr/bin/env bash
# Installs what is missing, checks that the library graph runs one way (scripts/check-layers.py),
# builds everything with the address and undefined-behaviour sanitizers and runs every test; builds
# the release preset and runs its tests too (optimised code shows faults the sanitizer build hides);
# then builds the fuzz targets and runs each for a short while. The tests of servers sharing a
# database and NATS use the ones scripts/test-services.sh starts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# A PostgreSQL cluster and a nats-server for the whole run, stopped when it ends.
. scripts/test-services.sh
jobs=$(nproc)
cmake --preset asan
scripts/check-layers.py build/asan
# The architecture notes' signal tables: a stale table is reported, not fatal.
scripts/signal-tables.py --check docs/architecture.md || true
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
du -sh build/asan || true
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
du -sh build/release || true
if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
  scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
