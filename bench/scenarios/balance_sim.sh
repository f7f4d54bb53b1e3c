#!/usr/bin/env bash
# The balance simulator's speed: 60 days of the casual profile (the speed goal: under 10 s on
# one core) and of every profile, with wall and CPU time and peak memory.
#
#   bench/scenarios/balance_sim.sh [BUILD_DIR]     # from the repository root; default build/bench
set -euo pipefail
BUILD=${1:-build/bench}
EXE="$BUILD/mewvale"
[ -x "$EXE" ] || { echo "no $EXE: cmake --preset bench && cmake --build --preset bench" >&2; exit 1; }
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
for profile in casual all; do
  # One core, as the goal says.
  /usr/bin/time -f "$profile: %e s wall, %U s user, %S s system, %M KB peak" \
    taskset -c 0 "$EXE" --simulate 60d --profile "$profile" --out "$OUT/$profile" >"$OUT/$profile.txt"
  grep " in " "$OUT/$profile.txt"
done
