#!/bin/bash
# The warning before a forced shutdown opens in front, centred on the work
# area (the whole 1280 x 800 screen here, which has no taskbar), with the
# focus on "取消关机"; Esc closes it and no shutdown comes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scheduler.sh"
source "$(dirname "$0")/manners.sh"
e2e_begin
sched_start_with_countdown
title=$SCHED_COUNTDOWN_TITLE
read -r _ w h x y _ < <(e2e_visible_window_named "$title")
# The client area's middle lies in the middle of the screen, give or take
# the frame (a border at the sides, the caption above).
cx=$((x + w / 2)) cy=$((y + h / 2))
[ "$cx" -ge 630 ] && [ "$cx" -le 650 ] && [ "$cy" -ge 395 ] && [ "$cy" -le 425 ] ||
    e2e_fail "the countdown is not centred: client ${w}x${h} at $x,$y"
e2e_wait 5 "the countdown is active with the focus on 取消关机 (focus: $(manners_focus))" \
    eval 'manners_focus | grep -q "^$title|Button 240 96 "'
e2e_screenshot countdown >/dev/null

xdotool key Escape
e2e_wait 5 "Esc closes the countdown" eval '! e2e_visible_window_named "$title"'
e2e_hold 5 "no shutdown: the program lives on" eval 'sched_program_running && ! e2e_visible_window_named "$title"'
e2e_pass
