#!/bin/bash
# The tray: a click shows MainWindow (759 x 397) and takes the icon down; the
# minimise and close buttons hide it and put the icon back, and so does
# Alt+F4, which does not end the program; the tray menu's
# "退出程序" ends the program with exit code 0 and leaves no icon.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
# The program's own icon, a blue square, not the system's stand-in: most of
# the icon's slot is blue.
tray_icon_blue_pixels() {
    local id x y size
    id=$(e2e_tray_window)
    read -r x y < <(e2e_window_origin "$id")
    size=$(LANG=C.UTF-8 xwininfo -id "$id" | awk '/Height:/ {print $2}')
    import -window root -crop "${size}x${size}+$x+$y" -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]+' 'NR > 1 && $5 > $3 + 60 && $5 > $4 + 20 { ++n } END { print n + 0 }'
}
e2e_check "the tray shows the program's icon ($(tray_icon_blue_pixels) blue pixels)" \
    test "$(tray_icon_blue_pixels)" -gt 100

show_from_tray() {
    e2e_click_tray 1
    e2e_wait 10 "MainWindow shown after a click on the icon" e2e_main_window
    e2e_wait 10 "the icon taken down" e2e_tray_icons_are 0
}
hidden_in_tray() { e2e_main_window_hidden && e2e_tray_icons_are 1; }

show_from_tray
read -r main w h _ < <(e2e_main_window)
[ "$w" = 759 ] && [ "$h" = 397 ] || e2e_fail "MainWindow is ${w}x${h}, not 759x397"
e2e_wait_settled 10 "$(e2e_area "$main" 0 0 400 397)"   # the frame and the page's left half; the CPU bar lives
e2e_screenshot main >/dev/null

e2e_click_control MainWindow 最小化按钮
e2e_wait 10 "minimise hides MainWindow and puts the icon back" hidden_in_tray

show_from_tray
e2e_click_control MainWindow 关闭图形按钮
e2e_wait 10 "close hides MainWindow and puts the icon back" hidden_in_tray

show_from_tray
e2e_click_control MainWindow 图片框3    # its title strip, where the keys go
xdotool key alt+F4
e2e_wait 10 "Alt+F4 hides MainWindow and puts the icon back" hidden_in_tray
e2e_check "the program goes on" eval '! e2e_program_ended'

e2e_click_tray 3
e2e_wait 10 "the tray menu open" e2e_popup_menu
e2e_wait_settled
e2e_screenshot tray-menu >/dev/null
e2e_choose_menu_item 1 2       # "主窗口", "退出程序"
e2e_wait 30 "the program ended" e2e_program_ended
[ "$(e2e_exit_code)" = 0 ] || e2e_fail "exit code $(e2e_exit_code)"
e2e_check "no icon left in the tray" e2e_tray_icons_are 0
e2e_pass
