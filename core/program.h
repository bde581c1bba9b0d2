// The running program: the runtime it runs on and its global values.
#pragma once

#include "platform/clock.h"
#include "platform/system.h"
#include "platform/window.h"

namespace ql {

// The program a toolbar launcher did not find, and offers for download.
enum class MissingProgram { None, Qq, MusicBox, VideoPlayer };

struct Values {
    bool shutdownPromptShown = false;
    bool reminderOpen = false;
    int shutdownSecondsLeft = 0;
    MissingProgram missingProgramKind = MissingProgram::None;
    bool toolbarHidden = false;
    // When an alarm last fired: its minute (date, hour and minute; the
    // seconds are not looked at) never fires again, even when the clock is
    // set back into it. A zero date at start matches no minute.
    DateTime lastAlarmMinute{};
};

struct Program {
    Ui& ui;
    System& system;
    Values values{};
    // What the parts of MainWindow that the shell does not see do when it
    // shows and when it goes to the tray (the resource panel starts and
    // stops its refresh); set where MainWindow is assembled.
    Handler mainWindowShown = nullptr;
    Handler mainWindowHidden = nullptr;
};

}  // namespace ql
