#!/bin/bash
# The calendar window from MainWindow's side button: 754 x 558 with its
# browser on wnl.mht beside the exe (under Wine: the address as text); its
# close button closes it and the program goes on; opened again, Esc closes it
# as its close button does, and so does Alt+F4.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
source "$(dirname "$0")/portals.sh"
e2e_begin
e2e_put_ini "[gjl]" "xs=0"
[ -f "$E2E_INSTALL/wnl.mht" ] || e2e_fail "no wnl.mht beside the exe"
e2e_start
tools_show_main
portals_click_side_button calendar
e2e_wait 15 "the calendar window" portals_calendar_window
# The pane shows the file's path as text.
e2e_wait 10 "the calendar pane painted" e2e_control_painted CalendarWindow 超文本浏览框1 300 30
e2e_check "the calendar pane shows wnl.mht" e2e_control_shows CalendarWindow 超文本浏览框1 '.*\\wnl\.mht'
e2e_screenshot calendar-window >/dev/null
e2e_click_control CalendarWindow 关闭图形按钮
e2e_wait 10 "the close button closes the calendar window" eval '! portals_calendar_window'
e2e_hold 1 "the program goes on" portals_program_goes_on

# Keys go to the window under the pointer (there is no window manager).
for key in Escape alt+F4; do
    portals_click_side_button calendar
    e2e_wait 15 "the calendar window again" portals_calendar_window
    read -r calendar _ < <(portals_calendar_window)
    e2e_click_at "$calendar" 400 15   # its title strip: the window is active
    xdotool key "$key"
    e2e_wait 10 "$key closes the calendar window" eval '! portals_calendar_window'
    e2e_hold 1 "the program goes on" portals_program_goes_on
done
e2e_pass
