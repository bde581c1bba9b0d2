// The page "装机必备", a browser on the software-download page (loaded when
// the page is entered, by the tab control's handler).
#include "tools/names.h"
#include "tools/tools.h"

namespace ql {

using namespace names::mainWindow;

std::vector<ControlData> softwarePageControls() {
    return {control(Kind::Browser, softwareBrowser.control, tabs.control, 4, 44, 618, 304).onPage(softwarePage)};
}

}  // namespace ql
