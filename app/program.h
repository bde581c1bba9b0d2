// The running program: the runtime it runs on and its global values.
#pragma once

#include <string>
#include <vector>

#include "platform/system.h"
#include "platform/window.h"

namespace ql {

struct Values {
    int shutdownPromptShown = 0;
    int reminderOpen = 0;
    int shutdownSecondsLeft = 0;
    int missingProgramKind = 0;
    int toolbarHidden = 0;
};

struct Program {
    Ui& ui;
    System& system;
    Values values{};
};

// The window data of every window of the program.
std::vector<WindowData> programWindows();

// The program's start: creates MainWindow (hidden); its created event does the rest.
void startProgram(Program& p);

}  // namespace ql
