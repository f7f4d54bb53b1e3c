#!/usr/bin/env python3
"""Kill loop: the real game killed at random moments over one save folder, again and again.

Each round plays the game headless over the same data folder and sends it SIGKILL after a
random delay (during start-up, loading, play or a write), then checks the folder:

  * the store passes SQLite's integrity check and nothing was moved aside;
  * a relaunch starts, reads every record without keeping one aside or logging a record
    error, and reaches the main scene (the scenario runner's dump);
  * no progress went back by more than one save interval: seconds played in the main scene
    (GameData.onlineSecond) and seconds of the clock (S_GameTimeData) against what the
    killed run had reached, and gold against what it had stored a save interval earlier.

The relaunch quits as a player would, so each round starts from a cleanly closed game.

  tools/killloop.py [--binary build/release/mewvale] [--kills 1000] [--data-dir DIR] ...

Prints one line per failing round and a summary; exit status 1 when any round failed.
See docs/testing.md, "Kill loop".
"""

import argparse
import base64
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

# GameData is written 10 s after it changes; a second of slack for the tick that marks it and
# the frame that commits it.
SAVE_INTERVAL = 10
SLACK = 1.5
# The loading screen takes about 4 s; the check waits a little longer.
CHECK_SCRIPT = "dump\nwait 6\ndump\n"
RECORD_ERRORS = ("cannot be read", "kept as", "newer version")


class RoundFailure(Exception):
    pass


def play_script(seconds):
    # A dump every second of game time: the killed run's progress, line by line.
    return "".join("wait 1\ndump\n" for _ in range(seconds))


def parse_dumps(text):
    dumps = []
    for line in text.splitlines():
        try:
            dumps.append(json.loads(line))
        except ValueError:
            # The line the kill cut short.
            pass
    return dumps


def progress(dump):
    """(seconds in the main scene, clock play seconds, clock time, gold) of a dump's store."""
    records = dump.get("records", {})
    game = records.get("Mewvale_GameData") or {}
    clock = records.get("S_GameTimeData")
    play, clock_time = 0, 0
    if isinstance(clock, str) and clock.count(",") >= 3:
        parts = clock.split(",")
        clock_time, play = int(parts[0]), int(parts[2])
    return {
        "online": int(game.get("onlineSecond", 0)),
        "play": play,
        "clock": clock_time,
        "gold": int(game.get("gold", "0")),
    }


def kept_aside(dump):
    keys = list(dump.get("records", {})) + list(dump.get("prefs", {}))
    return [k for k in keys if ".corrupt" in k or ".newer" in k]


def expected_floor(dumps):
    """What the store must still hold after the kill, from the killed run's dumps."""
    if not dumps:
        return None
    last = dumps[-1]
    last_time = last["gameTime"]
    now = progress(last)
    # The counter as the game held it at the last dump: its value at the dump where it was
    # last written, plus one for every second since in the main scene, where it rises once a
    # second (from the second after the first dump there, to stay on the safe side).
    written_at = last
    for d in reversed(dumps):
        if progress(d)["online"] != now["online"]:
            break
        written_at = d
    online = now["online"]
    entered = next((d["gameTime"] for d in dumps if d["scene"] == "MainScene"), None)
    if entered is not None:
        online += max(0, last_time - max(written_at["gameTime"], entered + 1))
    # Gold is not a counter; what was stored a save interval before the last dump must stay.
    earlier = [d for d in dumps if d["gameTime"] <= last_time - SAVE_INTERVAL - SLACK]
    return {
        "online": online - SAVE_INTERVAL - SLACK,
        # The clock record is written every second.
        "play": now["play"] - 1 - SLACK,
        "gold": progress(earlier[-1])["gold"] if earlier else 0,
        "at": last_time,
    }


