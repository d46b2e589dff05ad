#!/usr/bin/env python3
"""Checks the starts of scripts/run-bar.sh against the bar.

  run-bar-check.py FOLDER RUNS
      FOLDER/runN/startK.txt (the lines of start K of run N), startK.code (its exit code), data/server/state.sqlite
      (the embedded backend's records). Each start must exit 0, print its summary, give up nothing, and its
      figures (matches, results, statistics, coins) must equal the stored records of its player.
  run-bar-check.py --cost IDLE_LINES IDLE_CODE IDLE_SECONDS LOAD_LINES LOAD_CODE LOAD_SECONDS
      The long run at load must finish and cost at most 1.5 times the idle run's wall time per match.
"""
import json
import re
import sqlite3
import sys
from pathlib import Path

SUMMARY_MATCHES = re.compile(r"summary: matches: (\d+) played \((\d+) practice, (\d+) in tours\), (\d+) won, (\d+) lost, (\d+) tied")
SUMMARY_PLAYER = re.compile(r"summary: player (.+), hub coins (\S+)$")
STATISTICS = re.compile(r"statistics: matches played (\d+), runs (\d+)$")
RESULT = re.compile(r"result: (you won|opponent won|draw), \d+ to \d+ in (\d+) balls")
# Steps given up, also as clients without a summary word them.
GIVEN_UP = re.compile(r"given up|\(NOT |tour stops|did not arrive|was not paid|not answered|did not show|did not come"
                      r"|signing in instead|the tour ends here|did not start in time|stopped after \d+ frames")
COST_LIMIT = 1.5


def body(line):
    """The line without the game-time stamp the client puts first."""
    return re.sub(r"^\s*[0-9.]+s\s+", "", line.rstrip("\n"))


def read_start(path):
    lines = [body(line) for line in path.read_text(errors="replace").splitlines()]
    err = Path(str(path) + ".err")
    warnings = err.read_text(errors="replace").splitlines() if err.exists() else []
    start = {"lines": lines, "problems": [], "results": [0, 0, 0, 0]}
    for line in lines + warnings:
        if GIVEN_UP.search(line) and not line.startswith("summary:"):
            start["problems"].append(line)
    for line in lines:
        if m := RESULT.match(line):
            start["results"][0] += 1
            start["results"][1 + ("you won", "opponent won", "draw").index(m.group(1))] += 1
        if m := SUMMARY_MATCHES.match(line):
            start["matches"] = tuple(int(g) for g in m.groups())
        if m := SUMMARY_PLAYER.match(line):
            start["player"], start["coins"] = m.group(1), m.group(2)
        if m := STATISTICS.match(line):
            start["statistics"] = (int(m.group(1)), int(m.group(2)))
    return start


def stored_players(database):
    players = {}
    if not database.exists():
        return players
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as db:
        for (record,) in db.execute("SELECT record FROM players"):
            value = json.loads(record)
            players[value.get("displayName", "")] = value
    return players


