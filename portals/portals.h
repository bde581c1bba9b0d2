// Web portal windows: games, shopping and calendar.
#pragma once

#include "app/program.h"

namespace ql {

WindowData gamesWindow();
WindowData calendarWindow();
WindowData shoppingWindow();

}  // namespace ql
