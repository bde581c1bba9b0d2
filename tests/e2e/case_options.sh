#!/bin/bash
# The options page: unticking "开机启动" removes the Run value and writes
# kj/kq=0.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_wait 10 "the autostart entry of the first start" e2e_autostart_is "\"$E2E_INSTALL_WIN\\quorlin.exe\""

e2e_click_tray 1
e2e_wait 10 "MainWindow shown" e2e_main_window
e2e_click_control MainWindow 设置选项
# 启动选择框 on the page: its caption shows.
e2e_wait 10 "the options page shown" e2e_control_painted MainWindow 启动选择框
e2e_wait_settled
e2e_screenshot options-page >/dev/null
e2e_click_control MainWindow 启动选择框 8    # its box

e2e_wait 10 "the Run value removed" e2e_no_autostart
e2e_wait 10 "kj/kq written 0" e2e_ini_is "[dyc]" "kq=1" "[kj]" "kq=0" "[bh]" "kq=0" "[gjl]" "xs=1"
e2e_pass
