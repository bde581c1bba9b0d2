// The names of the portal windows and their controls.
#pragma once

#include "platform/window.h"

namespace ql::names::games {
inline constexpr char window[] = "GamesWindow";
}  // namespace ql::names::games

namespace ql::names::calendar {
inline constexpr char window[] = "CalendarWindow";
}  // namespace ql::names::calendar

namespace ql::names::shopping {
inline constexpr char window[] = "ShoppingWindow";
}  // namespace ql::names::shopping
