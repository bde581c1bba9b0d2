#!/bin/bash
# MainWindow has no frame: dragging its title strip moves it, and dragging
# the title text on the strip does too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/manners.sh"
e2e_begin
e2e_put_ini "[gjl]" "xs=0"
e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_click_tray 1
e2e_wait 10 "MainWindow shown" e2e_main_window
read -r _ _ _ x y _ < <(e2e_main_window)

at() { read -r _ _ _ ax ay _ < <(e2e_main_window) && [ "$ax $ay" = "$1 $2" ]; }

manners_drag $(e2e_control_point MainWindow 图片框3) 120 70     # the title strip
e2e_wait 5 "the window moved by 120, 70 (now: $(e2e_main_window))" at $((x + 120)) $((y + 70))
manners_drag $(e2e_control_point MainWindow 透明标签1) -60 -30   # the title text
e2e_wait 5 "the window moved back by 60, 30 (now: $(e2e_main_window))" at $((x + 60)) $((y + 40))
e2e_screenshot moved >/dev/null
e2e_pass
