#!/bin/bash
# Runs the peer engine's crowd benchmark and ours (bladeisle_crowd) side by side and prints one
# line per fighter count: both whole-iteration medians, the ratio peer / ours, and whether the two
# sides did the same work (walked distance and chase share within 20% of the peer's, nobody fell).
#
#   scripts/compare-crowd.sh PEER_DIR [N ...]        (N defaults to 10 30 100)
#   SEEDS="1 2 3 4 5" REPEAT=1                        the defaults: every seed runs REPEAT times on
#                                                   both sides, alternating; the figures are the
#                                                   median of all runs and their spread
#
# The two engines draw their random numbers differently, so one seed gives each side a different
# island layout and different wander points. The work checks therefore compare the means over the
# seeds; a single seed's chase share alone varies by some 15% from one layout to the next.
#
# Needs godot3-server and jq (Debian packages, installed here when missing). Exits with 1 when a
# work check does not match. Raw JSON lines are kept in $WORK (default /tmp/bladeisle-crowd-compare).
set -euo pipefail
HERE="$(cd "$(dirname "$0")/.." && pwd)"
PEER="${1:?usage: compare-crowd.sh PEER_DIR [N ...]}"
shift
NS="${*:-10 30 100}"
REPEAT="${REPEAT:-1}"
SEEDS="${SEEDS:-1 2 3 4 5}"
WORK="${WORK:-/tmp/bladeisle-crowd-compare}"
TOLERANCE=0.2

[ -x "$PEER/run.sh" ] || { echo "compare-crowd: no run.sh in $PEER" >&2; exit 2; }

need_package() {  # command, package
  command -v "$1" >/dev/null && return
  echo "compare-crowd: installing $2" >&2
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$2" >/dev/null
}
need_package godot3-server godot3-server
need_package jq jq

cmake --preset release >/dev/null
cmake --build --preset release --target bladeisle_crowd >/dev/null
OURS="$HERE/build/release/bench/crowd/bladeisle_crowd"

rm -rf "$WORK"
mkdir -p "$WORK"
for run in $(seq 1 "$REPEAT"); do
  for seed in $SEEDS; do
    log="$WORK/peer-$run-$seed.log"
    NS="$NS" SEED="$seed" WORK="$WORK/godot" "$PEER/run.sh" >>"$WORK/peer.jsonl" 2>"$log" \
      || { echo "compare-crowd: the peer failed, see $log" >&2; exit 1; }
    # shellcheck disable=SC2086
    "$OURS" $NS --seed="$seed" >>"$WORK/ours.jsonl"
  done
done

# The median of a list of numbers on stdin, and the spread "min-max".
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
spread() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.3f-%.3f", lo, hi }'; }
field() { jq -r --argjson n "$2" "select(.n == \$n) | .$3" "$WORK/$1.jsonl"; }
mean() { jq -s --argjson n "$2" "map(select(.n == \$n) | .$3) | add / length" "$WORK/$1.jsonl"; }

mismatch=0
printf '%-5s %-24s %-24s %-7s %s\n' "n" "peer iter_ms (spread)" "ours iter_ms (spread)" "ratio" "work checks (peer / ours)"
for n in $NS; do
  peer_ms=$(field peer "$n" iter_ms_median | median)
  ours_ms=$(field ours "$n" iter_ms_median | median)
  ratio=$(awk -v p="$peer_ms" -v o="$ours_ms" 'BEGIN { printf "%.2f", p / o }')
  checks=""
  ok=1
  for key in mean_dist chase_frac; do
    p=$(mean peer "$n" "$key")
    o=$(mean ours "$n" "$key")
    within=$(awk -v p="$p" -v o="$o" -v t="$TOLERANCE" 'BEGIN { d = (o - p) / p; print (d <= t && d >= -t) ? 1 : 0 }')
    [ "$within" -eq 1 ] || ok=0
    checks+=$(printf '%s %.3f / %.3f%s  ' "$key" "$p" "$o" "$([ "$within" -eq 1 ] || echo ' MISMATCH')")
  done
  fell_peer=$(field peer "$n" fell | sort -n | tail -1)
  fell_ours=$(field ours "$n" fell | sort -n | tail -1)
  [ "$fell_peer" -eq 0 ] && [ "$fell_ours" -eq 0 ] || ok=0
  checks+="fell $fell_peer / $fell_ours"
  [ "$ok" -eq 1 ] || mismatch=1
  printf '%-5s %-24s %-24s %-7s %s%s\n' "$n" \
    "$peer_ms ($(field peer "$n" iter_ms_median | spread))" \
    "$(printf '%.4f' "$ours_ms") ($(field ours "$n" iter_ms_median | spread))" \
    "$ratio" "$checks" "$([ "$ok" -eq 1 ] && echo '  ok' || echo '  THE WORK DOES NOT MATCH')"
done
echo "seeds: $SEEDS; runs per seed: $REPEAT; work checks are means over the seeds; raw lines: $WORK/peer.jsonl, $WORK/ours.jsonl"
if [ "$mismatch" -ne 0 ]; then
  echo "compare-crowd: the two sides did not do the same work for every N; the ratios above do not compare like with like" >&2
  exit 1
fi
