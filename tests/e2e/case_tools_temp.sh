#!/bin/bash
# "系统临时文件" alone: the files and folders in the user's temporary folder
# are deleted; what a link in it points at, outside, stays (the link itself
# goes on Windows; Wine cannot open a Unix link as such, so there it stays);
# the Prefetch folder is left alone.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
e2e_begin
export XDG_DATA_HOME=$E2E_DIR/xdg
prefetch=$(tools_prefetch_dir)
temp=$(tools_temp_dir)
outside=$E2E_DIR/outside
mkdir -p "$prefetch" "$temp/setup-1234" "$outside/inner"
echo a >"$temp/junk.tmp"
echo b >"$temp/setup-1234/part.cab"
echo keep >"$outside/inner/keep.txt"
echo keep >"$outside/keep-file.txt"
ln -s "$outside" "$temp/link-to-folder"
ln -s "$outside/keep-file.txt" "$temp/link-to-file"
echo p >"$prefetch/APP.EXE-12345678.pf"

e2e_start
tools_show_main
tools_open_page 1
tools_tick_only 0
tools_clean_and_confirm

[ ! -e "$temp/junk.tmp" ] || e2e_fail "junk.tmp is still in the temporary folder"
[ ! -e "$temp/setup-1234" ] || e2e_fail "the folder setup-1234 is still in the temporary folder"
[ "$(cat "$outside/keep-file.txt" 2>/dev/null)" = keep ] || e2e_fail "the file a link pointed at was deleted"
[ "$(cat "$outside/inner/keep.txt" 2>/dev/null)" = keep ] || e2e_fail "the folder a link pointed at was cleaned"
[ -d "$temp" ] || e2e_fail "the temporary folder itself is gone"
[ "$(cat "$prefetch/APP.EXE-12345678.pf" 2>/dev/null)" = p ] || e2e_fail "Prefetch was cleaned, though unticked"
e2e_pass
