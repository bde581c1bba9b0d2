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
e2e_wait 10 "the tab control has the focus" manners_focus_at SysTabControl32 126 28

# Places in MainWindow's client area: the page lies in the tab control at
# 126, 28; the shutdown group at 21, 128 and the dial-up group at 322, 128
# in it.
manners_key_to Tab "开机启动" Button 168 90
manners_key_to Tab "显示工具栏" Button 167 114
manners_key_to Tab "关机组合框" ComboBox 216 189
manners_key_to Tab "关机时编辑框" Edit 248 223
manners_key_to Tab "关机分编辑框" Edit 312 223
manners_key_to Tab "开启自动拨号功能" Button 462 250
manners_key_to Tab "the about text" Edit 143 306
manners_key_to Tab "round to 最小化按钮" QlPictureButton 714 5
manners_key_to shift+Tab "back to the about text" Edit 143 306
manners_key_to shift+Tab "开启自动拨号功能" Button 462 250
manners_key_to shift+Tab "关机分编辑框" Edit 312 223
manners_key_to shift+Tab "关机时编辑框" Edit 248 223
manners_key_to shift+Tab "关机组合框" ComboBox 216 189
manners_key_to shift+Tab "显示工具栏" Button 167 114
manners_key_to shift+Tab "开机启动" Button 168 90
manners_key_to shift+Tab "the tab control" SysTabControl32 126 28
e2e_screenshot options-focus >/dev/null

e2e_click_control MainWindow 闹钟按钮
e2e_wait 10 "the alarm window" sched_alarm_window
read -r alarm _ < <(sched_alarm_window)
e2e_click_control AlarmWindow 时编辑框
e2e_wait 5 "时编辑框 has the focus" manners_focus_at Edit 80 106
manners_key_to Tab "分编辑框" Edit 129 106
manners_key_to Tab "增加按钮" Button 163 105
manners_key_to Tab "删除按钮" Button 195 105
manners_key_to Tab "闹钟列表框" SysListView32 23 134
manners_key_to Tab "确定按钮" Button 155 179
manners_key_to Tab "round to 设定组合框" ComboBox 101 76
manners_key_to shift+Tab "back to 确定按钮" Button 155 179
manners_key_to shift+Tab "闹钟列表框" SysListView32 23 134
manners_key_to shift+Tab "删除按钮" Button 195 105
manners_key_to shift+Tab "增加按钮" Button 163 105
manners_key_to shift+Tab "分编辑框" Edit 129 106
manners_key_to shift+Tab "时编辑框" Edit 80 106
e2e_screenshot alarm-focus >/dev/null

# "增加" from the keyboard with no hour typed: "请输入小时！" opens over the
# alarm window (its middle at 50 + 120, 50 + 115), not in the middle of the
# screen; Enter closes it.
message_box() { e2e_visible_windows | awk '$6 == "\"Quorlin电脑助手\"" && $2 != 759 { print; found = 1 } END { exit !found }'; }
manners_key_to Tab "分编辑框" Edit 129 106
manners_key_to Tab "增加按钮" Button 163 105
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
