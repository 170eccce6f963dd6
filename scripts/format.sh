#!/usr/bin/env bash
# Lays out every C++ source of the project with clang-format and the committed .clang-format.
#   ./scripts/format.sh          rewrites the files that differ
#   ./scripts/format.sh --check  only lists them; exits 1 when there are any
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

./scripts/install-tool.sh clang-format clang-format

mapfile -t sources < <(git ls-files -- '*.h' '*.cpp')
if ! $check; then
  printf '%s\0' "${sources[@]}" | xargs -0 -n 50 -P "$(nproc 2>/dev/null || echo 2)" clang-format -i --style=file
  exit 0
fi
differing=0
for source in "${sources[@]}"; do
  if ! clang-format --style=file "$source" | cmp -s - "$source"; then
    echo "$source"
    differing=1
  fi
done
exit $differing