def check_runs(folder, runs):
    failures = []
    totals = {"starts": 0, "exit 0": 0, "given up": 0, "figures differ": 0, "matches": 0, "won": 0, "lost": 0, "tied": 0}
    for n in range(1, runs + 1):
        run = folder / f"run{n}"
        players = stored_players(run / "data" / "server" / "state.sqlite")
        played = {}  # player -> [matches, won, lost, tied] over the starts so far
        last = {}    # player -> its last start
        for k in (1, 2, 3):
            lines = run / f"start{k}.txt"
            if not lines.exists():
                continue
            totals["starts"] += 1
            where = f"run {n} start {k}"
            code = (run / f"start{k}.code").read_text().strip() if (run / f"start{k}.code").exists() else "?"
            start = read_start(lines)
            if code == "0":
                totals["exit 0"] += 1
            else:
                err = (run / f"start{k}.txt.err")
                tail = err.read_text(errors="replace").strip().splitlines()[-1:] if err.exists() else []
                failures.append(f"{where}: exit code {code} {tail}")
            if start["problems"]:
                totals["given up"] += 1
                failures += [f"{where}: {line}" for line in start["problems"]]
            if "matches" not in start or "player" not in start:
                failures.append(f"{where}: no summary")
                # A client without a summary: its result lines, for the only registered player stored.
                named = [name for name in players if name.startswith("player")]
                start["matches"] = (start["results"][0], 0, 0, *start["results"][1:])
                start.setdefault("player", named[0] if len(named) == 1 else "?")
                start.setdefault("coins", "?")
            matches, _, _, won, lost, tied = start["matches"]
            totals["matches"] += matches
            totals["won"] += won
            totals["lost"] += lost
            totals["tied"] += tied
            sums = played.setdefault(start["player"], [0, 0, 0, 0])
            for i, value in enumerate((matches, won, lost, tied)):
                sums[i] += value
            last[start["player"]] = start
            if "statistics" in start and start["statistics"][0] != sums[0]:
                failures.append(f"{where}: statistics show {start['statistics'][0]} matches, the run played {sums[0]}")
                totals["figures differ"] += 1
        for name, sums in played.items():
            record = players.get(name)
            where = f"run {n} player {name}"
            if record is None:
                failures.append(f"{where}: no stored record")
                totals["figures differ"] += 1
                continue
            stats = record.get("statistics", {})
            stored = [stats.get("played", 0), stats.get("won", 0), stats.get("lost", 0), stats.get("drawn", 0)]
            differ = []
            if stored != sums:
                differ.append(f"matches/won/lost/tied printed {sums}, stored {stored}")
            start = last[name]
            if start["coins"].isdigit() and int(start["coins"]) != record.get("coins"):
                differ.append(f"hub coins printed {start['coins']}, stored {record.get('coins')}")
            runs_stored = record.get("careerStats", {}).get("runs", 0)
            if "statistics" in start and start["statistics"][1] != runs_stored:
                differ.append(f"runs printed {start['statistics'][1]}, stored {runs_stored}")
            if differ:
                totals["figures differ"] += 1
                failures += [f"{where}: {d}" for d in differ]
    print("run-bar: " + ", ".join(f"{key} {value}" for key, value in totals.items()))
    for failure in failures:
        print("run-bar: FAIL " + failure)
    return not failures


def check_cost(idle_lines, idle_code, idle_seconds, load_lines, load_code, load_seconds):
    ok = True
    costs = []
    for label, lines, code, seconds in (("idle", idle_lines, idle_code, idle_seconds),
                                        ("load", load_lines, load_code, load_seconds)):
        start = read_start(Path(lines))
        matches = start["matches"][0] if "matches" in start else start["results"][0]
        if code != "0" or matches == 0:
            print(f"run-bar: FAIL the {label} run of many matches ended with exit code {code} after {matches} matches")
            ok = False
            costs.append(None)
            continue
        cost = float(seconds) / matches
        costs.append(cost)
        print(f"run-bar: {label}: {matches} matches in {float(seconds):.1f} s, {cost:.3f} s per match"
              + (f", {len(start['problems'])} given up" if start["problems"] else ""))
        if start["problems"]:
            ok = False
    if ok and costs[1] > COST_LIMIT * costs[0]:
        print(f"run-bar: FAIL per-match wall cost at load is {costs[1] / costs[0]:.2f}x the idle run's (bar {COST_LIMIT}x)")
        ok = False
    elif ok:
        print(f"run-bar: per-match wall cost at load is {costs[1] / costs[0]:.2f}x the idle run's (bar {COST_LIMIT}x)")
    return ok


if __name__ == "__main__":
    if len(sys.argv) == 8 and sys.argv[1] == "--cost":
        sys.exit(0 if check_cost(*sys.argv[2:]) else 1)
    if len(sys.argv) == 3:
        sys.exit(0 if check_runs(Path(sys.argv[1]), int(sys.argv[2])) else 1)
    print(__doc__, file=sys.stderr)
    sys.exit(2)
