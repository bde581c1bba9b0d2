# Helpers of the system tools' cases (sourced after lib.sh).

# The texts of the child windows of the program's visible windows titled $1,
# one a line (through a probe run beside the program in the same prefix).
tools_window_texts() { e2e_probe "$1"; }

# True when a window titled $1 shows a child text that matches the extended
# regular expression $2 as a whole line.
tools_window_shows() { tools_window_texts "$1" | grep -Eqx -- "$2"; }

# The prefix's Windows, Prefetch and temporary folders (Unix paths).
tools_windows_dir() { echo "$WINEPREFIX/drive_c/windows"; }
tools_prefetch_dir() { echo "$WINEPREFIX/drive_c/windows/Prefetch"; }
tools_temp_dir() { echo "$WINEPREFIX/drive_c/users/$(id -un)/Temp"; }

# Shows MainWindow from the tray; sets TOOLS_MAIN to its window id.
tools_show_main() {
    e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
    e2e_click_tray 1
    e2e_wait 10 "MainWindow shown" e2e_main_window
    e2e_wait 10 "the icon taken down" e2e_tray_icons_are 0
    read -r TOOLS_MAIN _ < <(e2e_main_window)
    # The page's labels painted: text on the light ground of "操作系统设置".
    # (The page never settles: its usage figures change every 500 ms.)
    e2e_wait 20 "the first page painted" e2e_control_painted MainWindow 标签6 120 24
}

# Clicks page $1 (0 to 3) of MainWindow's tab control.
TOOLS_PAGES=(常用设置 清除垃圾 装机必备 设置选项)
tools_open_page() {
    e2e_click_control MainWindow "${TOOLS_PAGES[$1]}"
    e2e_wait_settled
}

# On "清除垃圾": leaves exactly the given items (0 to 6) ticked. Entering the
# page ticked items 0 to 3; the keyboard walks the list from item 0 (selected
# by a click on its caption) and Space flips the tick of the selected item.
tools_tick_only() {
    local wanted=" $* " item
    e2e_click_control MainWindow 清理树型框 46 9     # the caption of item 0
    for item in 0 1 2 3 4 5 6; do
        local ticked=0 want=0
        [ "$item" -le 3 ] && ticked=1
        [[ "$wanted" == *" $item "* ]] && want=1
        [ "$ticked" != "$want" ] && xdotool key space
        [ "$item" -lt 6 ] && xdotool key Down
        sleep 0.1
    done
    e2e_wait_settled
}

# Clicks "清理" and waits for the box "提示" that reports the end; checks its
# text and closes it.
tools_clean_and_confirm() {
    e2e_click_control MainWindow 清除按钮
    e2e_wait 60 "the box titled 提示" e2e_visible_window_named "提示"
    e2e_wait 10 "the box says 清除完毕！" tools_window_shows "提示" "清除完毕！"
    e2e_screenshot done-box >/dev/null
    local box
    read -r box _ < <(e2e_visible_window_named "提示")
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
    e2e_wait 10 "the box closed" tools_no_box
}
tools_no_box() { ! e2e_visible_window_named "提示" >/dev/null; }
