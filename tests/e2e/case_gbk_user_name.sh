#!/bin/bash
# A Chinese dial-up user name in GBK shows in 拨号名编辑框 and is written
# back byte for byte; an old clear-text password is rewritten protected, and
# a second start still reads it.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_put_ini "; 拨号设置" "[dyc]" "kq=1" "[kj]" "kq=0" "[bh]" "kq = 1" "yhm=张三丰" "mm=secret" "[gjl]" "xs=0"
# What the start writes: bh/kq as "kq=1", the name unchanged, the password protected.
expected() { printf '%s\r\n' "; 拨号设置" "[dyc]" "kq=1" "[kj]" "kq=0" "[bh]" "kq=1" "yhm=张三丰" "mm=@" "[gjl]" "xs=0" | iconv -f UTF-8 -t GBK; }
written_back() {
    grep -aq '^mm={protected}[0-9a-f]\{16,\}' "$E2E_INI" &&
        cmp -s <(sed 's/^mm={protected}[0-9a-f]*\r$/mm=@\r/' "$E2E_INI") <(expected)
}

e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_wait 10 "ql.ini written back with the name byte for byte" written_back
e2e_check "no clear-text password in ql.ini" bash -c "! grep -aq secret '$E2E_INI'"

e2e_click_tray 1
e2e_wait 10 "MainWindow shown" e2e_main_window
e2e_click_control MainWindow 设置选项
e2e_wait 10 "the user name in 拨号名编辑框" e2e_control_shows MainWindow 拨号名编辑框 张三丰
e2e_wait_settled
e2e_screenshot user-name >/dev/null

# A second start unprotects the password and saves it protected again.
e2e_kill_program
e2e_start
e2e_wait 60 "one icon in the tray after the second start" e2e_tray_icons_are 1
e2e_wait 10 "ql.ini still holds the name and a protected password" written_back
e2e_pass
