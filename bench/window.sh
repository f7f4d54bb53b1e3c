#!/bin/sh
# The game's window against a bare SDL2 window (bench/bare/BareWindow.cpp) under Xvfb, the
# same display for both, the bare window drawing the way the game chose to (the GPU's OpenGL,
# or SDL's software renderer where there is no GPU, as here):
#   - idle CPU of the main screen per wall second, over seconds FROM..TO after the start,
#     with nobody touching it: a full board (breathing cats, auto merge), an empty board (the
#     free-cat button brings cats) and a calm board (see the end). The bare window presents a
#     screenshot of the same screen at the rate the game presented, so the ratio is the
#     game's cost beyond putting that picture on screen;
#   - peak memory (VmHWM) at second PEAK, game against the bare window.
# Usage: bench/window.sh [BUILD_DIR]   (default build/bench; see docs/performance.md)
# Environment: FROM (20), TO (50), PEAK (60) seconds; REDUCE_MOTION=1 measures with the
# settings' "reduce motion" on (the cats' breathing and the decorations stand still).
set -eu

BUILD=${1:-build/bench}
GAME=$BUILD/mewvale
SEED=$BUILD/bench/mewvale_full_board_seed
BARE=$BUILD/bench/mewvale_bare_window
FROM=${FROM:-20}
TO=${TO:-50}
PEAK=${PEAK:-60}
for f in "$GAME" "$SEED" "$BARE"; do
    [ -x "$f" ] || { echo "missing $f (build the bench preset first)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "missing Xvfb (scripts/setup-deps.sh installs it)" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mewvale-window.XXXXXX")
XPID=
cleanup() {
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
# A display of its own; Xvfb names the free number it took.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XPID=$!
i=0
while [ ! -s "$WORK/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
CLOCK=$(date +%s)
HZ=$(getconf CLK_TCK)

ticks() { # user + system clock ticks of a process, all its threads
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
hwm() { # peak resident memory in KiB
    awk '/VmHWM/ { print $2 }' "/proc/$1/status"
}
# measure PID: writes "cpu_percent peak_kib" after sampling the process at FROM, TO and PEAK
measure() {
    sleep "$FROM"
    t0=$(ticks "$1")
    sleep $((TO - FROM))
    t1=$(ticks "$1")
    sleep $((PEAK - TO))
    m=$(hwm "$1")
    awk -v a="$t0" -v b="$t1" -v hz="$HZ" -v s=$((TO - FROM)) -v m="$m" \
        'BEGIN { printf "%.1f %d\n", (b - a) * 100 / hz / s, m }'
}

# board NAME CATS BOOST CALM: the game, then the bare window at the game's rate; BOOST seconds
# of auto merge, CALM 1 for "reduce motion" on
board() {
    "$SEED" --data-dir "$WORK/$1" --clock "$CLOCK" --cats "$2" --boost "$3" >/dev/null
    if [ "$4" = 1 ]; then
        sqlite3 "$WORK/$1/prefs.sqlite3" \
            "INSERT OR REPLACE INTO prefs VALUES('S_PREF_REDUCE_MOTION', 1);"
    fi
    printf 'wait 6\nscreenshot main\n' >"$WORK/shot.txt"
    # The picture of the bare window: the same screen, from a copy of the same save.
    cp -r "$WORK/$1" "$WORK/$1-shot"
    "$GAME" --headless --data-dir "$WORK/$1-shot" --seed 1 --clock "$CLOCK" \
        --script "$WORK/shot.txt" --shots "$WORK/$1-shots" >/dev/null 2>&1
    "$GAME" --data-dir "$WORK/$1" --seconds $((PEAK + 2)) --verbose >"$WORK/$1.log" 2>&1 &
    pid=$!
    game=$(measure $pid)
    wait $pid || true
    # The frames the game presented while measured (its log says so every ten seconds).
    rate=$(awk -v from="$FROM" -v to="$TO" '/window: .* presented/ {
            for (i = 1; i <= NF; i++) { if ($i == "presented") p = $(i - 1); if ($i == "at") t = $(i + 1) }
            if (t > from && t <= to) { sum += p; n++ } }
            END { if (n) printf "%.1f", sum / (n * 10); else print "60" }' "$WORK/$1.log")
    # Made the same way: with the renderer the game chose ("window: drawing with NAME").
    renderer=$(awk '/window: drawing with/ { print $NF; exit }' "$WORK/$1.log")
    "$BARE" --picture "$WORK/$1-shots/main.png" --fps "$rate" --seconds $((PEAK + 2)) \
        --renderer "${renderer:-opengl}" \
        >"$WORK/$1-bare.log" 2>&1 &
    pid=$!
    bare=$(measure $pid)
    wait $pid || true
    set -- "$1" $game $bare "$rate"
    awk -v name="$1" -v gc="$2" -v gm="$3" -v bc="$4" -v bm="$5" -v rate="$6" 'BEGIN {
        printf "%-11s idle CPU: game %5.1f %% of a core, bare window %5.1f %% at the same %s frames/s: %.2fx\n",
            name, gc, bc, rate, (bc > 0 ? gc / bc : 0)
        printf "%-11s peak memory: game %d KiB, bare window %d KiB: +%.1f MiB\n",
            name, gm, bm, (gm - bm) / 1024 }'
}

echo "window, Xvfb $DISPLAY 1280x1024, $(nproc) cores; measured seconds $FROM..$TO, peak at $PEAK"
board full 25 3600 "${REDUCE_MOTION:-0}"
board empty 0 3600 "${REDUCE_MOTION:-0}"
# As calm as the main screen gets: no auto merge, no breathing, no glow; the board's income
# still floats up from the cats and the free-cat button fills. The goal there is the game's
# own figure: at most 5 % of a core.
board calm 25 0 1
