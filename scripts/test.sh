#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the address and undefined-behaviour
# sanitizer build first, then the release build. Ends with the test runner's summary.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'TEXT'
Usage: ./scripts/test.sh [--release-only]
Builds Blade Isle and runs every test: the sanitizer build, then the release build.
  --release-only  skip the sanitizer build
  --help          show this text
TEXT
}

sanitizer=true
for argument in "$@"; do
  case "$argument" in
    --release-only) sanitizer=false ;;
    --help | -h) usage; exit 0 ;;
    *) echo "test.sh: unknown option '$argument'" >&2; usage >&2; exit 2 ;;
  esac
done

./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
run_suite() {
  local preset=$1
  if [[ -d "build/$preset" ]]; then
    echo "== ${preset}: build"
  else
    echo "== ${preset}: build (first time: several minutes)"
  fi
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== ${preset}: test"
  ctest --preset "$preset" -j "$jobs"
}

if $sanitizer; then
  run_suite asan
fi
run_suite release
