#!/bin/bash
# The games window from MainWindow's side button: 841 x 501, on the
# directory page; the tab "热门游戏" sends its browser to the popular-games
# page (under Wine the pane shows the address as text, read by the probe);
# its close button closes it and the program goes on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
source "$(dirname "$0")/portals.sh"
e2e_begin
e2e_put_ini "[gjl]" "xs=0"
e2e_start
tools_show_main
portals_click_side_button games
e2e_wait 15 "the games window" portals_games_window
read -r games w h _ < <(portals_games_window)
[ "$w $h" = "841 501" ] || e2e_fail "the games window is ${w}x${h}"
e2e_wait 15 "the directory page" tools_window_shows "$PORTALS_GAMES_TITLE" "https://youxi.quorlin.net/html/Youxi_Wangyou/"
e2e_wait_settled 10 "$(e2e_area "$games" 0 0 841 501)"
e2e_screenshot games-window >/dev/null

e2e_click_control GamesWindow 热门游戏
e2e_wait 10 "the popular-games page" tools_window_shows "$PORTALS_GAMES_TITLE" "https://youxi.quorlin.net/game.html"
e2e_screenshot popular-games >/dev/null

e2e_click_control GamesWindow 关闭按钮
e2e_wait 10 "the close button closes the games window" eval '! portals_games_window'
e2e_hold 1 "the program goes on" portals_program_goes_on
e2e_pass
