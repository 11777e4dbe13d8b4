#!/usr/bin/env bash
# Runs one fuzz target of a VELMORA_FUZZ build for a number of seconds, at
# low priority, over its seed corpus; new inputs go to a work corpus beside
# it and findings to fuzz/findings/<target>/ in the build folder.
#   fuzz/run.sh BUILD_DIR TARGET SECONDS
# Fails when the target crashed, hung (> 10 s; VELMORA_FUZZ_TIMEOUT on a
# machine too busy for wall-clock limits) or went over 2 GiB.
set -euo pipefail
build=$1 target=$2 seconds=$3
dir="$build/fuzz"
work="$dir/work/$target"
findings="$dir/findings/$target"
mkdir -p "$work" "$findings"
nice -n 19 "$dir/$target" -max_total_time="$seconds" -timeout="${VELMORA_FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$dir/corpus/$target" \
  >"$dir/$target.log" 2>&1 || status=$?
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|ERROR:|SUMMARY:' "$dir/$target.log" | sed "s/^/$target: /" || true
exit "${status:-0}"
