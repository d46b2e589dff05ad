#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it against the embedded backend.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target stumpwell
exec build/release/app/stumpwell "$@"
