#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Options go to the game
# (for example: ./scripts/play.sh --headless --seconds 10).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target bladeisle >/dev/null
exec ./build/release/app/bladeisle "$@"
