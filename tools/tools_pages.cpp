// The three system-tool pages of MainWindow's tab control, gathered for its window data.
#include "tools/tools.h"

namespace ql {

std::vector<ControlData> toolsPageControls() {
    std::vector<ControlData> all;
    for (auto part : {controlPanelControls(), hardwarePanelControls(), junkCleaningControls(), softwarePageControls()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace ql
