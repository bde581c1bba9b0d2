#!/bin/bash
# The toolbar never takes the keyboard focus from the window the user works
# in: with the focus on MainWindow's tab control, neither the toolbar's slide
# nor a click on its grip strip or on "更多" (which shows MainWindow, already
# shown) moves the focus or the active window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/manners.sh"
source "$(dirname "$0")/toolbar.sh"
e2e_begin
toolbar_start
e2e_click_tray 1
e2e_wait 10 "MainWindow shown" e2e_main_window
e2e_click_control MainWindow 设置选项    # a tab: the tab control takes the focus
e2e_wait 10 "the tab control has the focus" e2e_control_focused MainWindow 高级选择夹1
e2e_wait 5 "the toolbar slid away from the pointer on MainWindow" toolbar_at 1278
e2e_check "the focus stays on the tab control (focus: $(manners_focus))" e2e_control_focused MainWindow 高级选择夹1

xdotool mousemove 1279 500
e2e_wait 5 "the toolbar back" toolbar_at 1214
e2e_check "the focus stays on the tab control (focus: $(manners_focus))" e2e_control_focused MainWindow 高级选择夹1
e2e_click_at "$TOOLBAR" 33 8       # its grip strip, above the buttons
e2e_hold 1 "the focus stays on the tab control after a click on the toolbar" \
    e2e_control_focused MainWindow 高级选择夹1
toolbar_click_button 9             # 更多按钮
e2e_hold 1 "the focus stays on the tab control after 更多" e2e_control_focused MainWindow 高级选择夹1
e2e_pass
