#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Options go to the game
# (for example: ./scripts/play.sh --headless --seconds 10). What this script and the build say
# goes to stderr, so the game's own output (the --autoplay lines) stays alone on stdout.
set -euo pipefail
# The game names this command when it has advice to give (no display: try --headless).
export BLADEISLE_COMMAND="$0"
# Relative paths among the options (--script, --data-dir, --screenshot) stay the caller's.
caller_dir=$PWD
cd "$(dirname "$0")/.."
game="$PWD/build/release/app/bladeisle"
./scripts/setup.sh >&2

log=$(mktemp)
if ! cmake --preset release >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  echo "play: configuring the build failed (its output is above)" >&2
  exit 1
fi
rm -f "$log"

if [[ ! -x build/release/app/bladeisle ]]; then
  echo "play: building the game (first time: a few minutes)..." >&2
fi
# The build's own progress shows; an up-to-date build says nothing.
set +e
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target bladeisle 2>&1 |
  { grep -v --line-buffered -e '^ninja: no work to do' -e 'Re-checking globbed directories' || true; } >&2
status=${PIPESTATUS[0]}
set -e
if [[ $status -ne 0 ]]; then
  echo "play: the build failed (its output is above)" >&2
  exit "$status"
fi
cd "$caller_dir"
exec "$game" "$@"
