# Helpers of the toolbar's cases (sourced after lib.sh). The display is
# 1280 x 800: the 66 x 548 toolbar docks at left 1214 and hides at 1278.

# The toolbar's line as e2e_windows gives it ("id width height x y name").
toolbar_window() { e2e_visible_windows | awk '$2 == 66 && $3 == 548 {print; found = 1} END {exit !found}'; }
toolbar_left() { toolbar_window | awk '{print $4}'; }
toolbar_at() { [ "$(toolbar_left)" = "$1" ]; }

# Parks the pointer at the right edge of the screen, where the toolbar stays docked.
toolbar_park_pointer() { xdotool mousemove 1279 "${1:-300}"; }

# Starts the program with the pointer parked and waits for the docked toolbar;
# sets TOOLBAR to its window id.
toolbar_start() {
    toolbar_park_pointer
    e2e_start
    e2e_wait 60 "the toolbar docked at left 1214" toolbar_at 1214
    read -r TOOLBAR _ < <(toolbar_window)
}

# Clicks button $1 (0 to 9, top to bottom) of the toolbar.
TOOLBAR_BUTTONS=(Word按钮 Excel按钮 上网按钮 QQ按钮 音乐按钮 电影按钮 游戏按钮 闹钟按钮 购物按钮 更多按钮)
toolbar_click_button() { e2e_click_control ToolbarWindow "${TOOLBAR_BUTTONS[$1]}"; }

# The texts of the child windows of the program's visible windows titled $1
# (an empty title: the download prompt), one a line, through a probe run
# beside the program in the same prefix.
toolbar_window_texts() { e2e_probe "$1"; }
toolbar_window_shows() { toolbar_window_texts "$1" | grep -Fqx -- "$2"; }

# The download prompt: the program's visible 375 x 190 window.
toolbar_prompt() { e2e_visible_windows | awk '$2 == 375 && $3 == 190 {print; found = 1} END {exit !found}'; }
toolbar_no_prompt() { ! toolbar_prompt >/dev/null; }

# A process of this case's prefix whose command line names $1 (a pattern of
# grep -i), such as a program the toolbar started.
toolbar_wine_process() {
    local pid
    for pid in $(pgrep -f -i -- "$1"); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}

# Puts a stand-in xdg-open first on the PATH (before e2e_start): it writes
# each address it is given, one a line, to $TOOLBAR_OPENED, and opens nothing.
toolbar_stand_in_browser() {
    TOOLBAR_OPENED=$E2E_DIR/opened-addresses
    mkdir -p "$E2E_DIR/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$TOOLBAR_OPENED" >"$E2E_DIR/bin/xdg-open"
    chmod +x "$E2E_DIR/bin/xdg-open"
    export PATH="$E2E_DIR/bin:$PATH"
}
toolbar_opened_only() { [ -f "$TOOLBAR_OPENED" ] && [ "$(cat "$TOOLBAR_OPENED")" = "$1" ]; }
