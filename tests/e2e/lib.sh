# End-to-end helpers: the real quorlin.exe under Wine, on a virtual display,
# in a prefix of its own. Sourced by tests/e2e/run and by every case.
#
# A case is a bash script tests/e2e/case_NAME.sh:
#     source "$(dirname "$0")/lib.sh"
#     e2e_begin                       # fresh prefix copy, own display, clean-up on exit
#     e2e_put_ini "[gjl]" "xs=0"      # optional: ql.ini before the start (GBK, CR LF)
#     e2e_start                       # starts the exe
#     e2e_wait 30 "the tray icon is up" e2e_tray_icons_are 1
#     ...
#     e2e_pass
# Every wait is bounded; a failed check saves a screenshot, the program's
# output and the failures it logged (quorlin.log, see e2e_start) in
# build/e2e/NAME/, prints the log and ends the case with exit code 1.
#
# Settings (environment): E2E_DISPLAY_FIRST (default 90, the one default
# scripts/run uses too) is the first X display number the run may use, one
# per case running at once; E2E_JOBS (default 4) how many cases run at once;
# E2E_KEEP=1 keeps each case's prefix.

E2E_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_WORK=${E2E_WORK:-$E2E_REPO/build/e2e}
E2E_EXE=${E2E_EXE:-$E2E_REPO/build/win32/quorlin.exe}
E2E_PROBE=${E2E_PROBE:-$E2E_REPO/build/win32/e2e/e2e_window_texts.exe}
E2E_BASE_PREFIX=$E2E_WORK/base-prefix
E2E_DISPLAY_FIRST=${E2E_DISPLAY_FIRST:-90}
# Where the program is installed inside the prefix: a folder with a space, so
# the quoting of the autostart command is tested too.
E2E_INSTALL_WIN='C:\Program Files\Quorlin'
E2E_INSTALL_UNIX_REL='drive_c/Program Files/Quorlin'

export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=${WINEDEBUG:--all}
export LANG=zh_CN.UTF-8
export LC_ALL=zh_CN.UTF-8

e2e_log() { printf '[%s] %s\n' "${E2E_CASE:-e2e}" "$*" >&2; }

# --- the virtual display ---

# Starts Xvfb on display :$1 and waits until it answers. Sets E2E_XVFB_PID.
e2e_start_xvfb() {
    local n=$1
    if [ -e "/tmp/.X$n-lock" ]; then
        local owner
        owner=$(tr -d ' ' <"/tmp/.X$n-lock" 2>/dev/null)
        if [ -n "$owner" ] && kill -0 "$owner" 2>/dev/null; then
            e2e_log "display :$n is in use by process $owner (set E2E_DISPLAY_FIRST)"
            return 1
        fi
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    e2e_log "Xvfb :$n did not start"
    return 1
}

# --- the prefixes ---

# Boots the run's base prefix once (wineboot takes a while); every case gets
# a copy. Chinese text needs a CJK face behind the names a Chinese Windows
# has ("SimSun", "宋体", which the system fonts link to).
e2e_prepare_base() {
    local stamp
    stamp="$(wine --version 2>/dev/null) fonts-1"
    if [ -f "$E2E_BASE_PREFIX/.e2e-ready" ] && [ "$(cat "$E2E_BASE_PREFIX/.e2e-ready")" = "$stamp" ]; then
        return 0
    fi
    rm -rf "$E2E_BASE_PREFIX"
    mkdir -p "$E2E_WORK"
    e2e_log "booting the base Wine prefix"
    (
        export WINEPREFIX=$E2E_BASE_PREFIX
        unset DISPLAY
        wineboot -i >/dev/null 2>&1
        for face in SimSun 宋体 NSimSun 新宋体; do
            wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
        done
        wineserver -w
    ) || return 1
    [ -f "$E2E_BASE_PREFIX/system.reg" ] || { e2e_log "wineboot failed"; return 1; }
    echo "$stamp" >"$E2E_BASE_PREFIX/.e2e-ready"
}

# --- a case ---

