#include "tools/tools.h"

namespace ql {

// The pages of the system tools are added with their features.
std::vector<ControlData> toolsPageControls() { return {}; }
void fillHardwarePanel(Program&) {}
void prepareMainTabPage(Program&) {}

}  // namespace ql
