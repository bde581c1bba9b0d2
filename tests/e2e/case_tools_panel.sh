#!/bin/bash
# The hardware and resource panel shows this machine's figures: the processor
# and disk facts, the CPU usage as a whole percent, the memory chart's title
# with the total; "装机必备" shows the software page's address (no HTML
# engine under the test's Wine).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
e2e_begin
e2e_start
tools_show_main
e2e_wait 20 "the hardware text painted" e2e_control_painted MainWindow CPU信息框
e2e_screenshot panel >/dev/null
main_shows() { tools_window_shows "Quorlin电脑助手" "$1"; }
texts=$(tools_window_texts "Quorlin电脑助手")
printf '%s\n' "$texts" >"$E2E_DIR/main-texts.txt"
for line in "  CPU.制造商 :[A-Za-z].*" "  CPU.名称 :.+" "  CPU.时钟频率 :[1-9][0-9]* khz" \
            "  CPU.数据宽度 :(32|64) 位" "  容量  :[1-9][0-9]*\(M\)"; do
    printf '%s\n' "$texts" | tr '\r' '\n' | grep -Eqx -- "$line" || e2e_fail "the hardware text has no line like '$line'"
done
e2e_wait 5 "the CPU usage as a whole percent" main_shows "[0-9]{1,3}%"
total=$(awk '/^MemTotal:/ {print int($2 / 1024)}' /proc/meminfo)
title=$(printf '%s\n' "$texts" | grep -o '^物理内存占用情况(总量：[0-9]*M)$') || e2e_fail "no memory chart title"
shown=${title//[^0-9]/}
[ $((shown - total)) -le 64 ] && [ $((total - shown)) -le 64 ] || e2e_fail "the chart's total ${shown} MB is not this machine's ${total} MB"

tools_open_page 2
e2e_wait 10 "the software page's address" main_shows "https://[a-z0-9.-]+/cyrj\.html"
e2e_screenshot software-page >/dev/null
e2e_pass
