// The running program: the runtime it runs on and its global values.
#pragma once

#include "platform/clock.h"
#include "platform/system.h"
#include "platform/window.h"

namespace ql {

struct Values {
    int shutdownPromptShown = 0;
    int reminderOpen = 0;
    int shutdownSecondsLeft = 0;
    int missingProgramKind = 0;
    int toolbarHidden = 0;
    // When an alarm last fired: its minute (date, hour and minute; the
    // seconds are not looked at) never fires again, even when the clock is
    // set back into it. A zero date at start matches no minute.
    DateTime lastAlarmMinute{};
};

struct Program {
    Ui& ui;
    System& system;
    Values values{};
};

}  // namespace ql
