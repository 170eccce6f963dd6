#!/usr/bin/env bash
# Crash safety: the built-in player plays level after level while the game is killed with SIGKILL
# at random moments, for SECONDS in all (default 60). After every kill the data directory is
# checked without the game's own loader: the save decodes (Base64, then JSON) to a record whose
# level never goes back, the key-value store is a JSON object, nothing was set aside as damaged,
# and no temporary file is left but the one of the process just killed (the next start removes it;
# a run killed within its first half second may not have got that far).
#   ./scripts/kill-test.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }

./scripts/setup.sh
./scripts/install-tool.sh python3 python3
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target bladeisle >/dev/null

game=build/release/app/bladeisle
data=$(mktemp -d /tmp/bladeisle-kill-XXXXXX)
trap 'rm -rf "$data"' EXIT

# Prints the saved level, or fails naming what is wrong with the directory.
check() {
  python3 - "$data" "$1" <<'PY'
import base64, json, os, re, sys
data, allowed = sys.argv[1], sys.argv[2].split(",")
problems = []
for name in os.listdir(data):
    if ".bad-" in name:
        problems.append(f"{name}: a file was set aside as damaged")
    match = re.search(r"\.tmp-(\d+)$", name)
    if match and match.group(1) not in allowed:
        problems.append(f"{name}: a temporary of an earlier run was not removed")
level = -1
save = os.path.join(data, "MainProfile.json")
if os.path.exists(save):
    try:
        record = json.loads(base64.b64decode(open(save, "rb").read().strip(), validate=True).decode("utf-8"))
        player = record["PlayerData"]
        level = player["IdLastLevel"]
        if not (0 <= player["Money"] < 2147483647):
            problems.append(f"MainProfile.json: money {player['Money']} out of range")
    except Exception as error:
        problems.append(f"MainProfile.json does not decode: {error}")
prefs = os.path.join(data, "prefs.json")
if os.path.exists(prefs):
    try:
        if not isinstance(json.load(open(prefs, encoding="utf-8")), dict):
            problems.append("prefs.json is not a JSON object")
    except Exception as error:
        problems.append(f"prefs.json does not decode: {error}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print(level)
PY
}

end=$((SECONDS + seconds))
cycles=0
highest=-1
allowed=""
while ((SECONDS < end)); do
  "$game" --headless --seed "$RANDOM" --autoplay 1000000 --data-dir "$data" --log-level error >/dev/null 2>&1 &
  pid=$!
  # Anywhere from the start-up to a few levels in.
  pause=$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.02 + (r % 2000) / 1000.0 }')
  sleep "$pause"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  cycles=$((cycles + 1))
  if awk -v p="$pause" 'BEGIN { exit !(p < 0.5) }'; then allowed="$allowed,$pid"; else allowed="$pid"; fi
  if ! level=$(check "$allowed"); then
    echo "kill-test: after cycle $cycles (pid $pid) the data directory is damaged; kept in ${data}.failed" >&2
    cp -r "$data" "${data}.failed"
    exit 1
  fi
  if ((level < highest)); then
    echo "kill-test: after cycle $cycles the saved level went back from $highest to $level" >&2
    cp -r "$data" "${data}.failed"
    exit 1
  fi
  highest=$level
done
echo "kill-test: $cycles kills in ${seconds} s, every save readable, the level only rose (to $highest)"
