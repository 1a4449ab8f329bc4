#!/usr/bin/env bash
# Installs what is missing, builds, and prints this year's 24 solar terms
# from the committed table.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
build
year="$(date +%Y)"
awk -F'\t' -v y="$year" '
BEGIN { split("小寒 大寒 立春 雨水 驚蟄 春分 清明 榖雨 立夏 小滿 芒種 夏至 小暑 大暑 立秋 處暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至", name, " ") }
$2 == y { printf "%s  %04d-%02d-%02d %02d:%02d:%02d\n", name[$1 + 1], $2, $3, $4, $5, $6, $7 }
' "$ROOT/resources/solarterm"
