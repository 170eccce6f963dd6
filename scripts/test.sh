#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build, then the address and
# undefined-behaviour sanitizer build. Ends with the test runner's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
run_suite() {
  local preset=$1
  echo "== ${preset}: build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== ${preset}: test"
  ctest --preset "$preset" -j "$jobs"
}

if [[ "${1:-}" != "--release-only" ]]; then
  run_suite asan
fi
run_suite release
