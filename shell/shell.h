// The application shell: MainWindow's frame, the tray, and the options page.
#pragma once

#include <vector>

#include "core/program.h"

namespace ql {

std::vector<ControlData> mainFrameControls();
std::vector<ControlData> optionsPageControls();

// Tray and main window frame.
void hideToTray(Program& p);
void onMainCloseButtonClick(Program& p);
void restoreFromTray(Program& p);
void handleTrayEvent(Program& p, TrayCode code);
void exitFromTrayMenu(Program& p);
void openCalendarWindow(Program& p);
void openShoppingWindow(Program& p);
void openGamesWindow(Program& p);
void openAlarmWindow(Program& p);
// Entering a page of the tab control `高级选择夹1`.
void prepareMainTabPage(Program& p);

// Options page.
void loadOptionsPage(Program& p);
void applyAutostartSetting(Program& p);
void applyToolbarSetting(Program& p);
void applyDialUpSettings(Program& p);
void onDialUserNameEditLostFocus(Program& p);
void onDialPasswordEditLostFocus(Program& p);

}  // namespace ql
