#!/bin/bash
# A start with gjl/xs=0 shows no toolbar (and, not being the first run,
# adds no autostart entry).
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_put_ini "[dyc]" "kq=1" "[gjl]" "xs=0"
e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_hold 3 "no window of the program shown" e2e_visible_count_is 0
e2e_check "ql.ini keeps gjl/xs=0 and gains bh/kq=0" e2e_ini_is "[dyc]" "kq=1" "[gjl]" "xs=0" "[bh]" "kq=0"
e2e_check "no autostart entry" e2e_no_autostart
e2e_pass
