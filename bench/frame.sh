#!/bin/sh
# One frame of the main screen on the full board, drawn by the software renderer at
# 720 x 1280 (as screenshots are), against a bare SDL2 program drawing the same pictures and
# texts with the same calls (bench/bare/BareFrame.cpp, over calls recorded from the game by
# bench/record/FrameRecord.cpp).
# Usage: bench/frame.sh [BUILD_DIR]   (default build/bench; see docs/performance.md)
set -eu

BUILD=${1:-build/bench}
BENCH=$BUILD/bench/mewvale_bench
RECORD=$BUILD/bench/mewvale_frame_record
BARE=$BUILD/bench/mewvale_bare_frame
for f in "$BENCH" "$RECORD" "$BARE"; do
    [ -x "$f" ] || { echo "missing $f (build the bench preset first)" >&2; exit 1; }
done
WORK=$(mktemp -d "${TMPDIR:-/tmp}/mewvale-frame.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

"$RECORD" --out "$WORK/frame" >/dev/null
# Rounds of the game (a frame run and drawn, Google Benchmark's mean) and the bare frame in
# turn; the best of each, which a busy machine disturbs least.
ROUNDS=${ROUNDS:-5}
i=0
while [ $i -lt "$ROUNDS" ]; do
    "$BENCH" --benchmark_filter='^BM_FullBoardFrameDrawn$' --benchmark_min_time=0.3 \
        --benchmark_format=csv 2>/dev/null | awk -F, '/BM_FullBoardFrameDrawn/ { print $3 }' >>"$WORK/game.txt"
    "$BARE" --frame "$WORK/frame/frame.txt" --frames 60 >>"$WORK/bare.txt"
    i=$((i + 1))
done
game=$(sort -n "$WORK/game.txt" | head -n 1)
bare=$(awk '{ print $(NF - 3) }' "$WORK/bare.txt" | sort -n | head -n 1)
calls=$(awk 'NR == 1 { print $3 }' "$WORK/bare.txt")
awk -v g="$game" -v b="$bare" -v calls="$calls" -v rounds="$ROUNDS" 'BEGIN {
    printf "main-screen frame, full board, software 720 x 1280 (best of %d): game %.2f ms, bare SDL (%d calls) %.2f ms: %.2fx\n",
        rounds, g / 1000, calls, b / 1000, g / b }'
