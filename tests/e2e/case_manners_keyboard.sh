#!/bin/bash
# Tab in reading order: down the shortcuts of 常用设置 before the facts box
# beside them; through the options page (into and out of the
# shutdown group; the dial-up boxes, not in use, are passed by) and the
# alarm window (时 → 分 → 增加), forwards and backwards. The focus is read
# from the program's thread by a probe.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/manners.sh"
source "$(dirname "$0")/scheduler.sh"
e2e_begin
# No toolbar; a daily shutdown far from now, so that its time boxes are in
# use; custom alarms, so that the alarm window's boxes are.
e2e_put_ini "[gjl]" "xs=0" "[gj]" "kq=2" "mr=$(printf '%02d' $(( (10#$(date +%H) + 12) % 24 )))00" \
    "[naozhong]" "lx=2"
e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_click_tray 1
e2e_wait 10 "MainWindow shown" e2e_main_window

# 常用设置 (the page shown first): Tab goes down the column of ten shortcuts,
# then to the facts box beside them.
e2e_click_control MainWindow 常用设置    # a tab: the tab control takes the focus
e2e_wait 10 "the tab control has the focus" e2e_control_focused MainWindow 高级选择夹1
for control in 系统属性按钮 显示属性按钮 声音属性按钮 键盘属性按钮 鼠标属性按钮 日期属性按钮 上网属性按钮 \
    帐号设置按钮 程序设置按钮 系统信息按钮 CPU信息框; do
    xdotool key Tab
    e2e_wait 5 "Tab to $control" e2e_control_focused MainWindow "$control"
done
xdotool key shift+Tab
e2e_wait 5 "shift+Tab back to 系统信息按钮" e2e_control_focused MainWindow 系统信息按钮

e2e_click_control MainWindow 设置选项    # a tab: the tab control takes the focus
e2e_wait 10 "the tab control has the focus" e2e_control_focused MainWindow 高级选择夹1

manners_key_to Tab MainWindow 启动选择框
manners_key_to Tab MainWindow 工具栏选择框
manners_key_to Tab MainWindow 关机组合框
manners_key_to Tab MainWindow 关机时编辑框
manners_key_to Tab MainWindow 关机分编辑框
manners_key_to Tab MainWindow 拨号选择框
manners_key_to Tab MainWindow 编辑框1 "the about text"
manners_key_to Tab MainWindow 最小化按钮 "round to 最小化按钮"
manners_key_to shift+Tab MainWindow 编辑框1 "back to the about text"
manners_key_to shift+Tab MainWindow 拨号选择框
manners_key_to shift+Tab MainWindow 关机分编辑框
manners_key_to shift+Tab MainWindow 关机时编辑框
manners_key_to shift+Tab MainWindow 关机组合框
manners_key_to shift+Tab MainWindow 工具栏选择框
manners_key_to shift+Tab MainWindow 启动选择框
manners_key_to shift+Tab MainWindow 高级选择夹1 "the tab control"
e2e_screenshot options-focus >/dev/null

e2e_click_control MainWindow 闹钟按钮
e2e_wait 10 "the alarm window" sched_alarm_window
e2e_click_control AlarmWindow 时编辑框
e2e_wait 5 "时编辑框 has the focus" e2e_control_focused AlarmWindow 时编辑框
manners_key_to Tab AlarmWindow 分编辑框
manners_key_to Tab AlarmWindow 增加按钮
manners_key_to Tab AlarmWindow 删除按钮
manners_key_to Tab AlarmWindow 闹钟列表框
manners_key_to Tab AlarmWindow 确定按钮
manners_key_to Tab AlarmWindow 设定组合框 "round to 设定组合框"
manners_key_to shift+Tab AlarmWindow 确定按钮 "back to 确定按钮"
manners_key_to shift+Tab AlarmWindow 闹钟列表框
manners_key_to shift+Tab AlarmWindow 删除按钮
manners_key_to shift+Tab AlarmWindow 增加按钮
manners_key_to shift+Tab AlarmWindow 分编辑框
manners_key_to shift+Tab AlarmWindow 时编辑框
e2e_screenshot alarm-focus >/dev/null

# "增加" from the keyboard with no hour typed: "请输入小时！" opens over the
# alarm window (its middle at 50 + 120, 50 + 115), not in the middle of the
# screen; Enter closes it.
message_box() { e2e_visible_windows | awk '$6 == "\"Quorlin电脑助手\"" && $2 != 759 { print; found = 1 } END { exit !found }'; }
manners_key_to Tab AlarmWindow 分编辑框
manners_key_to Tab AlarmWindow 增加按钮
xdotool key space
e2e_wait 5 "the message box" message_box
read -r _ w h x y _ < <(message_box)
cx=$((x + w / 2)) cy=$((y + h / 2))
[ "$cx" -ge 140 ] && [ "$cx" -le 200 ] && [ "$cy" -ge 130 ] && [ "$cy" -le 200 ] ||
    e2e_fail "the message box is not over the alarm window: ${w}x${h} at $x,$y"
e2e_screenshot message-box >/dev/null
xdotool key Return
e2e_wait 5 "Enter closes the message box" eval '! message_box'
e2e_pass
