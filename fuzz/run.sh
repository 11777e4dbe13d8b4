#!/usr/bin/env bash
# Runs one fuzz target of a VELMORA_FUZZ build for a number of seconds, at
# low priority, over its seed corpus; new inputs go to a work corpus beside
# it and findings to fuzz/findings/<target>/ in the build folder.
#   fuzz/run.sh BUILD_DIR TARGET SECONDS
# Fails when the target crashed, hung (> 10 s; VELMORA_FUZZ_TIMEOUT on a
# machine too busy for wall-clock limits) or went over 2 GiB. VELMORA_FUZZ_SEED
# fixes the mutation sequence, so a finding in CI replays the same way here.
#
# Leaks are looked for after every input that allocated more than it freed,
# and libFuzzer keeps that input. The check when the process exits is off:
# what it reports comes with no input to reproduce it (once in CI, a single
# zero-size block from the RAW target that hours of local runs never showed
# again). The sanitizer build of the test suite keeps its exit-time check.
set -euo pipefail
build=$1 target=$2 seconds=$3
dir="$build/fuzz"
work="$dir/work/$target"
findings="$dir/findings/$target"
mkdir -p "$work" "$findings"
seed=()
if [ -n "${VELMORA_FUZZ_SEED:-}" ]; then seed=(-seed="$VELMORA_FUZZ_SEED"); fi
ASAN_OPTIONS=${ASAN_OPTIONS:-leak_check_at_exit=0} \
  nice -n 19 "$dir/$target" "${seed[@]}" -max_total_time="$seconds" -timeout="${VELMORA_FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$dir/corpus/$target" \
  >"$dir/$target.log" 2>&1 || status=$?
grep -aE '^#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|ERROR:|SUMMARY:' "$dir/$target.log" | sed "s/^/$target: /" || true
if [ "${status:-0}" -ne 0 ]; then
  # The report of a finding: the stack, and the input it was made from.
  sed -n '/ERROR:/,$p' "$dir/$target.log" | grep -avE '^velmora\.|^#[0-9]+' | head -80 | sed "s/^/$target: /" || true
  for artifact in "$findings"/*; do
    if [ -f "$artifact" ]; then
      echo "$target: finding $artifact ($(stat -c %s "$artifact") bytes): $(head -c 256 "$artifact" | base64 -w0)"
    fi
  done
fi
exit "${status:-0}"
