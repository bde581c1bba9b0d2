# Helpers of the scheduler's cases (sourced after lib.sh).

# Waits, if needed, until the current minute has at least SECONDS seconds
# left, so that a due time written now stays due while the program starts.
sched_wait_for_fresh_minute() {
    local need=${1:-40} second
    second=$((10#$(date +%S)))
    if [ $((60 - second)) -lt "$need" ]; then
        e2e_log "waiting $((61 - second))s for the next minute"
        sleep $((61 - second))
    fi
}

# The colour (rrggbb) of one pixel of a picture file.
sched_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}

# The value of KEY in SECTION of ql.ini (GBK, CR LF), or failure.
sched_ini_value() {
    [ -f "$E2E_INI" ] || return 1
    iconv -f GBK -t UTF-8 "$E2E_INI" | tr -d '\r' |
        awk -v s="[$1]" -v k="$2" '/^\[/ { in_s = ($0 == s); next } in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2); found = 1 } END { exit !found }'
}
sched_ini_is() { [ "$(sched_ini_value "$1" "$2")" = "$3" ]; }

sched_program_running() { ! e2e_program_ended && e2e_windows | grep -q .; }

# A screenshot taken once the area X Y W H has stopped changing (windows
# shown just now may still be painting); prints its path.
sched_settled_screenshot() {
    local name=$1 area="${4}x${5}+${2}+${3}" previous="" current i
    for i in $(seq 20); do
        current=$(import -window root -crop "$area" -depth 8 rgb:- 2>/dev/null | md5sum)
        [ "$current" = "$previous" ] && break
        previous=$current
        sleep 0.5
    done
    e2e_screenshot "$name"
}

# True once the screen at X,Y shows something other than the bare black of
# a window not yet painted.
sched_painted() {
    [ "$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p')" != 000000 ]
}

# Starts the program with a daily shutdown time of the current minute and
# waits for the countdown window. Sets SCHED_COUNTDOWN_TITLE.
SCHED_COUNTDOWN_TITLE="Quorlin电脑助手-提醒你"
sched_start_with_countdown() {
    sched_wait_for_fresh_minute 40
    e2e_put_ini "[gjl]" "xs=0" "[gj]" "kq=2" "mr=$(date +%H%M)"
    e2e_start
    e2e_wait 45 "the countdown window" e2e_visible_window_named "$SCHED_COUNTDOWN_TITLE"
}

# The alarm window: the program's visible 240 x 230 window (its line as
# e2e_windows gives it).
sched_alarm_window() { e2e_visible_windows | awk '$2 == 240 && $3 == 230 { print; found = 1 } END { exit !found }'; }
