#!/bin/bash
# The launchers under Wine: "上网" starts Wine's own Internet Explorer (the
# prefix has its App Paths Path value, "C:\Program Files\Internet Explorer;");
# "Word" finds no Word and says so in a box titled "提示"; "QQ" finds no QQ and
# opens the download prompt, centred and modal over the toolbar, whose "是"
# opens exactly the QQ download address in the default browser and closes it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar.sh"
e2e_begin
toolbar_stand_in_browser
toolbar_start
e2e_wait_settled 10 "66x548+1214+50"

toolbar_click_button 0    # Word按钮
e2e_wait 10 "a box titled 提示" e2e_visible_window_named "提示"
e2e_wait 10 "the box says Word没有安装！" toolbar_window_shows "提示" "Word没有安装！"
e2e_screenshot word-box >/dev/null
# Without a window manager the keys go to the window under the pointer. Off
# the toolbar, the pointer sends it away; touching the strip brings it back.
read -r _ _ _ bx by _ < <(e2e_visible_window_named "提示")
xdotool mousemove "$((bx + 20))" "$((by + 10))" key Return
e2e_wait 10 "the box closed" eval '! e2e_visible_window_named "提示"'
e2e_wait 5 "the toolbar hidden, the pointer being left of it" toolbar_at 1278
xdotool mousemove 1279 460
e2e_wait 5 "the toolbar back" toolbar_at 1214

toolbar_click_button 3    # QQ按钮
e2e_wait 10 "the download prompt" toolbar_prompt
e2e_wait 10 "the prompt's kind 1 sentence" toolbar_window_shows "" "    没有在你的电脑上发现QQ程序，是否现在下载？"
read -r prompt _ _ px py _ < <(toolbar_prompt)
e2e_check "the prompt centred on the work area (at $px,$py)" test "$px" = 452 -a "$py" = 305
e2e_wait_settled 10 "375x190+$px+$py"
e2e_screenshot prompt >/dev/null
toolbar_click_button 0    # the toolbar takes no clicks while the prompt is open
e2e_hold 2 "no box from the toolbar behind the prompt" eval '! e2e_visible_window_named "提示"'
e2e_check "no address opened yet" test ! -e "$TOOLBAR_OPENED"

e2e_click_control DownloadPromptWindow 是按钮
e2e_wait 10 "the prompt closed" toolbar_no_prompt
e2e_wait 5 "the toolbar hidden, the pointer being left of it" toolbar_at 1278
xdotool mousemove 1279 480
e2e_wait 5 "the toolbar back" toolbar_at 1214
e2e_wait 10 "exactly the QQ download address opened" toolbar_opened_only "https://www.quorlin.net/soft/4934.html"
e2e_hold 1 "nothing else opened" toolbar_opened_only "https://www.quorlin.net/soft/4934.html"

# Last, as its window comes up over the middle of the screen.
toolbar_click_button 2    # 上网按钮
e2e_wait 20 "Internet Explorer started" toolbar_wine_process 'Internet Explorer\\iexplore\.exe'
e2e_pass
