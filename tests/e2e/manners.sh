# Helpers of the desktop-manners cases (sourced after lib.sh).

# Where the keyboard focus lies: "TITLE|CLASS LEFT TOP WIDTH HEIGHT" (the
# active window's title, the focused control's class and place in its
# client area).
manners_focus() { e2e_probe --focus; }

# Presses a key (xdotool's name) and waits until the focus lands on the
# control: manners_key_to KEY WINDOW CONTROL [DESCRIPTION], the window and
# the control as e2e_control_focused takes them.
manners_key_to() {
    local key=$1 window=$2 control=$3
    xdotool key "$key"
    e2e_wait 5 "$key to ${4:-$control} (focus: $(manners_focus))" e2e_control_focused "$window" "$control"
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
