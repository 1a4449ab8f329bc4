#!/usr/bin/env bash
# The app's start against a bare Qt Quick window of the same size built on
# the same machine, side by side in one run: each the whole process, from
# exec to the PNG of its third frame (offscreen), median of RUNS runs, and
# the largest resident set of them.
#
#   bench/start-ratio.sh [BUILD_DIR] [RUNS]
set -euo pipefail
BUILD=${1:-build}
RUNS=${2:-9}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen

# "median_ms max_kb" of a command.
measure() {
    local times=() peak=0
    for _ in $(seq "$RUNS"); do
        local start end kb
        start=${EPOCHREALTIME/./}
        /usr/bin/time -f "%M" -o "$WORK/rss" "$@" >/dev/null 2>&1
        kb=$(tail -1 "$WORK/rss")
        end=${EPOCHREALTIME/./}
        times+=($((end - start)))
        ((kb > peak)) && peak=$kb
    done
    printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | sort -n |
        awk '{a[NR]=$1} END {printf "%.0f", a[int((NR+1)/2)]/1000}')" "$peak"
}

read -r app_ms app_kb < <(measure "$BUILD/app/almanac" --date 2024-02-10 --size 412x915 \
    --screenshot "$WORK/app.png")
read -r bare_ms bare_kb < <(measure "$BUILD/bench/barewindow/bare_window" --size 412x915 \
    --screenshot "$WORK/bare.png")
echo "| process | to the third frame | max RSS |"
echo "|---|---|---|"
echo "| the app, 412x915 | $app_ms ms | $((app_kb / 1024)) MB |"
echo "| a bare Qt Quick window, 412x915 | $bare_ms ms | $((bare_kb / 1024)) MB |"
awk -v a="$app_ms" -v b="$bare_ms" -v c="$app_kb" -v d="$bare_kb" \
    'BEGIN {printf "| ratio | %.2f | %.2f |\n", a / b, c / d}'
