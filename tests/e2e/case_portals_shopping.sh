#!/bin/bash
# The shopping window from MainWindow's side button opens maximised on the
# work area (the whole 1280 x 800 screen: there is no taskbar), laid out for
# that size: the shopping browser reaches to W - 8, the status bar lies along
# the bottom edge with "  状态" in its first part.
#
# Under Xvfb no window manager runs, and Wine leaves maximising a managed
# window to one; in this case's prefix Wine manages the windows itself.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
source "$(dirname "$0")/portals.sh"
e2e_begin
e2e_put_ini "[gjl]" "xs=0"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || e2e_fail "cannot set Managed=N"
e2e_start
tools_show_main
portals_click_side_button shopping
e2e_wait 15 "the shopping window" portals_shopping_window
covers_screen() {
    local w h x y
    read -r _ w h x y _ < <(portals_shopping_window) || return 1
    [ "$x" -le 0 ] && [ "$y" -le 0 ] && [ $((x + w)) -ge 1280 ] && [ $((y + h)) -ge 800 ]
}
e2e_wait 10 "the shopping window maximised on the work area" covers_screen
e2e_wait 15 "the category page in the shopping browser" e2e_control_shows ShoppingWindow 购物浏览框 \
    "https://pindao.quorlin.net/channel/channelCode.htm\?pid=quorlin_pc_0001"
e2e_wait_settled 10
shot=$(e2e_screenshot shopping-window)

# Screen pixels (the window's client area starts at x 0): the shopping
# browser (left 188, W - 196 wide) is white up to x 1271 and shows its
# address near its top left; the status bar's first part shows its caption
# in the last 20 rows of the screen.
white_at() { [ "$(convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p')" = FFFFFF ]; }
for x in 200 700 1265; do e2e_check "the shopping browser is white at x $x" white_at "$x" 400; done
e2e_check "the window's face right of the shopping browser" eval '! white_at 1276 400'
along_the_bottom() {
    local top height
    read -r _ top _ height < <(e2e_control_rect ShoppingWindow 状态条1) && [ $((top + height)) -eq 800 ]
}
e2e_check "the status bar along the bottom edge" along_the_bottom
e2e_check "the status bar's caption" e2e_control_shows ShoppingWindow 状态条1 "  状态"
e2e_check "the status bar's caption painted" e2e_control_painted ShoppingWindow 状态条1 50 20
e2e_pass
