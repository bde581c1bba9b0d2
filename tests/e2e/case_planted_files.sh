#!/bin/bash
# Files named like system libraries and programs, planted beside the exe (its
# working folder too), are never loaded or started: the dial at start loads
# RAS and protects the password with the system's own libraries, and
# "系统信息" starts the system's msinfo32.exe by its full path. Each planted
# file leaves a marker "<name>.ran" beside itself when it runs. (Wine's own
# program search looks in the system folder first, so under Wine a bare
# "msinfo32.exe" would find the right one too.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
e2e_begin
planted=$E2E_REPO/build/win32/e2e
for f in rasapi32.dll crypt32.dll; do cp "$planted/planted.dll" "$E2E_INSTALL/$f"; done
cp "$planted/planted.exe" "$E2E_INSTALL/msinfo32.exe"
# Wine prefers its own built-in libraries and programs; have it search for
# these as Windows does, the file found first being loaded.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;rasapi32,crypt32,msinfo32.exe=n,b"
e2e_put_ini "[dyc]" "kq=1" "[kj]" "kq=0" "[bh]" "kq=1" "yhm=user" "mm=secret" "[gjl]" "xs=0"
no_marker() { ! compgen -G "$E2E_INSTALL/*.ran" >/dev/null; }
# The system's crypt32 protects the password; a planted one could not.
protected() { grep -aq '^mm={protected}[0-9a-f]\{16,\}' "$E2E_INI"; }

e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_wait 10 "the password protected (the dial at start has run)" protected
e2e_check "no planted library was loaded at start: $(cd "$E2E_INSTALL" && echo *.ran)" no_marker

tools_show_main
e2e_click_control MainWindow 系统信息按钮
# The system's msinfo32.exe, in this case's prefix (not another run's).
system_msinfo_started() {
    local pid
    for pid in $(pgrep -f 'system32\\msinfo32\.exe'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}
e2e_wait 20 "the system's msinfo32.exe started" system_msinfo_started
e2e_hold 2 "no planted file ran: $(cd "$E2E_INSTALL" && echo *.ran)" no_marker
e2e_pass
