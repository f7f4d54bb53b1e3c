#!/bin/sh
# Whole-process figures of the headless game, measured from outside with /usr/bin/time -v:
#   1. start-up to the interactive main screen, first start (privacy agreement, guide) and a
#      later start;
#   2. ten minutes of game time on a full board (25 nests, each with a cat) with auto merge
#      running and the free-cat button tapped nine times a second, so a free cat fills every
#      nest a merge empties: wall time per simulated frame and peak memory.
# Usage: bench/scenarios/full_board.sh [BUILD_DIR]   (default build/bench; see bench/README.md)
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:-build/bench}
GAME=$BUILD/mewvale
SEED=$BUILD/bench/mewvale_full_board_seed
for f in "$GAME" "$SEED" /usr/bin/time; do
    [ -x "$f" ] || { echo "missing $f (build the bench preset first)" >&2; exit 1; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mewvale-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
CLOCK=1773144000
FPS=60
PLAY_SECONDS=600

# run NAME DATA_DIR SCRIPT: plays the script under /usr/bin/time -v; the report goes to
# $WORK/NAME.time, the dumps to $WORK/NAME.out.
run() {
    /usr/bin/time -v -o "$WORK/$1.time" \
        "$GAME" --headless --data-dir "$2" --seed 1 --clock "$CLOCK" --script "$3" \
        >"$WORK/$1.out" 2>"$WORK/$1.err" || {
        echo "$1: the game failed:" >&2
        tail -n 20 "$WORK/$1.err" >&2
        exit 1
    }
    grep -q '"scene":"MainScene"' "$WORK/$1.out" || {
        echo "$1: the main screen never showed" >&2
        exit 1
    }
}
wall() { # seconds of wall time of a report
    awk -F': ' '/Elapsed \(wall clock\)/ {
        n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$1"
}
peak() { # peak resident memory in KiB
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$1"
}

# 1. Start-up. The main screen takes over at the loading screen's check of second 4 (the desktop
# SDK is ready at once, which cuts the first start's 15 s); the dump proves it is up.
run first_start "$WORK/first" "$HERE/first_start.txt"
"$SEED" --data-dir "$WORK/startup" --clock "$CLOCK" >/dev/null
run later_start "$WORK/startup" "$HERE/later_start.txt"

# 2. Ten minutes on the full board. The same start without the ten minutes is the baseline
# that is taken off, so the figure is the cost of the frames alone.
"$SEED" --data-dir "$WORK/board" --clock "$CLOCK" --boost $((PLAY_SECONDS + 60)) >/dev/null
"$SEED" --data-dir "$WORK/board0" --clock "$CLOCK" >/dev/null
{
    echo "wait 5"
    echo "dump"
    # A tap takes two frames: ten taps and waits make one second of game time.
    i=0
    while [ $i -lt $PLAY_SECONDS ]; do
        j=0
        while [ $j -lt 9 ]; do
            echo "tap Main/CdCatBtn"
            echo "wait 0.0666"
            j=$((j + 1))
        done
        echo "wait 0.1"
        i=$((i + 1))
    done
    echo "dump"
} >"$WORK/board.txt"
printf 'wait 5\ndump\n' >"$WORK/board0.txt"
run board0 "$WORK/board0" "$WORK/board0.txt"
run board "$WORK/board" "$WORK/board.txt"

merges=$(tail -n 1 "$WORK/board.out" | grep -o '"totalMergeTime":[0-9]*' | cut -d: -f2)
cats=$(tail -n 1 "$WORK/board.out" | grep -o '"type":"cat","catId":[0-9]*,"isUnlock":true' | wc -l)
gametime=$(tail -n 1 "$WORK/board.out" | grep -o '"gameTime":[0-9.]*' | cut -d: -f2)
frames=$(awk -v t="$gametime" -v fps=$FPS 'BEGIN { printf "%d", (t - 5) * fps + 0.5 }')
echo "start-up to the main screen, first start:  $(wall "$WORK/first_start.time") s wall, peak $(peak "$WORK/first_start.time") KiB"
echo "start-up to the main screen, later start:  $(wall "$WORK/later_start.time") s wall, peak $(peak "$WORK/later_start.time") KiB"
awk -v full="$(wall "$WORK/board.time")" -v base="$(wall "$WORK/board0.time")" -v frames=$frames \
    'BEGIN { printf "full board, %d frames of auto merge:  %.1f us wall per frame (%.2f s in all)\n", frames, (full - base) * 1e6 / frames, full }'
echo "full board, peak memory:                   $(peak "$WORK/board.time") KiB"
echo "full board, merges made in ten minutes:    ${merges:-?}, cats on the board at the end: $cats"
