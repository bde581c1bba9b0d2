// MainWindow assembled from the parts that own it, and its start: the shell
// owns the frame and the options page, tools the first three pages, the
// scheduler the check timer and the shutdown group inside the options page.
#include "app/start.h"
#include "assets/asset_names.h"
#include "scheduler/scheduler.h"
#include "shell/names.h"
#include "shell/shell.h"
#include "tools/tools.h"

namespace ql {

using namespace names::mainWindow;

WindowData mainWindow() {
    WindowData w = windowData(window, 759, 397, Frame::None)
        .withCaption(names::productName)
        .startHidden()
        .withBackground(asset::mainBackground)
        .withControls(mainFrameControls())
        .on(Event::Created, initializeMainWindow)
        .onTray(handleTrayEvent)
        // Alt+F4 does what its close button does: back to the tray. Only the
        // tray menu's "退出程序" ends the program.
        .withCloseControl(closeButton.control);
    for (auto part : {toolsPageControls(), optionsPageControls(), {checkTimerControl()}, shutdownGroupControls()})
        w.controls.insert(w.controls.end(), part.begin(), part.end());
    return w;
}

void initializeMainWindow(Program& p) {
    p.mainWindowShown = startResourceTicks;
    p.mainWindowHidden = stopResourceTicks;
    p.system.enableVisualStyles(1);
    hideToTray(p);
    loadOptionsPage(p);
    restoreShutdownSettings(p);
    runStartUpTasks(p);
}

void runStartUpTasks(Program& p) {
    fillHardwarePanel(p);
    applyToolbarSetting(p);
    if (p.ui.readInt(dialUpBox, Prop::Ticked) == 0) return;
    std::string user = p.ui.readText(dialUserEdit, Prop::Text);
    std::string password = p.ui.readText(dialPasswordEdit, Prop::Text);
    p.system.dialConnection("@0", user, password);
}

}  // namespace ql
