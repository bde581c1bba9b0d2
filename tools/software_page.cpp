// The page "装机必备", a browser on the software-download page, and what
// entering a page of the tab control prepares.
#include "app/addresses.h"
#include "tools/tools.h"

namespace ql {

namespace {
const char* const main = "MainWindow";
const char* const tabs = "高级选择夹1";
}  // namespace

std::vector<ControlData> softwarePageControls() {
    return {control(Kind::Browser, "装机浏览框", tabs, 4, 44, 618, 304).onPage(2)};
}

// Entering "清除垃圾" ticks the four file jobs again, leaving the three trace
// jobs as the user left them; entering "装机必备" loads the page afresh.
void prepareMainTabPage(Program& p) {
    int tab = p.ui.readInt({main, tabs}, Prop::CurrentTab);
    if (tab == 1) {
        for (int item : {0, 1, 2, 3}) p.ui.setTreeItemChecked({main, "清理树型框"}, item, 1);
    } else if (tab == 2) {
        p.ui.writeText({main, "装机浏览框"}, Prop::Address, address::softwareDownloadPage);
    }
}

}  // namespace ql
