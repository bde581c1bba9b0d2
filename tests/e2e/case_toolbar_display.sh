#!/bin/bash
# A display change (WM_DISPLAYCHANGE, which the system sends to every
# window) brings a toolbar that lies off the screen back within reach. This
# Wine does not follow a size change of the virtual display, so the screen
# stays 1280 x 800 and the toolbar is put where a narrower screen leaves it:
# moved off the screen by another program, it is marked hidden there by its
# slide, out of the pointer's reach; the display change shows its strip at
# the right edge, and touching the strip brings it back. A docked toolbar
# stays where it is through a display change.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar.sh"
e2e_begin
toolbar_start
read -r _ _ _ _ top _ < <(toolbar_window)
# Wine does not map a window wholly off the screen: this finds it there too.
toolbar_off_at() { e2e_windows | awk -v x="$1" '$2 == 66 && $3 == 548 && $4 == x { found = 1 } END { exit !found }'; }
display_changed() { e2e_probe --post 0x7E 24 "$((1280 + (800 << 16)))" >/dev/null || e2e_fail "no window to tell"; }

display_changed
e2e_hold 2 "the docked toolbar stays at 1214" toolbar_at 1214

e2e_probe --move 1400 "$top" "" >/dev/null || e2e_fail "the toolbar could not be moved"
e2e_wait 5 "the toolbar off the screen" toolbar_off_at 1400
for y in 300 500 700; do xdotool mousemove 1279 "$y"; sleep 0.3; done
e2e_hold 2 "the toolbar out of reach (its slide marked it hidden there)" toolbar_off_at 1400

display_changed
e2e_wait 5 "its strip at the right edge, 1278" toolbar_at 1278
xdotool mousemove 1279 200 mousemove 1279 400
e2e_wait 5 "the toolbar back at 1214" toolbar_at 1214
e2e_wait_settled 5 "66x548+1214+$top"
e2e_screenshot back >/dev/null
e2e_pass
