// Scheduler: alarms and the timed shutdown.
#pragma once

#include <vector>

#include "app/program.h"

namespace ql {

// The "定时关机" group of the options page, and the restore of its settings at start.
std::vector<ControlData> shutdownGroupControls();
void restoreShutdownSettings(Program& p);
// The tick of the check timer `工具时钟`.
void checkShutdownAndAlarms(Program& p);

WindowData alarmWindow();
WindowData shutdownCountdownWindow();
WindowData alarmReminderWindow();

}  // namespace ql
