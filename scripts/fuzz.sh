#!/usr/bin/env bash
# Builds the fuzz targets with coverage and sanitizers everywhere (preset
# "fuzz") and runs each for SECONDS (default 600), at most four at a time.
# What a run finds new goes to build-fuzz/fuzz/found/NAME, a failing input
# to build-fuzz/fuzz/NAME-crash-* (or -timeout-, -leak-), and the run's log
# to build-fuzz/fuzz/NAME.log. Exits non-zero when any target failed.
#
#   ./scripts/fuzz.sh            # ten minutes each
#   ./scripts/fuzz.sh 60 cli_date
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages

SECONDS_EACH="${1:-600}"
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(solar_term_table save_file cli_command_line cli_date start_options)

cd "$ROOT"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

OUT="$ROOT/build-fuzz/fuzz"
export ASAN_OPTIONS="strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

run_one() {
    local name="$1"
    mkdir -p "$OUT/found/$name"
    if "$OUT/$name" -max_total_time="$SECONDS_EACH" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$OUT/$name-" "$OUT/found/$name" "$ROOT/fuzz/corpus/$name" \
        >"$OUT/$name.log" 2>&1; then
        echo "$name: passed, $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$OUT/$name.log" | grep -o '[0-9]*$') runs, corpus $(ls "$OUT/found/$name" | wc -l) new inputs"
    else
        echo "$name: FAILED, see $OUT/$name.log"
        return 1
    fi
}
export -f run_one
export OUT ROOT SECONDS_EACH
printf '%s\n' "${TARGETS[@]}" | xargs -P 4 -I{} bash -c 'run_one {}'
