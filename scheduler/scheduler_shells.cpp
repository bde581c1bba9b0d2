#include "scheduler/scheduler.h"

namespace ql {

// The scheduler's windows and checks are added with their features; until
// then its windows open empty at their size.
std::vector<ControlData> shutdownGroupControls() { return {}; }
void restoreShutdownSettings(Program&) {}
void checkShutdownAndAlarms(Program&) {}

WindowData alarmWindow() { return {"AlarmWindow", 240, 230, Frame::None, "", true, "", {}, {}, nullptr}; }
WindowData shutdownCountdownWindow() {
    return {"ShutdownCountdownWindow", 374, 160, Frame::Fixed, "Quorlin电脑助手-提醒你", true, "", {}, {}, nullptr};
}
WindowData alarmReminderWindow() {
    return {"AlarmReminderWindow", 210, 175, Frame::None, "", true, "", {}, {}, nullptr};
}

}  // namespace ql
