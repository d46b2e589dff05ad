#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it against the embedded backend: a fresh player on a
# temporary data folder registers, plays one practice match against the bot and visits the feature screens. Arguments are
# passed on to the client (a later --data or --matches wins over the defaults here).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target stumpwell
data="$(mktemp -d "${TMPDIR:-/tmp}/stumpwell-run.XXXXXX")"
trap 'rm -rf "$data"' EXIT
build/release/app/stumpwell --headless --autoplay --data "$data/data" "$@"
