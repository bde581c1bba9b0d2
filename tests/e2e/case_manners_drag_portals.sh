#!/bin/bash
# The games and calendar windows have no frame: dragging the games window's
# head (or the title label on it) and the calendar window's title strip (or
# the title on it) moves them; a tab on the head still changes the page and
# the page below the strip moves nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
source "$(dirname "$0")/portals.sh"
source "$(dirname "$0")/manners.sh"
e2e_begin
e2e_put_ini "[gjl]" "xs=0"
e2e_start
tools_show_main

# is_at WINDOW_FUNCTION X Y: the window that function finds has its top left there.
is_at() { local x y; read -r _ _ _ x y _ < <("$1") && [ "$x $y" = "$2 $3" ]; }
place() { local x y; read -r _ _ _ x y _ < <("$1") && echo "$x, $y"; }

portals_click_side_button games
e2e_wait 15 "the games window" portals_games_window
read -r _ _ _ x y _ < <(portals_games_window)
manners_drag $((x + 400)) $((y + 20)) 90 60             # the head between the tabs and the emblem (0, 0, 841 x 54)
e2e_wait 5 "the games window moved by 90, 60 (now: $(place portals_games_window))" \
    is_at portals_games_window $((x + 90)) $((y + 60))
x=$((x + 90)) y=$((y + 60))
manners_drag $(e2e_control_point GamesWindow 标签1) -40 -20   # the title on the head
e2e_wait 5 "the games window moved back by 40, 20 (now: $(place portals_games_window))" \
    is_at portals_games_window $((x - 40)) $((y - 20))
x=$((x - 40)) y=$((y - 20))
read -r games _ < <(portals_games_window)
e2e_click_control GamesWindow 热门游戏
e2e_wait 10 "a tab on the head changes the page" tools_window_shows "$PORTALS_GAMES_TITLE" "https://youxi.quorlin.net/game.html"
e2e_hold 1 "a click on a tab leaves the window where it is" is_at portals_games_window "$x" "$y"
e2e_wait_settled 10 "$(e2e_area "$games" 0 0 841 501)"
e2e_screenshot games-moved >/dev/null
e2e_click_control GamesWindow 关闭按钮
e2e_wait 10 "the close button on the head closes the games window" eval '! portals_games_window'

portals_click_side_button calendar
e2e_wait 15 "the calendar window" portals_calendar_window
read -r _ _ _ x y _ < <(portals_calendar_window)
manners_drag $((x + 400)) $((y + 15)) 80 50             # the title strip (0, 0, 754 x 31)
e2e_wait 5 "the calendar window moved by 80, 50 (now: $(place portals_calendar_window))" \
    is_at portals_calendar_window $((x + 80)) $((y + 50))
x=$((x + 80)) y=$((y + 50))
manners_drag $(e2e_control_point CalendarWindow 透明标签1) -30 -45   # the title on the strip
e2e_wait 5 "the calendar window moved back by 30, 45 (now: $(place portals_calendar_window))" \
    is_at portals_calendar_window $((x - 30)) $((y - 45))
x=$((x - 30)) y=$((y - 45))
manners_drag $(e2e_control_point CalendarWindow 超文本浏览框1) 60 60   # the page below the strip moves nothing
e2e_hold 1 "the page does not move the calendar window" is_at portals_calendar_window "$x" "$y"
read -r calendar _ < <(portals_calendar_window)
e2e_wait_settled 10 "$(e2e_area "$calendar" 0 0 754 558)"
e2e_screenshot calendar-moved >/dev/null
e2e_click_control CalendarWindow 关闭图形按钮
e2e_wait 10 "the close button on the strip closes the calendar window" eval '! portals_calendar_window'
e2e_pass
