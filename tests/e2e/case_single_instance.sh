#!/bin/bash
# A second start of the program for the same user ends at once with 0 and
# the running copy shows its main window, as a click on its tray icon would.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_check "MainWindow hidden at start" e2e_main_window_hidden

second_ended() { [ -f "$E2E_DIR/second-exit-code" ]; }
(
    cd "$E2E_INSTALL" || exit 1
    wine quorlin.exe >>"$E2E_DIR/second.log" 2>&1
    echo $? >"$E2E_DIR/second-exit-code"
) &
e2e_wait 30 "the second start ended" second_ended
e2e_check "the second start ended with 0" [ "$(cat "$E2E_DIR/second-exit-code")" = 0 ]
e2e_wait 10 "MainWindow shown by the running copy" e2e_main_window
e2e_wait 10 "the tray icon taken down, as by a click" e2e_tray_icons_are 0
e2e_check "the first copy still runs" bash -c "! [ -f '$E2E_DIR/exit-code' ]"
e2e_check "one main window" [ "$(e2e_windows | awk '$6 == "\"Quorlin电脑助手\""' | wc -l)" -eq 1 ]
e2e_wait_settled
e2e_screenshot shown-by-second-start >/dev/null
e2e_pass