# Sets up the case: its folder, a copy of the base prefix with the exe
# installed, and its display. Ends the program, Wine and Xvfb on exit.
e2e_begin() {
    E2E_CASE=${E2E_CASE:-$(basename "$0" .sh)}
    E2E_CASE=${E2E_CASE#case_}
    E2E_DIR=$E2E_WORK/$E2E_CASE
    rm -rf "$E2E_DIR"
    mkdir -p "$E2E_DIR"
    [ -f "$E2E_EXE" ] || { e2e_log "no $E2E_EXE: build first"; exit 1; }
    e2e_prepare_base || exit 1
    export WINEPREFIX=$E2E_DIR/prefix
    cp -a --reflink=auto "$E2E_BASE_PREFIX" "$WINEPREFIX"
    E2E_INSTALL=$WINEPREFIX/$E2E_INSTALL_UNIX_REL
    mkdir -p "$E2E_INSTALL"
    cp "$E2E_EXE" "$E2E_INSTALL/quorlin.exe"
    cp "$(dirname "$E2E_EXE")/wnl.mht" "$E2E_INSTALL/wnl.mht"   # the calendar page goes beside the exe
    E2E_INI=$E2E_INSTALL/ql.ini
    trap e2e_end EXIT
    e2e_start_xvfb "$((E2E_DISPLAY_FIRST + ${E2E_SLOT:-0}))" || exit 1
    E2E_SHOT=0
}

e2e_end() {
    local rc=$?
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
    [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null && wait "$E2E_XVFB_PID" 2>/dev/null
    [ "${E2E_KEEP:-0}" = 1 ] || rm -rf "$WINEPREFIX"
    exit $rc
}

e2e_pass() {
    e2e_log "passed"
    exit 0
}

e2e_fail() {
    e2e_log "FAILED: $*"
    e2e_screenshot failure >/dev/null 2>&1
    [ -f "$E2E_DIR/program.log" ] && tail -20 "$E2E_DIR/program.log" >&2
    if [ -s "$E2E_DIR/quorlin.log" ]; then
        e2e_log "the failures the program logged ($E2E_DIR/quorlin.log):"
        tr -d '\r' <"$E2E_DIR/quorlin.log" | tail -20 >&2
    fi
    exit 1
}

# e2e_wait SECONDS DESCRIPTION COMMAND...: polls the command until it
# succeeds; fails the case when the time is up.
e2e_wait() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    while :; do
        "$@" >/dev/null 2>&1 && return 0
        [ $SECONDS -ge $deadline ] && e2e_fail "waited ${seconds}s for: $what"
        sleep 0.2
    done
}

# e2e_hold SECONDS DESCRIPTION COMMAND...: the command must stay true for the
# whole time (checked every 0.2 s).
e2e_hold() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        "$@" >/dev/null 2>&1 || e2e_fail "did not hold for ${seconds}s: $what"
        sleep 0.2
    done
}

# e2e_check DESCRIPTION COMMAND...: must be true now.
e2e_check() {
    local what=$1
    shift
    "$@" >/dev/null 2>&1 || e2e_fail "$what"
}

# --- the program ---

# Starts quorlin.exe; its exit code goes to $E2E_DIR/exit-code when it ends.
# The failures it tells the debugger it appends to $E2E_DIR/quorlin.log too.
e2e_start() {
    rm -f "$E2E_DIR/exit-code"
    (
        cd "$E2E_INSTALL" || exit 1
        QUORLIN_LOG=$(e2e_windows_path "$E2E_DIR/quorlin.log") wine quorlin.exe >>"$E2E_DIR/program.log" 2>&1
        echo $? >"$E2E_DIR/exit-code"
    ) &
    E2E_PROGRAM_PID=$!
}

# A path of this machine as the program sees it (on Wine's drive Z:).
e2e_windows_path() { local unix; unix=$(realpath -m "$1") && printf 'Z:%s\n' "${unix//\//\\}"; }

e2e_program_ended() { [ -f "$E2E_DIR/exit-code" ]; }
e2e_exit_code() { cat "$E2E_DIR/exit-code" 2>/dev/null; }

# Ends the program the hard way (for a second start in the same case).
e2e_kill_program() {
    wineserver -k >/dev/null 2>&1
    local i
    for i in $(seq 50); do e2e_program_ended && return 0; sleep 0.1; done
}

# --- settings file and registry ---

# Writes ql.ini from UTF-8 lines: GBK, each line ended by CR LF.
e2e_put_ini() {
    printf '%s\r\n' "$@" | iconv -f UTF-8 -t GBK >"$E2E_INI"
}

# The exact bytes ql.ini must hold, given as UTF-8 lines (GBK, CR LF).
e2e_ini_is() {
    [ -f "$E2E_INI" ] || return 1
    cmp -s "$E2E_INI" <(printf '%s\r\n' "$@" | iconv -f UTF-8 -t GBK)
}

# The data of a registry value, or failure when there is none.
e2e_reg_value() {
    local key=$1 value=$2 out
    out=$(wine reg query "$key" /v "$value" 2>/dev/null | tr -d '\r') || return 1
    printf '%s\n' "$out" | sed -n "s/^ *$value *REG_[A-Z_]* *//p" | grep . || return 1
}

E2E_RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
e2e_autostart_is() { [ "$(e2e_reg_value "$E2E_RUN_KEY" quorlin)" = "$1" ]; }
e2e_no_autostart() { ! e2e_reg_value "$E2E_RUN_KEY" quorlin >/dev/null; }

# --- windows ---

