// MainWindow: its frame (title strip, side panel, tab control, tray menu),
// the program's start, the tray, and the side buttons.
#include "scheduler/scheduler.h"
#include "shell/shell.h"
#include "tools/tools.h"

namespace ql {

namespace {
const char* const productName = "Quorlin电脑助手";
const char* const main = "MainWindow";
}  // namespace

std::vector<ControlData> mainFrameControls() {
    return {
        control(Kind::PictureBox, "图片框3", "", 0, 0, 760, 28).withPictures({"titleStrip"}),
        control(Kind::TransparentLabel, "透明标签1", "图片框3", 16, 2, 112, 24, "Quorlin电脑助手1.0"),
        control(Kind::PictureButton, "最小化按钮", "图片框3", 714, 5, 17, 17)
            .withPictures({"minimiseButton", "minimiseButtonHot"})
            .on(Event::Click, hideToTray),
        control(Kind::PictureButton, "关闭图形按钮", "图片框3", 734, 5, 17, 17)
            .withPictures({"closeButton", "closeButtonHot"})
            .on(Event::Click, onMainCloseButtonClick),
        control(Kind::PictureBox, "图片框1", "", 4, 29, 121, 363).withPictures({"sidePanel"}),
        control(Kind::PictureBox, "图片框4", "图片框1", 0, 1, 9, 362).withPictures({"sideStrip"}),
        control(Kind::PictureButton, "购物按钮", "图片框1", 8, 87, 100, 40)
            .withPictures({"shoppingButton", "shoppingButtonHot"})
            .on(Event::Click, openShoppingWindow),
        control(Kind::PictureButton, "闹钟按钮", "图片框1", 8, 135, 100, 40)
            .withPictures({"alarmButton", "alarmButtonHot"})
            .on(Event::Click, openAlarmWindow),
        control(Kind::PictureButton, "游戏按钮", "图片框1", 8, 183, 100, 40)
            .withPictures({"gamesButton", "gamesButtonHot"})
            .on(Event::Click, openGamesWindow),
        control(Kind::PictureButton, "万年历按钮", "图片框1", 8, 231, 100, 40)
            .withPictures({"calendarButton", "calendarButtonHot"})
            .on(Event::Click, openCalendarWindow),
        control(Kind::TabControl, "高级选择夹1", "", 126, 28, 626, 364)
            .withItems({"常用设置", "清除垃圾", "装机必备", "设置选项"})
            .on(Event::TabChanged, prepareMainTabPage),
        control(Kind::Menu, "托盘菜单", "", 0, 0, 0, 0),
        control(Kind::MenuItem, "主窗口", "托盘菜单", 0, 0, 0, 0, "主窗口").on(Event::Click, restoreFromTray),
        control(Kind::MenuItem, "退出程序", "托盘菜单", 0, 0, 0, 0, "退出程序").on(Event::Click, exitFromTrayMenu),
    };
}

WindowData mainWindow() {
    WindowData w{main, 759, 397, Frame::None, productName, false, "mainBackground", mainFrameControls(),
                 {{Event::Created, initializeMainWindow}}, handleTrayEvent};
    for (auto part : {toolsPageControls(), optionsPageControls(), shutdownGroupControls()})
        w.controls.insert(w.controls.end(), part.begin(), part.end());
    return w;
}

void initializeMainWindow(Program& p) {
    p.system.enableVisualStyles(1);
    hideToTray(p);
    loadOptionsPage(p);
    runStartUpTasks(p);
}

void runStartUpTasks(Program& p) {
    fillHardwarePanel(p);
    applyToolbarSetting(p);
    if (p.ui.readInt({main, "拨号选择框"}, Prop::Ticked) == 0) return;
    std::string user = p.ui.readText({main, "拨号名编辑框"}, Prop::Text);
    std::string password = p.ui.readText({main, "拨号密编辑框"}, Prop::Text);
    p.system.dialConnection("@0", user, password);
}

void hideToTray(Program& p) {
    p.ui.setTrayIcon(main, p.system.assetBytes("programIcon"), productName);
    p.ui.writeInt({main, ""}, Prop::Visible, 0);
}

void onMainCloseButtonClick(Program& p) { hideToTray(p); }

void restoreFromTray(Program& p) {
    p.ui.writeInt({main, ""}, Prop::Visible, 1);
    p.ui.setTrayIcon(main);
}

void handleTrayEvent(Program& p, int code) {
    if (code == 1) restoreFromTray(p);
    else if (code == 3) p.ui.popupMenu(main, "托盘菜单");
}

void exitFromTrayMenu(Program& p) { p.ui.destroyWindow(main); }

void openCalendarWindow(Program& p) { p.ui.loadWindow("CalendarWindow", main, false); }
void openShoppingWindow(Program& p) { p.ui.loadWindow("ShoppingWindow", main, false); }
void openGamesWindow(Program& p) { p.ui.loadWindow("GamesWindow", main, false); }
void openAlarmWindow(Program& p) { p.ui.loadWindow("AlarmWindow", main, false); }

}  // namespace ql
