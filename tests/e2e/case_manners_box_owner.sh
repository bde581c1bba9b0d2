#!/bin/bash
# A message box is centred over the window that raised it, and closing it
# moves no window: with MainWindow open, the toolbar stays docked after
# "Word没有安装！" closes with Enter, and the alarm window stays at 50,50
# after "请输入小时！" closes with Enter.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar.sh"
source "$(dirname "$0")/scheduler.sh"
e2e_begin
toolbar_start
read -r _ _ _ _ toolbar_top _ < <(toolbar_window)
e2e_wait 60 "the tray icon" e2e_tray_icons_are 1
e2e_click_tray 1
e2e_wait 10 "MainWindow shown" e2e_main_window
read -r main _ _ mx my _ < <(e2e_main_window)
toolbar_park_pointer
e2e_wait 5 "the toolbar back" toolbar_at 1214
docked_where_it_was() { toolbar_window | awk -v top="$toolbar_top" '$4 == 1214 && $5 == top { found = 1 } END { exit !found }'; }

# Enter goes to the window under the pointer (there is no window manager):
# the box, clamped to the right edge of the screen, lies over the toolbar,
# where the pointer keeps it docked.
toolbar_click_button 0    # Word按钮
e2e_wait 10 "the box says Word没有安装！" toolbar_window_shows "提示" "Word没有安装！"
read -r _ bw bh bx by _ < <(e2e_visible_window_named "提示")
e2e_check "the box lies over the toolbar (at $bx,$by, ${bw}x$bh)" test $((bx + bw)) -ge 1276
e2e_wait_settled 5 "${bw}x$bh+$bx+$by"
e2e_screenshot word-box >/dev/null
xdotool mousemove 1274 "$((by + bh / 2))" key Return
e2e_wait 10 "the box closed" eval '! e2e_visible_window_named "提示"'
e2e_hold 2 "the toolbar docked at 1214,$toolbar_top" docked_where_it_was
e2e_screenshot word-box-closed >/dev/null

e2e_click_control MainWindow 闹钟按钮
e2e_wait 10 "the alarm window" sched_alarm_window
read -r _ _ _ ax ay _ < <(sched_alarm_window)
[ "$ax $ay" = "50 50" ] || e2e_fail "the alarm window opens at $ax,$ay"
e2e_click_control AlarmWindow 设定组合框
sleep 0.5
xdotool key Up Return           # "自定义闹钟": 增加 works
e2e_click_control AlarmWindow 增加按钮    # the hour empty
e2e_wait 10 "the box says 请输入小时！" toolbar_window_shows "Quorlin电脑助手" "请输入小时！"
read -r _ bw bh bx by _ < <(e2e_visible_windows | awk '$2 < 400 && $3 < 200 && $6 == "\"Quorlin电脑助手\""')
e2e_screenshot hour-box >/dev/null
xdotool mousemove "$((bx + bw / 2))" "$((by + 10))" key Return
e2e_wait 10 "the box closed" eval '! toolbar_window_shows "Quorlin电脑助手" "请输入小时！"'
alarm_at_50_50() { sched_alarm_window | awk '$4 == 50 && $5 == 50 { found = 1 } END { exit !found }'; }
e2e_hold 2 "the alarm window at 50,50" alarm_at_50_50
e2e_screenshot hour-box-closed >/dev/null
e2e_pass
