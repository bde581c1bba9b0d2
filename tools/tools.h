// System tools: the pages "常用设置", "清除垃圾" and "装机必备" of MainWindow.
#pragma once

#include <vector>

#include "app/program.h"

namespace ql {

std::vector<ControlData> toolsPageControls();
void fillHardwarePanel(Program& p);
void prepareMainTabPage(Program& p);

}  // namespace ql
