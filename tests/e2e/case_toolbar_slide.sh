#!/bin/bash
# The toolbar docks flush at the right edge of the 1280 pixel screen (left
# 1214, the top where loading put it), slides away when the pointer is left of
# it, to the 2-pixel strip at 1278, and comes back when the pointer touches
# that strip.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar.sh"
e2e_begin
toolbar_start
toolbar_top() { toolbar_window | awk '{print $5}'; }
e2e_check "the toolbar's top is where loading put it" test "$(toolbar_top)" = 50
e2e_hold 1 "the toolbar stays docked while the pointer is right of its left edge" toolbar_at 1214
e2e_wait_settled 10 "66x548+1214+50"
e2e_screenshot docked >/dev/null

xdotool mousemove 100 700     # left of the toolbar, below it: only x counts
start=$(date +%s%N)
e2e_wait 3 "the toolbar hidden at left 1278" toolbar_at 1278
elapsed=$((($(date +%s%N) - start) / 1000000))
e2e_log "hidden after ${elapsed} ms"
[ "$elapsed" -le 1500 ] || e2e_fail "hiding took ${elapsed} ms, more than 1.5 s"
e2e_check "the top did not move" test "$(toolbar_top)" = 50
e2e_hold 1 "hidden, it stays hidden" toolbar_at 1278

# Onto the strip, at another height than where the pointer was parked: Wine
# drops a move to the very place where it last saw the pointer.
xdotool mousemove 1279 420
e2e_wait 3 "the toolbar back at left 1214" toolbar_at 1214
e2e_check "the top did not move" test "$(toolbar_top)" = 50
e2e_hold 1 "back, it stays docked" toolbar_at 1214
e2e_pass