class KillLoop:
    def __init__(self, args):
        self.args = args
        self.binary = os.path.abspath(args.binary)
        self.data_dir = args.data_dir
        self.rng = random.Random(args.seed)
        self.clock = args.clock
        self.work = tempfile.mkdtemp(prefix="mewvale-killloop-")
        self.play_file = os.path.join(self.work, "play.txt")
        self.check_file = os.path.join(self.work, "check.txt")
        with open(self.play_file, "w") as f:
            f.write(play_script(args.play_seconds))
        with open(self.check_file, "w") as f:
            f.write(CHECK_SCRIPT)
        self.previous = None  # progress after the last clean quit
        self.stats = {"killed": 0, "finished": 0, "failed": 0, "lost_online": 0, "early": 0}

    def game(self, script, seed):
        return [self.binary, "--headless", "--data-dir", self.data_dir, "--clock",
                str(self.clock), "--seed", str(seed), "--script", script]

    def play_and_kill(self, round_no):
        # Squared, so a third of the kills fall in the first tenth: start-up and loading.
        delay = self.args.max_delay * self.rng.random() ** 2
        out_path = os.path.join(self.work, "play.out")
        with open(out_path, "wb") as out, open(os.devnull, "wb") as err:
            proc = subprocess.Popen(self.game(self.play_file, round_no), stdout=out, stderr=err)
            try:
                proc.wait(timeout=delay)
                self.stats["finished"] += 1
            except subprocess.TimeoutExpired:
                proc.send_signal(signal.SIGKILL)
                proc.wait()
                self.stats["killed"] += 1
        with open(out_path, "rb") as f:
            return parse_dumps(f.read().decode("utf-8", "replace")), delay

    def check_store(self):
        """Integrity of the store; returns the time of its clock record (0 when none)."""
        path = os.path.join(self.data_dir, "prefs.sqlite3")
        aside = [n for n in os.listdir(self.data_dir) if ".corrupt" in n]
        if aside:
            raise RoundFailure("store moved aside: " + ", ".join(aside))
        if not os.path.exists(path):
            return 0
        db = sqlite3.connect(path)
        try:
            result = db.execute("PRAGMA integrity_check").fetchall()
            # A kill while the store was being made leaves it without its table.
            made = db.execute("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                              "name = 'prefs'").fetchone()
            row = made and db.execute(
                "SELECT value FROM prefs WHERE key = 'S_GameTimeData'").fetchone()
        except sqlite3.Error as e:
            raise RoundFailure("store cannot be read: %s" % e)
        finally:
            db.close()
        if result != [("ok",)]:
            raise RoundFailure("integrity check: %s" % result)
        try:
            return int(base64.b64decode(row[0]).decode().split(",")[0]) if row else 0
        except (ValueError, TypeError):
            raise RoundFailure("clock record is not a clock record: %r" % (row[0],))

    def relaunch(self, round_no):
        proc = subprocess.run(self.game(self.check_file, 100000 + round_no),
                              capture_output=True, timeout=self.args.check_timeout)
        stderr = proc.stderr.decode("utf-8", "replace")
        dumps = parse_dumps(proc.stdout.decode("utf-8", "replace"))
        if proc.returncode != 0:
            raise RoundFailure("relaunch exited %d: %s" % (proc.returncode, stderr.strip()[-400:]))
        errors = [l for l in stderr.splitlines() if any(e in l for e in RECORD_ERRORS)]
        if errors:
            raise RoundFailure("relaunch: " + errors[0])
        if len(dumps) != 2:
            raise RoundFailure("relaunch printed %d dumps" % len(dumps))
        for d in dumps:
            if kept_aside(d):
                raise RoundFailure("kept aside: " + ", ".join(kept_aside(d)))
        if dumps[1]["scene"] != "MainScene":
            raise RoundFailure("relaunch ended in %s, not the main scene" % dumps[1]["scene"])
        return dumps

    def check_progress(self, killed_dumps, stored):
        if self.previous is not None:
            for key in ("online", "play", "gold"):
                if stored[key] < self.previous[key]:
                    raise RoundFailure("%s went back below the last clean quit: %d < %d"
                                       % (key, stored[key], self.previous[key]))
        floor = expected_floor(killed_dumps)
        if floor is None:
            return
        for key in ("online", "play", "gold"):
            if stored[key] < floor[key]:
                raise RoundFailure("%s lost more than one save interval: stored %d, the killed "
                                   "run had %s at %.0f s" % (key, stored[key], floor[key],
                                                              floor["at"]))
        self.stats["lost_online"] = max(self.stats["lost_online"],
                                        floor["online"] + SAVE_INTERVAL + SLACK - stored["online"])

    def run_round(self, round_no):
        killed_dumps, delay = self.play_and_kill(round_no)
        if not any(d["scene"] == "MainScene" for d in killed_dumps):
            self.stats["early"] += 1
        dumps = None
        try:
            stored_clock = self.check_store()
            # The relaunch comes after whatever the killed run saw, so no clock goes back.
            seen = [progress(d)["clock"] for d in killed_dumps] + [int(d["time"]) for d in killed_dumps]
            self.clock = max([self.clock, stored_clock] + seen) + 2
            dumps = self.relaunch(round_no)
            self.check_progress(killed_dumps, progress(dumps[0]))
        except (RoundFailure, subprocess.TimeoutExpired) as e:
            self.stats["failed"] += 1
            print("round %d (killed after %.3f s, %d dumps): %s"
                  % (round_no, delay, len(killed_dumps), e), flush=True)
            if self.args.keep_failures:
                dest = os.path.join(self.args.keep_failures, "round-%d" % round_no)
                shutil.copytree(self.data_dir, dest, dirs_exist_ok=True)
        if dumps:
            self.previous = progress(dumps[-1])
            self.clock = max(self.clock, int(dumps[-1]["time"])) + 2

    def run(self):
        start = time.monotonic()
        try:
            for n in range(1, self.args.kills + 1):
                self.run_round(n)
                if self.args.verbose and n % 50 == 0:
                    print("%d rounds, %d failed" % (n, self.stats["failed"]), flush=True)
        finally:
            shutil.rmtree(self.work, ignore_errors=True)
        s = self.stats
        print("killloop: %d rounds in %.0f s: %d killed (%d before the main scene), %d ended "
              "before the kill, %d failed; most main-scene seconds lost by a kill: %.0f"
              % (self.args.kills, time.monotonic() - start, s["killed"], s["early"],
                 s["finished"], s["failed"], s["lost_online"]))
        return 1 if s["failed"] else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--binary", default=os.path.join(here, "..", "build", "release", "mewvale"),
                   help="the game (default: build/release/mewvale)")
    p.add_argument("--kills", type=int, default=1000, help="rounds (default 1000)")
    p.add_argument("--data-dir", help="the save folder (default: a new temporary one)")
    p.add_argument("--seed", type=int, default=1, help="seed of the kill moments")
    p.add_argument("--max-delay", type=float, default=1.0,
                   help="the kill comes up to this many real seconds after the start (default 1)")
    p.add_argument("--play-seconds", type=int, default=3600,
                   help="game seconds the killed run would play (default 3600)")
    p.add_argument("--clock", type=int, default=1773144000, help="virtual wall clock of round 1")
    p.add_argument("--check-timeout", type=float, default=120,
                   help="real seconds a relaunch may take (default 120)")
    p.add_argument("--keep-failures", help="copy the save folder of each failing round here")
    p.add_argument("--verbose", action="store_true", help="a line every 50 rounds")
    args = p.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit("killloop: %s is not built (cmake --preset release && "
                 "cmake --build --preset release)" % args.binary)
    own_dir = args.data_dir is None
    if own_dir:
        args.data_dir = tempfile.mkdtemp(prefix="mewvale-killloop-save-")
    os.makedirs(args.data_dir, exist_ok=True)
    try:
        return KillLoop(args).run()
    finally:
        if own_dir:
            shutil.rmtree(args.data_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
