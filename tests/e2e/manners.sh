# Helpers of the desktop-manners cases (sourced after lib.sh).

# Where the keyboard focus lies: "TITLE|CLASS LEFT TOP WIDTH HEIGHT" (the
# active window's title, the focused control's class and place in its
# client area).
manners_focus() { e2e_probe --focus; }

# True when the focus lies on a control of this class whose top left corner
# is at LEFT TOP in the active window: manners_focus_at CLASS LEFT TOP.
manners_focus_at() { manners_focus | awk -F'|' -v want="$1 $2 $3" '{ split($2, f, " "); exit !(f[1] " " f[2] " " f[3] == want) }'; }

# Presses a key (xdotool's name) and waits until the focus lands on the
# control given as manners_focus_at wants it; the description names it.
manners_key_to() {
    local key=$1 what=$2
    shift 2
    xdotool key "$key"
    e2e_wait 5 "$key to $what (focus: $(manners_focus))" manners_focus_at "$@"
}

# Drags with the left button: manners_drag FROM_X FROM_Y DX DY presses at a
# place of the screen and moves the pointer in steps before it lets go.
manners_drag() {
    local fx=$1 fy=$2 dx=$3 dy=$4 i
    xdotool mousemove "$fx" "$fy" mousedown 1
    for i in 1 2 3 4 5; do
        sleep 0.1
        xdotool mousemove "$((fx + dx * i / 5))" "$((fy + dy * i / 5))"
    done
    sleep 0.2
    xdotool mouseup 1
}
