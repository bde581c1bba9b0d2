#!/bin/bash
# ql.ini as an editor or the system leaves it, on the real runtime: UTF-8 and
# UTF-16 with their byte-order marks and CR CR LF line ends keep the user's
# choices (no first start, autostart stays off) and are written back in their
# encoding; a ql.ini that cannot be opened is left as it is.
source "$(dirname "$0")/lib.sh"
e2e_begin

users() { printf '%s\r\n' "; mine" "[dyc]" "kq=1" "[kj]" "kq=0" "[gjl]" "xs=0" "[bh]" "kq=0" "[gj]" "kq=2" "mr=2230"; }
run_with() {  # the file's bytes on stdin; waits until the start has written it
    e2e_kill_program
    rm -f "$E2E_INI" "$E2E_DIR/placed.ini"
    cat >"$E2E_INI"
    # A second name keeps the placed file's inode taken, so no new file gets it.
    ln "$E2E_INI" "$E2E_DIR/placed.ini"
    local before
    before=$(stat -c %i "$E2E_INI")
    e2e_start
    e2e_wait 60 "one icon in the tray ($1)" e2e_tray_icons_are 1
    # Each write replaces the file by a new one, which shows at once how the
    # file was read and written back.
    replaced() { [ "$(stat -c %i "$E2E_INI" 2>/dev/null)" != "$before" ]; }
    e2e_wait 10 "ql.ini written by the start ($1)" replaced
}
# The start writes bh/kq and gjl/xs back with the values they had: the file
# keeps its bytes, mark and encoding included.
unchanged_from() { cmp -s "$E2E_INI" "$1"; }

{ printf '\xEF\xBB\xBF'; users; } >"$E2E_DIR/utf8.ini"
run_with "UTF-8 with its mark" <"$E2E_DIR/utf8.ini"
e2e_wait 10 "the UTF-8 file written back as it was" unchanged_from "$E2E_DIR/utf8.ini"
e2e_check "no autostart entry" e2e_no_autostart

{ printf '\xFF\xFE'; users | iconv -f UTF-8 -t UTF-16LE; } >"$E2E_DIR/utf16.ini"
run_with "UTF-16 with its mark" <"$E2E_DIR/utf16.ini"
e2e_wait 10 "the UTF-16 file written back as it was" unchanged_from "$E2E_DIR/utf16.ini"
e2e_check "no autostart entry" e2e_no_autostart

users | sed 's/\r$/\r\r/' >"$E2E_DIR/crcrlf.ini"
run_with "CR CR LF" <"$E2E_DIR/crcrlf.ini"
users >"$E2E_DIR/crlf.ini"
e2e_wait 10 "the CR CR LF file written back with CR LF, every line kept" unchanged_from "$E2E_DIR/crlf.ini"
e2e_check "no autostart entry" e2e_no_autostart
# The daily shutdown time came back without a CR: the options page shows 22 : 30.
e2e_click_tray 1
e2e_wait 10 "MainWindow shown" e2e_main_window
e2e_click_control MainWindow 设置选项
e2e_wait 10 "the shutdown hour in 关机时编辑框" e2e_control_shows MainWindow 关机时编辑框 22
e2e_wait_settled
e2e_screenshot restored-from-crcrlf >/dev/null

# A ql.ini that is there but cannot be opened (a link that leads to itself):
# no first start, no write replaces it, and the failure goes to the log.
e2e_kill_program
rm -f "$E2E_INI"
ln -s ql.ini "$E2E_INI"
e2e_start
e2e_wait 60 "one icon in the tray (unreadable file)" e2e_tray_icons_are 1
e2e_hold 3 "ql.ini left a link" test -L "$E2E_INI"
e2e_check "no autostart entry" e2e_no_autostart
e2e_check "the failed read in quorlin.log" \
    grep -Fq "quorlin: settings not read: cannot open $E2E_INSTALL_WIN\ql.ini (error " "$E2E_DIR/quorlin.log"
e2e_pass
