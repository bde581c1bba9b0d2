#!/bin/bash
# At start the program declares the browser engine's current document mode
# (11001) for the exe name it runs under, in the current user's
# FEATURE_BROWSER_EMULATION key: a value that differs is corrected, another
# program's value is left alone, and a renamed copy declares its own name.
source "$(dirname "$0")/lib.sh"
e2e_begin
key='HKCU\Software\Microsoft\Internet Explorer\Main\FeatureControl\FEATURE_BROWSER_EMULATION'
wine reg add "$key" /v quorlin.exe /t REG_DWORD /d 7000 /f >/dev/null 2>&1
wine reg add "$key" /v other.exe /t REG_DWORD /d 8000 /f >/dev/null 2>&1
e2e_put_ini "[dyc]" "kq=1" "[kj]" "kq=0" "[bh]" "kq=0" "[gjl]" "xs=0"
declared() { [ "$(e2e_reg_value "$key" "$1")" = "$2" ]; }

e2e_start
e2e_wait 60 "one icon in the tray" e2e_tray_icons_are 1
e2e_wait 10 "quorlin.exe declared 11001" declared quorlin.exe 0x2af9
e2e_check "other.exe's value left alone" declared other.exe 0x1f40
e2e_check "no value for a name not run" bash -c "! wine reg query '$key' /v 'my assistant.exe'"

# A renamed copy declares the name it runs under.
e2e_kill_program
cp "$E2E_INSTALL/quorlin.exe" "$E2E_INSTALL/my assistant.exe"
(cd "$E2E_INSTALL" && wine "my assistant.exe" >>"$E2E_DIR/program.log" 2>&1) &
e2e_wait 60 "the copy's icon in the tray" e2e_tray_icons_are 1
e2e_wait 10 "'my assistant.exe' declared 11001" declared "my assistant.exe" 0x2af9
e2e_check "quorlin.exe still declared" declared quorlin.exe 0x2af9
e2e_pass
