#!/bin/bash
# The user's temporary folder and the Windows folder's Prefetch, each
# replaced by a link to a folder of the user's: "系统临时文件" and
# "windows预读文件" leave those folders' files alone (neither place passes
# the rules where it really lies: no Temp part, not the Windows folder's own
# Prefetch), and the run still ends with "清除完毕！".
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
e2e_begin
export XDG_DATA_HOME=$E2E_DIR/xdg
temp=$(tools_temp_dir)
prefetch=$(tools_prefetch_dir)
photos=$WINEPREFIX/drive_c/Photos
letters=$WINEPREFIX/drive_c/Letters
mkdir -p "$photos/2024" "$letters" "$(dirname "$temp")"
echo p >"$photos/holiday.jpg"
echo q >"$photos/2024/beach.jpg"
echo l >"$letters/letter.txt"
rm -rf "$temp" "$prefetch"
ln -s "$photos" "$temp"
ln -s "$letters" "$prefetch"

e2e_start
tools_show_main
tools_open_page 1
tools_tick_only 0 3
tools_clean_and_confirm

[ "$(cat "$photos/holiday.jpg" 2>/dev/null)" = p ] || e2e_fail "the temporary folder's link target lost holiday.jpg"
[ "$(cat "$photos/2024/beach.jpg" 2>/dev/null)" = q ] || e2e_fail "the temporary folder's link target lost 2024/beach.jpg"
[ "$(cat "$letters/letter.txt" 2>/dev/null)" = l ] || e2e_fail "the Prefetch link's target lost letter.txt"
e2e_pass
