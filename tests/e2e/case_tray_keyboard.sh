#!/bin/bash
# The tray icon from the keyboard, as the shell reports it under version 4
# (Wine's tray takes no keys, so the probe posts the shell's messages):
# Enter on the icon (NIN_KEYSELECT) and a select (NIN_SELECT) show MainWindow
# as a left click does; the context-menu key (WM_CONTEXTMENU) opens the tray
# menu at the point the shell gives, dropping to the side the system's menus
# drop to (here set to the right-hand alignment).
source "$(dirname "$0")/lib.sh"
e2e_begin
wine reg add 'HKCU\Control Panel\Desktop' /v MenuDropAlignment /d 1 /f >/dev/null 2>&1
e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
xdotool mousemove 100 700    # away from where the menu belongs

TRAY_MESSAGE=0x8001          # the program's tray callback message (WM_APP + 1)
tray_event() { e2e_probe --post "$TRAY_MESSAGE" "$(($2 + ($3 << 16)))" "$(($1 + (1 << 16)))" "Quorlin电脑助手" >/dev/null; }
hidden_in_tray() { e2e_main_window_hidden && e2e_tray_icons_are 1; }

for event in 0x401 0x400; do  # NIN_KEYSELECT, NIN_SELECT
    tray_event "$event" 1200 790
    e2e_wait 10 "MainWindow shown by tray event $event" e2e_main_window
    e2e_wait 10 "the icon taken down" e2e_tray_icons_are 0
    e2e_click_control MainWindow 关闭图形按钮
    e2e_wait 10 "back in the tray" hidden_in_tray
done

tray_event 0x7B 600 300            # WM_CONTEXTMENU, the anchor at 600,300
e2e_wait 10 "the tray menu open" e2e_popup_menu
read -r _ mw mh mx my _ < <(e2e_popup_menu)
e2e_wait_settled 5 "${mw}x$mh+$mx+$my"
e2e_screenshot tray-menu-from-keyboard >/dev/null
e2e_check "the menu's top right corner at the anchor (it is ${mw}x$mh at $mx,$my)" test $((mx + mw)) = 600 -a "$my" = 300
e2e_choose_menu_item 0 2           # "主窗口"
e2e_wait 10 "MainWindow shown from the menu" e2e_main_window
e2e_pass
