#!/bin/bash
# A box holds no timer: with "Word没有安装！" open from the toolbar, the
# minute of a custom alarm comes, and the reminder rises in that minute while
# the box is still open, as in any Win32 program whose box runs its own loop.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scheduler.sh"
source "$(dirname "$0")/toolbar.sh"
e2e_begin
# Room to start and open the box before the alarm's minute, the next one.
sched_wait_for_fresh_minute 40
due=$(date -d '+1 minute' +%H:%M)
e2e_put_ini "[naozhong]" "lx=2" "zdy=$due"
toolbar_start

toolbar_click_button 0    # Word按钮
e2e_wait 10 "the box says Word没有安装！" toolbar_window_shows "提示" "Word没有安装！"
read -r box _ < <(e2e_visible_window_named "提示")
e2e_check "the box open before the alarm's minute $due" test "$(date +%H:%M)" != "$due"

reminder() { e2e_visible_windows | awk '$2 == 210 && $3 == 175 { print; found = 1 } END { exit !found }'; }
e2e_wait 80 "the reminder, the box being open" reminder
at=$(date +%H:%M:%S)
e2e_check "the box still open as the reminder rose" e2e_is_mapped "$box"
e2e_check "the reminder on time: at $at, in the minute $due" test "${at%:*}" = "$due"
e2e_screenshot box-and-reminder >/dev/null
e2e_pass
