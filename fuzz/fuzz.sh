#!/usr/bin/env bash
# Runs one of the fuzzers of fuzz/ (docs/testing.md, "Fuzzers").
#
#   fuzz/fuzz.sh [options] NAME
#
#   --build DIR     the fuzz preset's build folder (default build/fuzz); runs DIR/fuzz/fuzz_NAME
#   --binary FILE   run this fuzzer instead
#   --seconds S     how long to fuzz (default 30)
#   --workers N     fuzzing processes side by side (libFuzzer's fork mode; default 1)
#   --corpus DIR    grow the corpus in DIR, kept from run to run (default: a temporary copy
#                   of the seeds in fuzz/corpus/NAME, removed afterwards)
#   --findings DIR  where crashing inputs go (default: findings/NAME next to the fuzzer)
#   --keep-going    go on after a crash and collect them all (in fork mode)
#   --timeout S     the longest one input may take before it counts as a hang (default 10)
#
# Exit status 0 when the run ended without a crash, a hang (--timeout), a leak or
# running out of memory (2 GB); otherwise the fuzzer's status, with the input in --findings.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$here/../build/fuzz"
binary=""
seconds=30
workers=1
corpus=""
findings=""
keep_going=0
timeout=10
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --binary) binary="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --workers) workers="$2"; shift 2 ;;
    --corpus) corpus="$2"; shift 2 ;;
    --findings) findings="$2"; shift 2 ;;
    --keep-going) keep_going=1; shift ;;
    --timeout) timeout="$2"; shift 2 ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 1 ]; then
  echo "usage: fuzz/fuzz.sh [options] NAME (see fuzz/fuzz.sh --help)" >&2
  exit 2
fi
name="$1"
seeds="$here/corpus/$name"
if [ ! -d "$seeds" ]; then
  echo "fuzz.sh: no fuzzer '$name' (no seeds in $seeds)" >&2
  exit 2
fi
[ -n "$binary" ] || binary="$build/fuzz/fuzz_$name"
if [ ! -x "$binary" ]; then
  echo "fuzz.sh: $binary is not built (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
  exit 2
fi
[ -n "$findings" ] || findings="$(dirname "$binary")/findings/$name"
mkdir -p "$findings"
findings="$(cd "$findings" && pwd)"
before="$(ls "$findings" | wc -l)"

# The largest input each reader is given: enough for its seeds and what grows from them.
case "$name" in
  record_decoder|ui_package|pack_reader) max_len=65536 ;;
  *) max_len=8192 ;;
esac

work="$(mktemp -d "${TMPDIR:-/tmp}/mewvale-fuzz-$name.XXXXXX")"
trap 'rm -rf "$work"' EXIT
if [ -z "$corpus" ]; then
  corpus="$work/corpus"
  mkdir -p "$corpus"
fi
mkdir -p "$corpus"
corpus="$(cd "$corpus" && pwd)"
cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true

args=(-max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -max_len="$max_len"
      -print_final_stats=1 -artifact_prefix="$findings/")
[ -f "$here/dict/$name.dict" ] && args+=(-dict="$here/dict/$name.dict")
if [ "$workers" -gt 1 ] || [ "$keep_going" -eq 1 ]; then
  args+=(-fork="$workers")
  [ "$keep_going" -eq 1 ] && args+=(-ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi

log="$work/log"
status=0
# The run's own directory: fork mode keeps its temporary files there.
(cd "$work" && "$binary" "${args[@]}" "$corpus") >"$log" 2>&1 || status=$?

# Executions: the final statistics of a single process, the last status line in fork mode.
runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)"
[ -n "$runs" ] || runs="$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)"
crashes=$(($(ls "$findings" | wc -l) - before))
if [ "$status" -eq 0 ] && [ "$crashes" -eq 0 ]; then
  echo "fuzz $name: ${runs:-0} inputs in $seconds s, no crash ($(ls "$corpus" | wc -l) in the corpus)"
elif [ "$status" -eq 0 ]; then
  grep -E '^fuzz:|SUMMARY' "$log" | sort | uniq -c | head -20 >&2 || true
  echo "fuzz $name: ${runs:-0} inputs in $seconds s, $crashes failing input(s) kept in $findings" >&2
  status=1
else
  grep -E 'ERROR|SUMMARY|^fuzz:|Test unit written|runtime error' "$log" | head -20 >&2 || true
  echo "fuzz $name: FAILED (status $status) after ${runs:-?} inputs; $crashes input(s) in $findings" >&2
fi
exit "$status"
