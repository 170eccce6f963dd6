#!/usr/bin/env bash
# Fuzzes every reader of outside input (the save, the key-value store, the dictionary, the
# configuration assets, the automation scripts) with libFuzzer for SECONDS each (default 60), all
# targets at once, one core each, then reports executions, coverage and findings per target.
#   ./scripts/fuzz.sh [SECONDS]
# A finding is kept under build/fuzz/findings/<target>/; once fixed, copy it to
# tests/fuzz/regressions/<target>/ so the ordinary test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }

./scripts/setup.sh
./scripts/install-tool.sh clang++ clang
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

targets=(save prefs dictionary config script)
out=build/fuzz/runs
rm -rf "$out"
for target in "${targets[@]}"; do
  mkdir -p "$out/$target/corpus" "build/fuzz/findings/$target"
  # The work corpus starts from the kept seeds and regressions; what the run adds stays in build/.
  cp tests/fuzz/corpus/"$target"/* "$out/$target/corpus/"
  cp tests/fuzz/regressions/"$target"/* "$out/$target/corpus/" 2>/dev/null || true
done

echo "fuzz: ${#targets[@]} targets for ${seconds} s each, in parallel"
pids=()
for target in "${targets[@]}"; do
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
    -max_len=16384 -timeout=10 -artifact_prefix="build/fuzz/findings/$target/" "$out/$target/corpus" \
    >"$out/$target/log.txt" 2>&1 &
  pids+=($!)
done
status=0
for index in "${!targets[@]}"; do
  wait "${pids[$index]}" || status=1
done

printf '%-12s %14s %10s %10s %9s\n' target executions coverage features findings
for target in "${targets[@]}"; do
  log="$out/$target/log.txt"
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | awk '{print $2}' | tail -1)
  features=$(grep -o 'ft: [0-9]*' "$log" | awk '{print $2}' | tail -1)
  findings=$(find "build/fuzz/findings/$target" -type f | wc -l)
  printf '%-12s %14s %10s %10s %9s\n' "$target" "${executions:-?}" "${coverage:-?}" "${features:-?}" "$findings"
  [[ "$findings" -eq 0 ]] || status=1
done
[[ $status -eq 0 ]] && echo "fuzz: clean" || echo "fuzz: findings; see build/fuzz/runs/<target>/log.txt and build/fuzz/findings/"
exit $status
