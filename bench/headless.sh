#!/bin/sh
# The headless game against bare SDL2 programs (bench/bare), in the same run:
#   - start-up to the interactive main screen (a later start over the full-board save, the
#     loading screen's 5 s of game time included) against a bare program that loads every
#     picture and text of that screen and draws it once (mewvale_bare_frame --frames 1);
#   - process start alone: `mewvale --help` against a bare SDL program that starts and quits,
#     with the shared libraries each loads;
#   - 24 h of game time on the full board (`--headless --seconds 86400`) against a bare frame
#     loop stepping as many frames.
# Usage: bench/headless.sh [BUILD_DIR]   (default build/bench; see docs/performance.md)
# Environment: DAY (86400) seconds of game time; RUNS (5) start-ups, the best is shown.
set -eu

BUILD=${1:-build/bench}
GAME=$BUILD/mewvale
SEED=$BUILD/bench/mewvale_full_board_seed
RECORD=$BUILD/bench/mewvale_frame_record
BARE_FRAME=$BUILD/bench/mewvale_bare_frame
BARE_LOOP=$BUILD/bench/mewvale_bare_loop
DAY=${DAY:-86400}
RUNS=${RUNS:-5}
for f in "$GAME" "$SEED" "$RECORD" "$BARE_FRAME" "$BARE_LOOP" /usr/bin/time; do
    [ -x "$f" ] || { echo "missing $f (build the bench preset first)" >&2; exit 1; }
done
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/mewvale-headless.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
CLOCK=1773144000

now() { date +%s.%N; }
best() { # the least of the numbers on stdin: what a busy machine disturbed least
    sort -n | head -n 1
}
# timed NAME COMMAND...: the best wall time of RUNS runs, in seconds (only the command's own
# time: a run's preparation goes in prepare_NAME when there is one)
timed() {
    name=$1
    shift
    i=0
    while [ $i -lt "$RUNS" ]; do
        if command -v "prepare_$name" >/dev/null; then "prepare_$name"; fi
        t0=$(now)
        "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" || {
            echo "$name failed:" >&2
            tail -n 20 "$WORK/$name.err" >&2
            exit 1
        }
        t1=$(now)
        awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", b - a }'
        i=$((i + 1))
    done | best
}
# cpu NAME COMMAND...: "wall cpu" seconds of one run (cpu: user and system time)
cpu() {
    name=$1
    shift
    /usr/bin/time -f "%e %U %S" -o "$WORK/$name.time" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" || {
        echo "$name failed:" >&2
        tail -n 20 "$WORK/$name.err" >&2
        exit 1
    }
    awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }' "$WORK/$name.time"
}
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'
}

"$SEED" --data-dir "$WORK/save" --clock "$CLOCK" >/dev/null
"$RECORD" --out "$WORK/frame" >/dev/null
# Every start from the same save: a copy per run.
prepare_game_start() {
    rm -rf "$WORK/run"
    cp -r "$WORK/save" "$WORK/run"
}
game_start=$(timed game_start "$GAME" --headless --data-dir "$WORK/run" --seed 1 \
    --clock "$CLOCK" --script "$HERE/scenarios/later_start.txt")
grep -q '"scene":"MainScene"' "$WORK/game_start.out" || { echo "the main screen never showed" >&2; exit 1; }
bare_start=$(timed bare_start "$BARE_FRAME" --frame "$WORK/frame/frame.txt" --frames 1)
game_help=$(timed game_help "$GAME" --help)
bare_help=$(timed bare_help "$BARE_LOOP" --seconds 0)
libs_game=$(ldd "$GAME" | wc -l)
libs_bare=$(ldd "$BARE_FRAME" | wc -l)

"$SEED" --data-dir "$WORK/day" --clock "$CLOCK" --boost $((DAY + 600)) >/dev/null
game_day=$(cpu game_day "$GAME" --headless --data-dir "$WORK/day" --seed 1 --clock "$CLOCK" --seconds "$DAY")
bare_day=$(cpu bare_day "$BARE_LOOP" --seconds "$DAY")

echo "headless, $(nproc) cores"
echo "start-up to the main screen: game $game_start s, bare (load and draw the same screen) $bare_start s: $(ratio "$game_start" "$bare_start")"
echo "process start (--help):      game $game_help s with $libs_game libraries, bare $bare_help s with $libs_bare: $(ratio "$game_help" "$bare_help")"
set -- $game_day $bare_day
echo "$DAY s of game time, full board: game $1 s wall ($2 s processor), bare frame loop $3 s ($4 s): $(ratio "$2" "$4")"
