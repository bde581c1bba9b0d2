#!/bin/bash
# How a launcher's value is run: as one program path, never split at spaces
# (a C:\Program.exe placed as a trap is never started), a value in double
# quotes as the path inside them with %ProgramFiles% expanded, a folder value
# in double quotes as the folder inside them; a stale value, and one longer
# than any Windows path, start nothing and show nothing, and the program goes
# on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar.sh"
e2e_begin
cp "$WINEPREFIX/drive_c/windows/notepad.exe" "$WINEPREFIX/drive_c/Program.exe"
mkdir -p "$WINEPREFIX/drive_c/Apps"
cp "$WINEPREFIX/drive_c/windows/notepad.exe" "$WINEPREFIX/drive_c/Apps/winword.exe"
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\Winword.exe' /v Path /d '"C:\Apps"' /f \
    >/dev/null 2>&1 || e2e_fail "reg add Word"
long="C:\\$(printf 'x%.0s' $(seq 3000))"
wine reg add 'HKLM\SOFTWARE\KWMUSIC' /v KWMUSIC_HOME /d "$long" /f >/dev/null 2>&1 || e2e_fail "reg add the music box"
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\QQ.EXE' /ve \
    /d '"%ProgramFiles%\Internet Explorer\iexplore.exe"' /f >/dev/null 2>&1 || e2e_fail "reg add QQ"
wine reg add 'HKLM\SOFTWARE\CCKm\Kamun Player' /v ExePath /d 'C:\Program Files\Kamun Player\gone.exe' /f \
    >/dev/null 2>&1 || e2e_fail "reg add the player"
toolbar_start
e2e_wait_settled 10 "66x548+1214+50"

toolbar_click_button 5    # 电影按钮: a stale path
e2e_hold 2 "no prompt and no box for a stale path" eval 'toolbar_no_prompt && ! e2e_visible_window_named "提示"'

toolbar_click_button 4    # 音乐按钮: a folder of 3,000 characters
e2e_hold 2 "the program goes on, with no prompt and no box" \
    eval '! e2e_program_ended && toolbar_window >/dev/null && toolbar_no_prompt && ! e2e_visible_window_named "提示"'

toolbar_click_button 0    # Word按钮: the folder "C:\Apps" in double quotes
e2e_wait 20 "Word's stand-in started from the quoted folder" toolbar_wine_process 'C:\\Apps\\winword\.exe'

toolbar_click_button 3    # QQ按钮: the quoted path with %ProgramFiles%
e2e_wait 20 "Internet Explorer started from the quoted value" toolbar_wine_process 'Internet Explorer\\iexplore\.exe'
e2e_check "no download prompt" toolbar_no_prompt
e2e_check "the trap C:\\Program.exe never started" eval '! toolbar_wine_process "C:\\\\Program\.exe"'
e2e_pass
