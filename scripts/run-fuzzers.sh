#!/usr/bin/env bash
# Runs every libFuzzer harness built in BUILD (default build/fuzz) for SECONDS each (default 180), at most
# JOBS at once (default 4). Each starts from its seed corpus under tests/fuzz/corpus/<name> (what it finds
# new is kept under BUILD/corpus/<name>, outside the source tree); an input that crashes is written to
# tests/fuzz/crashers/<name>/, where `make test` replays it once it is fixed.
set -uo pipefail

BUILD=${1:-build/fuzz}
SECONDS_EACH=${2:-180}
JOBS=${3:-4}
ROOT=$(cd "$(dirname "$0")/.." && pwd)

run_one() {
    local bin=$1 name
    name=$(basename "$bin")
    name=${name#fuzz_}
    mkdir -p "$BUILD/corpus/$name" "$ROOT/tests/fuzz/crashers/$name" "$BUILD/logs"
    local log="$BUILD/logs/$name.log" start end rc
    start=$(date +%s)
    "$bin" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$ROOT/tests/fuzz/crashers/$name/" "$BUILD/corpus/$name" "$ROOT/tests/fuzz/corpus/$name" \
        >"$log" 2>&1
    rc=$?
    end=$(date +%s)
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    if [ $rc -eq 0 ]; then
        echo "fuzz $name: $((end - start)) s, ${runs:-?} inputs, nothing found"
    else
        echo "fuzz $name: $((end - start)) s, FOUND A CRASH (exit $rc); see $log and tests/fuzz/crashers/$name/"
    fi
    return $rc
}
export -f run_one
export BUILD SECONDS_EACH ROOT

shopt -s nullglob
harnesses=("$BUILD"/fuzz/fuzz_*)
if [ ${#harnesses[@]} -eq 0 ]; then
    echo "run-fuzzers: no harnesses in $BUILD/fuzz (build them with make fuzz)" >&2
    exit 2
fi
printf '%s\n' "${harnesses[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_one "$1"' _ {}