# The program's top-level X windows: "id width height x y name", one a line.
e2e_windows() {
    LANG=C.UTF-8 xwininfo -root -children 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) \(.*\): ("quorlin.exe" "quorlin.exe") *\([0-9]*\)x\([0-9]*\)+\(-*[0-9]*\)+\(-*[0-9]*\).*/\1 \3 \4 \5 \6 \2/p'
}

e2e_root_window() { LANG=C.UTF-8 xwininfo -root | awk '/Window id/ {print $4}'; }
e2e_is_mapped() { LANG=C.UTF-8 xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The program's windows that a user sees (mapped and bigger than 1 x 1).
e2e_visible_windows() {
    local id w h x y name
    while read -r id w h x y name; do
        if [ "$w" -gt 1 ] && [ "$h" -gt 1 ] && e2e_is_mapped "$id"; then echo "$id $w $h $x $y $name"; fi
    done < <(e2e_windows)
    return 0
}

# The visible window with this title (its line as e2e_windows gives it).
e2e_visible_window_named() {
    e2e_visible_windows | awk -v t="\"$1\"" '{ n = $6; for (i = 7; i <= NF; ++i) n = n " " $i; if (n == t) { print; found = 1 } } END { exit !found }'
}

e2e_main_window() { e2e_visible_window_named "Quorlin电脑助手"; }
e2e_main_window_hidden() { ! e2e_main_window >/dev/null; }
e2e_visible_count_is() { [ "$(e2e_visible_windows | wc -l)" -eq "$1" ]; }

# Runs the probe (tests/e2e/window_texts.cpp) beside the program in the same
# prefix with these arguments: what it prints, without CRs.
e2e_probe() {
    [ -f "$E2E_PROBE" ] || e2e_fail "no $E2E_PROBE: build first"
    wine "$E2E_PROBE" "$@" 2>/dev/null | tr -d '\r'
}

# --- controls, by name ---
# A control is found by the probe: WINDOW is the window's name in the
# program's window data (MainWindow, ShutdownCountdownWindow) or the title of
# a visible window ("提示"); CONTROL is the control's name in that data
# (取消按钮), the text of a visible control, or the caption of a tab.

# Its rectangle on the screen: "left top width height".
e2e_control_rect() { e2e_probe --rect "$1" "$2" | grep -Ex -- '-?[0-9]+ -?[0-9]+ [0-9]+ [0-9]+'; }

# Its text (a label's caption, an edit box's contents, a browser pane's address).
e2e_control_text() { e2e_probe --text "$1" "$2"; }

# True when its text matches the extended regular expression $3 as a whole.
e2e_control_shows() { e2e_control_text "$1" "$2" | grep -Eqx -- "$3"; }

# True when it has the keyboard focus (a tab's caption: its tab control).
e2e_control_focused() { wine "$E2E_PROBE" --focused "$1" "$2" >/dev/null 2>&1; }

# A place in it on the screen, "x y": its middle, or DX DY from its top left.
e2e_control_point() {
    local left top width height
    read -r left top width height < <(e2e_control_rect "$1" "$2") || return 1
    echo "$((left + ${3:-$((width / 2))})) $((top + ${4:-$((height / 2))}))"
}

# Clicks it: in the middle, or DX DY from its top left.
e2e_click_control() {
    local x y
    read -r x y < <(e2e_control_point "$@") || e2e_fail "no control \"$2\" in $1"
    xdotool mousemove "$x" "$y" click 1
}

# True when it shows painted text (dark pixels on a light ground), in the
# whole of it or in its top left W x H.
e2e_control_painted() {
    local left top width height
    read -r left top width height < <(e2e_control_rect "$1" "$2") || return 1
    e2e_text_in "$(e2e_root_window)" "$left" "$top" "${3:-$width}" "${4:-$height}"
}

# Clicks at a place given relative to a window's top left (button 1 or 3).
e2e_click_at() {
    local id=$1 dx=$2 dy=$3 button=${4:-1} x y
    read -r x y < <(e2e_window_origin "$id")
    xdotool mousemove "$((x + dx))" "$((y + dy))" click "$button"
}

# --- the tray ---

e2e_tray_window() { LANG=C.UTF-8 xwininfo -root -children 2>/dev/null | awk '/"Wine System Tray"/ {print $1; exit}'; }

# How many icons "Wine System Tray" shows: it is unmapped with none, and
# draws each icon in a square slot as high as the window.
e2e_tray_icons() {
    local id
    id=$(e2e_tray_window)
    if [ -z "$id" ] || ! e2e_is_mapped "$id"; then
        echo 0
        return
    fi
    local x y w h
    read -r x y < <(e2e_window_origin "$id")
    read -r w h < <(LANG=C.UTF-8 xwininfo -id "$id" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
    import -window root -crop "${w}x${h}+$x+$y" -depth 8 txt:- 2>/dev/null | awk -F'[ ,:]+' '
        NR == 1 { next }
        { x = $1; y = $2; c = $0; sub(/.*#/, "#", c); sub(/ .*/, "", c); pix[x, y] = c; if (x > w) w = x; if (y > h) h = y }
        END {
            size = h + 1; bg = pix[w, h]; n = 0
            for (s = 0; s * size <= w; ++s) {
                used = 0
                for (x = s * size; x < (s + 1) * size && x <= w; ++x)
                    for (y = 0; y <= h; ++y) if (pix[x, y] != bg) used = 1
                n += used
            }
            print n
        }'
}

e2e_tray_icons_are() { [ "$(e2e_tray_icons)" -eq "$1" ]; }

# Clicks the first icon of "Wine System Tray" (button 1 or 3).
e2e_click_tray() {
    local id size
    id=$(e2e_tray_window)
    [ -n "$id" ] || e2e_fail "no Wine System Tray"
    size=$(LANG=C.UTF-8 xwininfo -id "$id" | awk '/Height:/ {print $2}')
    e2e_click_at "$id" "$((size / 2))" "$((size / 2))" "${1:-1}"
}

# The pop-up menu the program has open (a small window of its own), if any.
e2e_popup_menu() {
    local main
    main=$(e2e_windows | awk '$6 == "\"Quorlin电脑助手\"" {print $1}')
    e2e_visible_windows | awk -v main="$main" '$1 != main && $2 < 300 && $3 < 300 {print; found = 1} END {exit !found}'
}

# Chooses item INDEX (from 0) of COUNT items in the open pop-up menu.
e2e_choose_menu_item() {
    local index=$1 count=$2 id w h x y
    read -r id w h x y _ < <(e2e_popup_menu) || e2e_fail "no pop-up menu is open"
    e2e_click_at "$id" "$((w / 2))" "$(((2 * index + 1) * h / (2 * count)))"
}

# --- pictures ---

# Waits (at most SECONDS) until the screen, or an area of it given as
# WxH+X+Y, stops changing: two grabs 0.5 s apart are the same. Wine under
# Xvfb repaints a page in steps.
e2e_wait_settled() {
    local seconds=${1:-10} deadline=$((SECONDS + ${1:-10})) crop=() a b
    [ -n "${2:-}" ] && crop=(-crop "$2")
    a=$(import -window root "${crop[@]}" -depth 8 rgb:- 2>/dev/null | md5sum)
    while [ $SECONDS -lt $deadline ]; do
        sleep 0.5
        b=$(import -window root "${crop[@]}" -depth 8 rgb:- 2>/dev/null | md5sum)
        [ "$a" = "$b" ] && return 0
        a=$b
    done
    e2e_log "the screen still changes after ${seconds}s"
}

# The area of a window (WxH+X+Y on the screen), for e2e_wait_settled: a
# part of it given as window-relative DX DY W H.
e2e_area() {
    local x y
    read -r x y < <(e2e_window_origin "$1")
    echo "${4}x${5}+$((x + $2))+$((y + $3))"
}

# Saves a screenshot of the whole display as $E2E_DIR/NN-NAME.png; prints the path.
e2e_screenshot() {
    E2E_SHOT=$((${E2E_SHOT:-0} + 1))
    local file
    file=$(printf '%s/%02d-%s.png' "$E2E_DIR" "$E2E_SHOT" "$1")
    import -window root "$file" 2>/dev/null && echo "$file"
}

# The top left of a window on the screen: "x y".
e2e_window_origin() {
    LANG=C.UTF-8 xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}

# Pixels of a rectangle (window-relative) as "x y gray" lines, taken from
# the screen: Wine draws some child windows where grabbing the window alone
# shows black.
e2e_gray_pixels() {
    local id=$1 dx=$2 dy=$3 w=$4 h=$5 x y
    read -r x y < <(e2e_window_origin "$id")
    import -window root -crop "${w}x${h}+$((x + dx))+$((y + dy))" -colorspace Gray -depth 8 txt:- 2>/dev/null |
        awk -F'[ ,:()]+' 'NR > 1 { print $1, $2, $4 }'
}

# How many pixels of a rectangle (window-relative) are darker than the
# threshold (0-255, default 100). A part not painted yet is black and counts.
e2e_dark_pixels() {
    local threshold=${6:-100}
    e2e_gray_pixels "$1" "$2" "$3" "$4" "$5" | awk -v t="$threshold" '$3 < t { ++n } END { print n + 0 }'
}

# True when a rectangle (window-relative) shows text: some dark pixels on a
# light ground (an area not painted yet is all black, and fails).
e2e_text_in() {
    e2e_gray_pixels "$@" | awk '{ if ($3 < 100) ++dark; else if ($3 > 180) ++light } END { exit !(dark >= 8 && light > 2 * dark) }'
}
