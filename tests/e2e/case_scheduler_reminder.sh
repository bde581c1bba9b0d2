#!/bin/bash
# A custom alarm due in the current minute: the reminder rises at the bottom
# right of the screen and comes to rest with its top at the screen's height
# minus 176; "知道了" hides it, and the window lives on hidden.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scheduler.sh"
e2e_begin
# This minute and the next, so that a start near the end of a minute still
# meets a due time; the first that fires holds the other back for 60 s.
due=$(date +%H:%M) next=$(date -d '+1 minute' +%H:%M)
e2e_put_ini "[gjl]" "xs=0" "[naozhong]" "lx=2" "zdy=$due|$next"
e2e_start

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
reminder_at_rest() {
    e2e_visible_windows | awk -v x=$((screen_w - 210)) -v y=$((screen_h - 176)) \
        '$2 == 210 && $3 == 175 && $4 == x && $5 == y { print; found = 1 } END { exit !found }'
}
e2e_wait 45 "the reminder at rest at the bottom right" reminder_at_rest
read -r reminder _ < <(reminder_at_rest)
e2e_screenshot reminder >/dev/null
# Its text: "闹钟提醒：", an empty line, the time it fired (its minute is a due one).
e2e_check "the reminder says the alarm time ($(e2e_control_text AlarmReminderWindow 提示标签))" \
    e2e_control_shows AlarmReminderWindow 提示标签 " *现在时间：.*[0-9]:(${due#*:}|${next#*:})(:[0-9]{2})?.*"

e2e_click_control AlarmReminderWindow 知道按钮
e2e_wait 10 "\"知道了\" hides the reminder" eval '! e2e_is_mapped $reminder'
# Hidden, not destroyed: the window is still there and the program runs on.
e2e_check "the hidden reminder still exists" eval 'e2e_windows | grep -q "^$reminder "'
e2e_hold 2 "the program runs on" sched_program_running
e2e_pass
