#!/bin/bash
# A daily shutdown time in the current minute opens "Quorlin电脑助手-提醒你"
# within seconds; "取消关机" closes it, and no shutdown comes: the program is
# still running after the 60 seconds are over. (Under Wine a request would
# end the session of this throwaway prefix, nothing more.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scheduler.sh"
e2e_begin
sched_start_with_countdown
title=$SCHED_COUNTDOWN_TITLE
opened=$SECONDS
read -r _ w h _ < <(e2e_visible_window_named "$title")
# The fixed frame takes its room from the 374 x 160 of the window.
[ "$w" -lt 374 ] && [ "$h" -lt 160 ] && [ "$w" -gt 300 ] || e2e_fail "countdown client area ${w}x${h}"
e2e_screenshot countdown >/dev/null
e2e_check "the countdown text is shown" e2e_control_shows ShutdownCountdownWindow 提示透明标签 "剩余时间：[0-9]+秒"

e2e_click_control ShutdownCountdownWindow 取消按钮
e2e_wait 10 "\"取消关机\" closes the countdown" eval '! e2e_visible_window_named "$title"'
e2e_hold $((opened + 63 - SECONDS)) "no shutdown: the program lives on" \
    eval 'sched_program_running && ! e2e_visible_window_named "$title"'
e2e_pass
