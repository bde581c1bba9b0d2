#!/bin/bash
# "windows预读文件" alone: the files directly in the Windows directory's
# Prefetch folder are deleted, a sub-folder and its file stay, a file that a
# link in Prefetch points at stays, the other jobs do not run (a file in the
# temporary folder stays), and a box titled "提示" says "清除完毕！".
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tools.sh"
e2e_begin
export XDG_DATA_HOME=$E2E_DIR/xdg   # Wine's recycle bin is the desktop's trash: never the caller's
prefetch=$(tools_prefetch_dir)
temp=$(tools_temp_dir)
mkdir -p "$prefetch/ReadyBoot" "$temp"
echo a >"$prefetch/CMD.EXE-0BD30981.pf"
echo b >"$prefetch/Layout.ini"
echo c >"$prefetch/ReadyBoot/Trace1.fx"
echo d >"$temp/still-here.tmp"
mkdir -p "$E2E_DIR/outside"
echo e >"$E2E_DIR/outside/keep.txt"
ln -s "$E2E_DIR/outside/keep.txt" "$prefetch/link.pf"

e2e_start
tools_show_main
tools_open_page 1
tools_tick_only 3
e2e_screenshot ticked >/dev/null
tools_clean_and_confirm

[ ! -e "$prefetch/CMD.EXE-0BD30981.pf" ] || e2e_fail "CMD.EXE-0BD30981.pf is still in Prefetch"
[ ! -e "$prefetch/Layout.ini" ] || e2e_fail "Layout.ini is still in Prefetch"
[ "$(cat "$prefetch/ReadyBoot/Trace1.fx" 2>/dev/null)" = c ] || e2e_fail "the sub-folder's file is gone"
[ "$(cat "$temp/still-here.tmp" 2>/dev/null)" = d ] || e2e_fail "the temporary folder was cleaned, though unticked"
[ "$(cat "$E2E_DIR/outside/keep.txt" 2>/dev/null)" = e ] || e2e_fail "the file a link in Prefetch points at was deleted"
e2e_pass
