#!/usr/bin/env bash
# Runs the front-end fuzz target for a number of seconds (default 60) with
# the language's dictionary, seeded from the Zarn modules of the tree.
# usage: run.sh <fuzz target binary> [seconds] [corpus directory to keep]
#
# The compiler frees nothing before it exits, so one process would grow
# without bound; the run is a series of short sessions over one corpus, each
# a fresh process of at most ZRCC_FUZZ_SESSION_RUNS executions (default
# 25000; fewer for a target that keeps more of each input). It stops at the first finding, which libFuzzer writes to
# the current directory (crash-*, timeout-*, oom-*).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
binary="$1"
seconds="${2:-60}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
corpus="${3:-$work/corpus}"
mkdir -p "$corpus" "$work/seeds"
find "$source_dir" -name '*.zrc' -not -path '*/build*' -exec cp --backup=numbered {} "$work/seeds"/ \;

session_seconds=60
session_runs="${ZRCC_FUZZ_SESSION_RUNS:-25000}"
executions=0
sessions=0
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
  left=$((end - SECONDS))
  status=0
  "$binary" -dict="$here/zarn.dict" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -max_total_time=$((left < session_seconds ? left : session_seconds)) -runs="$session_runs" \
    "$corpus" "$work/seeds" >"$work/session.log" 2>&1 || status=$?
  sessions=$((sessions + 1))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/session.log")
  executions=$((executions + ${runs:-0}))
  echo "fuzz: session $sessions: ${runs:-0} executions, peak $(sed -n 's/^stat::peak_rss_mb: *//p' "$work/session.log") MB"
  if [ "$status" -ne 0 ]; then
    grep -v -E "^#[0-9]+ +(NEW|REDUCE|pulse)" "$work/session.log" | tail -60
    echo "fuzz: finding after $executions executions in $sessions sessions" >&2
    exit "$status"
  fi
done
echo "fuzz: $executions executions in $sessions sessions, $(ls "$corpus" | wc -l) corpus inputs, no findings"
