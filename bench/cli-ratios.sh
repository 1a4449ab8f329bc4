#!/usr/bin/env bash
# Whole almanac-cli commands against their yardsticks, side by side in one
# run: each figure is the median of RUNS runs, and each ratio compares two
# medians taken one after the other on the same machine and disk.
#
#   bench/cli-ratios.sh [BUILD_DIR] [RUNS]
set -euo pipefail
BUILD=${1:-build}
RUNS=${2:-9}
CLI="$BUILD/cli/almanac-cli"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Median wall time in milliseconds of a shell command.
median_ms() {
    local times=()
    for _ in $(seq "$RUNS"); do
        local start end
        start=${EPOCHREALTIME/./}
        eval "$1" >/dev/null 2>&1
        end=${EPOCHREALTIME/./}
        times+=($((end - start)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

row() { printf '| %s | %s ms | %s ms | %s |\n' "$1" "$2" "$3" "$(ratio "$2" "$3")"; }

"$CLI" days 1900-01-01 2100-12-31 --json >"$WORK/days.jsonl"
echo "cores: $(nproc), output: $(stat -c %s "$WORK/days.jsonl") bytes"
echo
echo "| command | time | yardstick | ratio |"
echo "|---|---|---|---|"
days="$CLI days 1900-01-01 2100-12-31 --json"
row "days, whole range, to a file / cat of its bytes to a file" \
    "$(median_ms "$days >'$WORK/out.jsonl'")" "$(median_ms "cat '$WORK/days.jsonl' >'$WORK/cat.jsonl'")"
row "days, whole range, to /dev/null / cat to /dev/null" \
    "$(median_ms "$days >/dev/null")" "$(median_ms "cat '$WORK/days.jsonl' >/dev/null")"
row "days on 4 cores: --jobs 1 / --jobs 4" \
    "$(median_ms "taskset -c 0-3 $days --jobs 1 >/dev/null")" \
    "$(median_ms "taskset -c 0-3 $days --jobs 4 >/dev/null")"
row "day 2024-02-10 --json / --help" \
    "$(median_ms "$CLI day 2024-02-10 --json")" "$(median_ms "$CLI --help")"
row "search 1900 --to 2100 --activity 嫁娶 / --help" \
    "$(median_ms "$CLI search 1900 --to 2100 --activity 嫁娶")" "$(median_ms "$CLI --help")"
