#include "portals/portals.h"

namespace ql {

// The portal pages are added with their feature; until then the windows open
// empty at their size.
WindowData gamesWindow() { return {"GamesWindow", 841, 501, Frame::None, "Quorlin-游戏导航", true, "", {}, {}, nullptr}; }
WindowData calendarWindow() { return {"CalendarWindow", 754, 558, Frame::None, "", true, "", {}, {}, nullptr}; }
WindowData shoppingWindow() {
    return {"ShoppingWindow", 704, 360, Frame::Sizable, "Quorlin-淘宝网购物助手", true, "", {}, {}, nullptr};
}

}  // namespace ql
