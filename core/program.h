// The running program: the runtime it runs on and its global values.
#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/settings.h"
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

// The settings file as the program last found it: its folders, found once a
// run (again after a write that failed), the file it reads from, found again
// after each write of the program's own or when that file is gone, and its
// content, read again only when the file changed (see IniFile).
struct SettingsMemory {
    std::optional<SettingsFolders> folders;
    std::string readPath;  // empty: to be found
    IniFile file;
};

// The alarm settings the check timer compares with the clock every second,
// taken from the settings file's content of the given generation.
struct CheckedAlarms {
    unsigned long generation = 0;  // none yet
    std::string type, times;
};

struct Program {
    Ui& ui;
    System& system;
    Values values{};
    SettingsMemory settings{};
    CheckedAlarms checkedAlarms{};
    // What the parts of MainWindow that the shell does not see do when it
    // shows and when it goes to the tray (the resource panel starts and
    // stops its refresh); set where MainWindow is assembled.
    Handler mainWindowShown = nullptr;
    Handler mainWindowHidden = nullptr;
};

}  // namespace ql
