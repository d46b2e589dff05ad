#!/usr/bin/env bash
# Stores anew the pictures the tests compare the screens with, after a screen was changed on purpose:
# every screen and popup the autoplay reaches (tests/app/goldens, compared by test_screen_goldens), the
# render layer's two fixed scenes (tests/platform/render/golden) and the README's four screenshots
# (docs/screenshots). Review the pictures (git diff --stat, an image viewer) before committing them.
#
#   scripts/update-goldens.sh            # builds the release preset's test and client first
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-6}"
cmake --preset release > /dev/null
cmake --build --preset release -j "$jobs" --target test_screen_goldens render_tests stumpwell stumpwell_window
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
STUMPWELL_UPDATE_GOLDENS=1 build/release/tests/app/test_screen_goldens
STUMPWELL_UPDATE_GOLDENS=1 build/release/tests/platform/render/render_tests --gtest_filter='*StoredPicture*'

# The README's screenshots, phone-sized, from one seeded run of the client as shipped.
shots=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$shots" "$data"' EXIT
STUMPWELL_BACKEND_SEED=38 build/release/app/stumpwell --headless --autoplay --lockstep --screenshots "$shots" --data "$data" > /dev/null
for name in hub match deck match-summary; do
  cp "$shots/$name.png" docs/screenshots/
done
git status --short tests/app/goldens tests/platform/render/golden docs/screenshots
