#!/usr/bin/env bash
# Runs the front-end fuzz target for a number of seconds (default 60) with
# the language's dictionary, seeded from the Zarn modules of the tree.
# usage: run.sh <front_end_fuzz binary> [seconds] [corpus directory to keep]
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
"$binary" -dict="$here/zarn.dict" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -print_final_stats=1 "$corpus" "$work/seeds"
