# Helpers of the portal windows' cases (sourced after lib.sh and tools.sh).

PORTALS_GAMES_TITLE="Quorlin-游戏导航"
PORTALS_SHOPPING_TITLE="Quorlin-淘宝网购物助手"

# Clicks a side button of MainWindow: shopping, games or calendar.
portals_click_side_button() {
    local button
    case $1 in
        shopping) button=购物按钮 ;;
        games) button=游戏按钮 ;;
        calendar) button=万年历按钮 ;;
    esac
    e2e_click_control MainWindow "$button"
}

portals_games_window() { e2e_visible_window_named "$PORTALS_GAMES_TITLE"; }
portals_shopping_window() { e2e_visible_window_named "$PORTALS_SHOPPING_TITLE"; }
# The calendar window has no title: it is the program's 754 x 558 window.
portals_calendar_window() { e2e_visible_windows | awk '$2 == 754 && $3 == 558 { print; found = 1 } END { exit !found }'; }

portals_program_goes_on() { ! e2e_program_ended && e2e_main_window; }
