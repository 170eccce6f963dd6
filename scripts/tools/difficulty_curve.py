"""Runs the built-in player over many seeds in parallel and summarises each level's difficulty.

Each seed is one headless game on a fresh data directory that plays rounds until it has reached
the wanted number of levels (a lost level is played again, so rounds outnumber levels). Its
per-round JSON lines are gathered per level: tries, wins, round times and coins.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed


def play_seed(game, seed, levels, policy, data_root):
    data_dir = os.path.join(data_root, f"seed-{seed}")
    # Generous: a level lost many times still leaves rounds for the ones after it.
    rounds = levels * 8
    command = [game, "--headless", "--seed", str(seed), "--data-dir", data_dir, "--log-level", "error",
               "--autoplay", str(rounds), "--autoplay-policy", policy]
    lines = []
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as process:
        for raw in process.stdout:
            try:
                line = json.loads(raw)
            except json.JSONDecodeError:
                continue
            if line.get("summary"):
                break
            if line.get("result") == "stuck":
                # Not a try: the game stopped the run, and the levels after it are left unplayed.
                print(f"difficulty-curve: seed {seed} stuck in level {line.get('level')}; its later levels "
                      f"are missing", file=sys.stderr)
                break
            lines.append(line)
            if line.get("result") == "win" and line.get("level", 0) + 1 >= levels:
                process.terminate()
                break
        process.wait()
    return seed, lines


def summarise(runs, levels):
    table = []
    for level in range(levels):
        rounds = [line for _, lines in runs for line in lines if line.get("level") == level]
        if not rounds:
            continue
        wins = [line for line in rounds if line.get("result") == "win"]
        firsts = [lines for _, lines in runs if any(l.get("level") == level for l in lines)]
        first_try_wins = sum(1 for lines in firsts
                             if next(l for l in lines if l.get("level") == level).get("result") == "win")
        table.append({
            "level": level,
            "type": rounds[0].get("type", "normal"),
            "tries": len(rounds),
            "seeds": len(firsts),
            "win_rate": len(wins) / len(rounds),
            "first_try": first_try_wins / len(firsts),
            "median_seconds": statistics.median(line.get("seconds", 0) for line in rounds),
            "coins_earned": statistics.mean(line.get("coins", 0) for line in rounds) if rounds else 0,
            "coins_spent": sum(line.get("spent", 0) for line in rounds) / len(firsts),
            "purchases": sum(line.get("purchases", 0) for line in rounds) / len(firsts),
        })
    return table


def print_table(table):
    print(f"{'level':>5} {'type':>6} {'tries':>5} {'win %':>6} {'1st %':>6} {'median s':>8} "
          f"{'coins/round':>11} {'spent/seed':>10} {'buys/seed':>9}")
    for row in table:
        print(f"{row['level']:>5} {row['type']:>6} {row['tries']:>5} {100 * row['win_rate']:>6.0f} "
              f"{100 * row['first_try']:>6.0f} {row['median_seconds']:>8.1f} {row['coins_earned']:>11.0f} "
              f"{row['coins_spent']:>10.0f} {row['purchases']:>9.2f}")
    rates = [row["win_rate"] for row in table]
    if rates:
        print(f"mean win rate {100 * statistics.mean(rates):.0f}% over {len(rates)} levels")


def plot(table, path, title):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    levels = [row["level"] for row in table]
    figure, (rate_axis, time_axis, coin_axis) = plt.subplots(3, 1, figsize=(9, 10), sharex=True)
    rate_axis.plot(levels, [100 * row["win_rate"] for row in table], marker="o", label="win rate per try")
    rate_axis.plot(levels, [100 * row["first_try"] for row in table], marker=".", linestyle="--",
                   label="won on the first try")
    bonus = [row["level"] for row in table if row["type"] == "bonus"]
    for level in bonus:
        for axis in (rate_axis, time_axis, coin_axis):
            axis.axvline(level, color="gold", alpha=0.35, linewidth=6)
    rate_axis.axhline(40, color="red", linewidth=0.8, linestyle=":")
    rate_axis.set_ylim(0, 105)
    rate_axis.set_ylabel("win rate %")
    rate_axis.legend(loc="lower left")
    rate_axis.set_title(title)
    time_axis.plot(levels, [row["median_seconds"] for row in table], marker="o", color="tab:green")
    time_axis.axhspan(15, 45, color="tab:green", alpha=0.08)
    time_axis.set_ylabel("median round s")
    earned, spent, total_earned, total_spent = [], [], 0.0, 0.0
    for row in table:
        total_earned += row["coins_earned"] * row["tries"] / max(1, row["seeds"])
        total_spent += row["coins_spent"]
        earned.append(total_earned)
        spent.append(total_spent)
    coin_axis.plot(levels, earned, label="coins earned (per seed, summed)", color="goldenrod")
    coin_axis.plot(levels, spent, label="coins spent on upgrades", color="tab:purple")
    coin_axis.set_ylabel("coins")
    coin_axis.set_xlabel("level (gold bands: bonus levels)")
    coin_axis.legend(loc="upper left")
    figure.tight_layout()
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    figure.savefig(path, dpi=90)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--seeds", type=int, default=8)
    parser.add_argument("--levels", type=int, default=40)
    parser.add_argument("--policy", default="sensible")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--out", default="docs/difficulty-curve.png")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="difficulty-") as data_root:
        print(f"difficulty-curve: {args.seeds} seeds x {args.levels} levels, policy {args.policy}, "
              f"{args.jobs} at a time", file=sys.stderr)
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(play_seed, args.game, seed, args.levels, args.policy, data_root)
                       for seed in range(1, args.seeds + 1)]
            runs = []
            for done, future in enumerate(as_completed(futures), 1):
                runs.append(future.result())
                print(f"difficulty-curve: seed {runs[-1][0]} done ({done}/{args.seeds})", file=sys.stderr)
    table = summarise(runs, args.levels)
    print_table(table)
    plot(table, args.out, f"{args.seeds} seeds x {args.levels} levels, {args.policy} player")
    print(f"difficulty-curve: plot written to {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
