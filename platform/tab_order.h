// The order in which Tab moves through a window's controls: reading order,
// top to bottom and left to right, where a column beside a taller control
// (buttons beside a text box) is read down before the eye moves right;
// each group box, picture box and tab control is entered where it stands
// and left before going on. Both runtimes
// use it, so the keyboard behaves alike in the tests and on the desktop.
#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace ql {

// True for the kinds a user can reach with Tab and work from the keyboard.
bool takesFocus(Kind kind);

// The names of the window's controls that take the focus, in Tab order.
std::vector<std::string> tabOrder(const WindowData& window);

}  // namespace ql
