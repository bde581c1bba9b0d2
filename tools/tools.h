// System tools: the pages "常用设置", "清除垃圾" and "装机必备" of MainWindow.
#pragma once

#include <string>
#include <vector>

#include "core/program.h"

namespace ql {

// The controls of the three pages, children of the tab control `高级选择夹1`.
std::vector<ControlData> toolsPageControls();
std::vector<ControlData> controlPanelControls();   // "常用设置", left: the shortcut buttons
std::vector<ControlData> hardwarePanelControls();  // "常用设置", right: facts, memory chart, CPU bar
std::vector<ControlData> junkCleaningControls();   // "清除垃圾"
std::vector<ControlData> softwarePageControls();   // "装机必备"

// Hardware and resource panel.
void fillHardwarePanel(Program& p);
void refreshResourceUsage(Program& p);
// The 500 ms refresh runs only while MainWindow is shown: starting it
// refreshes at once, so the page never shows figures from before.
void startResourceTicks(Program& p);
void stopResourceTicks(Program& p);
// Lines 1 to 8 of the hardware text, and what follows them (from the CR LF
// that ends line 8 to the end of line 18).
std::string cpuInfoText(const CpuInfoRecord& cpu);
std::string diskInfoText(const DiskInfoRecord& disk);

// Control-panel shortcuts.
void openSystemPropertiesPage(Program& p);
void openDisplayPropertiesPage(Program& p);
void openSoundPropertiesPage(Program& p);
void openKeyboardPropertiesPage(Program& p);
void openMousePropertiesPage(Program& p);
void openDatePropertiesPage(Program& p);
void openInternetPropertiesPage(Program& p);
void openAccountSettingsPage(Program& p);
void openProgramSettingsPage(Program& p);
void openSystemInformationPage(Program& p);

// Junk cleaning.
void runJunkCleaning(Program& p);

}  // namespace ql
