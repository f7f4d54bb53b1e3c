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

# The game: a frame run and drawn (Google Benchmark's mean of its repetitions).
"$BENCH" --benchmark_filter='^BM_FullBoardFrameDrawn$' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >"$WORK/game.csv" 2>/dev/null
game=$(awk -F, '/_mean"?,/ { print $4 }' "$WORK/game.csv")
"$RECORD" --out "$WORK/frame" >/dev/null
bare_line=$("$BARE" --frame "$WORK/frame/frame.txt" --frames 200 --out "$WORK/bare.png")
bare=$(echo "$bare_line" | awk '{ print $(NF - 3) }')
calls=$(echo "$bare_line" | awk '{ print $3 }')
awk -v g="$game" -v b="$bare" -v calls="$calls" 'BEGIN {
    printf "main-screen frame, full board, software 720 x 1280: game %.2f ms, bare SDL (%d calls) %.2f ms: %.2fx\n",
        g / 1000, calls, b / 1000, g / b }'
