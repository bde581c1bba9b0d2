#!/bin/bash
# The alarm window from MainWindow's side button: the white corners of its
# picture are cut out (what lay behind shows through), the rest is the
# picture. Choosing "自定义闹钟", adding 7 and 5 and pressing "确定" writes
# naozhong/lx=2 and naozhong/zdy=07:05 and closes the window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scheduler.sh"
e2e_begin
e2e_put_ini "[gjl]" "xs=0"
e2e_start
e2e_wait 60 "the tray icon" e2e_tray_icons_are 1
e2e_click_tray 1
e2e_wait 10 "MainWindow shown" e2e_main_window
read -r main _ _ mx my _ < <(e2e_main_window)
e2e_wait 10 "MainWindow painted" sched_painted $((mx + 400)) $((my + 14))  # its title strip
# What lies behind the alarm window's place (the data gives it 50, 50).
before=$(sched_settled_screenshot before 50 50 240 230)

e2e_click_control MainWindow 闹钟按钮
e2e_wait 10 "the alarm window" sched_alarm_window
read -r _ _ _ ax ay _ < <(sched_alarm_window)
[ "$ax $ay" = "50 50" ] || e2e_fail "the alarm window is at $ax,$ay"
after=$(sched_settled_screenshot alarm-window "$ax" $((ay + 60)) 240 170)  # below the ticking clock

shape=$E2E_REPO/assets/alarmWindowShape.png
for point in "0 0" "239 0" "0 229" "239 229" "3 3" "236 226" "70 3"; do
    read -r px py <<<"$point"
    [ "$(sched_pixel "$shape" "$px" "$py")" = ffffff ] || e2e_fail "the picture is not white at $px,$py"
    [ "$(sched_pixel "$after" $((ax + px)) $((ay + py)))" = "$(sched_pixel "$before" $((ax + px)) $((ay + py)))" ] ||
        e2e_fail "the white corner at $px,$py is not transparent"
done
for point in "5 115" "120 60" "120 226"; do
    read -r px py <<<"$point"
    [ "$(sched_pixel "$after" $((ax + px)) $((ay + py)))" = "$(sched_pixel "$shape" "$px" "$py")" ] ||
        e2e_fail "the window does not show its picture at $px,$py"
done

e2e_click_control AlarmWindow 设定组合框    # "关闭闹钟" selected
sleep 0.5
xdotool key Up Return           # one up: "自定义闹钟"
sleep 0.5
e2e_click_control AlarmWindow 时编辑框
xdotool type 7
e2e_click_control AlarmWindow 分编辑框
xdotool type 5
e2e_click_control AlarmWindow 增加按钮
sleep 0.5
e2e_screenshot added >/dev/null
e2e_click_control AlarmWindow 确定按钮
e2e_wait 10 "naozhong/zdy=07:05 written" sched_ini_is naozhong zdy 07:05
e2e_check "naozhong/lx=2 written" sched_ini_is naozhong lx 2
e2e_wait 10 "\"确定\" closes the alarm window" eval '! sched_alarm_window'
e2e_pass
