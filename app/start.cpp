/*
 * Lists the window data of the program's nine windows for the runtime. It starts the program by
 * loading MainWindow alone; the other windows are only described here.
 */
#include "app/start.h"

#include "core/names.h"
#include "portals/portals.h"
#include "scheduler/scheduler.h"
#include "toolbar/toolbar.h"

namespace ql {

std::vector<WindowData> programWindows(const std::string& programFolder) {
    // Only the calendar's window data takes the program folder.
    return {mainWindow(),         toolbarWindow(),           downloadPromptWindow(),
            gamesWindow(),        alarmWindow(),             shoppingWindow(),
            calendarWindow(programFolder),     shutdownCountdownWindow(), alarmReminderWindow()};
}

void startProgram(Program& p) { p.ui.loadStartWindow(names::mainWindow::window); }

}  // namespace ql
