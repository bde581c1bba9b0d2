// The composition: every window of the program, MainWindow assembled from
// the parts that own its frame and pages, and the program's start.
#pragma once

#include <string>
#include <vector>

#include "core/program.h"

namespace ql {

// The window data of every window of the program, which runs from
// `programFolder` (the calendar's page lies there).
std::vector<WindowData> programWindows(const std::string& programFolder);

// The program's start: creates MainWindow (hidden); its created event does the rest.
void startProgram(Program& p);

// MainWindow: the shell's frame and options page, the tool pages, the
// scheduler's check timer and shutdown group.
WindowData mainWindow();
// Its created event: to the tray, the options restored, the start-up tasks run.
void initializeMainWindow(Program& p);
void runStartUpTasks(Program& p);

}  // namespace ql
