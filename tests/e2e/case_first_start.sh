#!/bin/bash
# First start with no ql.ini: only the toolbar shows, one tray icon, the four
# first-run keys in ql.ini (GBK, CR LF) and the quoted autostart command.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_start

e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_wait 10 "ql.ini holding the first-run keys" \
    e2e_ini_is "[dyc]" "kq=1" "[kj]" "kq=1" "[bh]" "kq=0" "[gjl]" "xs=1"
e2e_check "the Run key holds the quoted exe path" e2e_autostart_is "\"$E2E_INSTALL_WIN\\quorlin.exe\""

toolbar_only() { e2e_visible_windows | awk '$2 == 66 && $3 == 548 {t = 1} END {exit !(NR == 1 && t)}'; }
e2e_wait 10 "the toolbar as the only window shown" toolbar_only
e2e_check "MainWindow stays hidden" e2e_main_window_hidden
e2e_check "still one icon in the tray" e2e_tray_icons_are 1
e2e_wait_settled
e2e_screenshot tray >/dev/null
e2e_pass
