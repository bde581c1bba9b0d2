// MainWindow's frame (title strip, side panel, tab control, tray menu), the
// tray, the side buttons, and what entering a page of the tab control
// prepares. The window itself is assembled from its parts in app/.
#include "assets/asset_names.h"
#include "core/addresses.h"
#include "shell/names.h"
#include "shell/shell.h"

namespace ql {

using namespace names::mainWindow;

// A control whose third argument names another control (the title strip, the side panel or the
// tray menu) is created with that control as its parent; an empty one puts it directly on the
// window. Both frame buttons only hide the window to the tray, and the tray menu's exit item is
// what destroys it.
std::vector<ControlData> mainFrameControls() {
    return {
        control(Kind::PictureBox, titleStrip.control, "", 0, 0, 760, 28)
            .withPictures({asset::titleStrip})
            .movesWindow(),
        control(Kind::TransparentLabel, titleLabel.control, titleStrip.control, 16, 2, 112, 24,
                std::string(names::productName) + "1.0"),
        control(Kind::PictureButton, minimiseButton.control, titleStrip.control, 714, 5, 17, 17)
            .withPictures(asset::minimiseButtonStates)
            .on(Event::Click, hideToTray),
        control(Kind::PictureButton, closeButton.control, titleStrip.control, 734, 5, 17, 17)
            .withPictures(asset::closeButtonStates)
            .on(Event::Click, onMainCloseButtonClick),
        control(Kind::PictureBox, sidePanel.control, "", 4, 29, 121, 363).withPictures({asset::sidePanel}),
        control(Kind::PictureBox, sideStrip.control, sidePanel.control, 0, 1, 9, 362).withPictures({asset::sideStrip}),
        control(Kind::PictureButton, shoppingButton.control, sidePanel.control, 8, 87, 100, 40)
            .withPictures(asset::shoppingButtonStates)
            .on(Event::Click, openShoppingWindow),
        control(Kind::PictureButton, alarmButton.control, sidePanel.control, 8, 135, 100, 40)
            .withPictures(asset::alarmButtonStates)
            .on(Event::Click, openAlarmWindow),
        control(Kind::PictureButton, gamesButton.control, sidePanel.control, 8, 183, 100, 40)
            .withPictures(asset::gamesButtonStates)
            .on(Event::Click, openGamesWindow),
        control(Kind::PictureButton, calendarButton.control, sidePanel.control, 8, 231, 100, 40)
            .withPictures(asset::calendarButtonStates)
            .on(Event::Click, openCalendarWindow),
        control(Kind::TabControl, tabs.control, "", 126, 28, 626, 364)
            .withItems({"常用设置", "清除垃圾", "装机必备", "设置选项"})
            .on(Event::TabChanged, prepareMainTabPage),
        control(Kind::Menu, trayMenu.control, "", 0, 0, 0, 0),
        control(Kind::MenuItem, restoreItem.control, trayMenu.control, 0, 0, 0, 0, "主窗口")
            .on(Event::Click, restoreFromTray),
        control(Kind::MenuItem, exitItem.control, trayMenu.control, 0, 0, 0, 0, "退出程序")
            .on(Event::Click, exitFromTrayMenu),
    };
}

// The tray icon is set before the window hides, so the program can still be reached from the tray;
// the hook runs only when one is set.
void hideToTray(Program& p) {
    p.ui.setTrayIcon(window, names::productName);
    p.ui.writeInt(self, Prop::Visible, 0);
    if (p.mainWindowHidden) p.mainWindowHidden(p);
}

void onMainCloseButtonClick(Program& p) { hideToTray(p); }

// The reverse of the order in hideToTray: first the hook, then the window is shown, and only then
// does the tray icon go.
void restoreFromTray(Program& p) {
    if (p.mainWindowShown) p.mainWindowShown(p);  // before the page is painted
    p.ui.writeInt(self, Prop::Visible, 1);
    p.ui.removeTrayIcon(window);
}

// Only a left or a right click does anything; every other code is ignored.
void handleTrayEvent(Program& p, TrayCode code) {
    if (code == TrayCode::LeftClick) restoreFromTray(p);
    else if (code == TrayCode::RightClick) p.ui.popupMenu(window, std::string(trayMenu.control));
}

// Unlike the close button, which only hides MainWindow, this destroys it.
void exitFromTrayMenu(Program& p) { p.ui.destroyWindow(window); }

// Each side window is loaded with MainWindow as its parent.
void openCalendarWindow(Program& p) { p.ui.loadWindow(names::calendar::window, window, false); }
void openShoppingWindow(Program& p) { p.ui.loadWindow(names::shopping::window, window, false); }
void openGamesWindow(Program& p) { p.ui.loadWindow(names::games::window, window, false); }
void openAlarmWindow(Program& p) { p.ui.loadWindow(names::alarm::window, window, false); }

// Entering "清除垃圾" ticks the four file jobs again, leaving the three trace
// jobs as the user left them; entering "装机必备" loads the page afresh.
void prepareMainTabPage(Program& p) {
    // The index of the current tab is compared with the page constants; the other pages need no
    // preparation.
    int tab = p.ui.readInt(tabs, Prop::CurrentTab);
    if (tab == junkCleaningPage) {
        // These items are ticked again at every entry, so a file job the user unticks stays
        // unticked only until the page is left and entered again.
        for (int item : {0, 1, 2, 3}) p.ui.setTreeItemChecked(cleaningTree, item, 1);
    } else if (tab == softwarePage) {
        p.ui.writeText(softwareBrowser, Prop::Address, address::softwareDownloadPage);
    }
}

}  // namespace ql
