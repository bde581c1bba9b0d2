// The column of control-panel shortcuts on the left of "常用设置": each picture
// button opens one system settings page and does nothing else.
#include "tools/tools.h"

namespace ql {

namespace {
const char* const tabs = "高级选择夹1";
const int page = 0;

// A shortcut button in the column: 245 x 24 at left 5, 28 pixels apart from top 70.
ControlData shortcut(int row, const char* name, const std::string& picture, Handler handler) {
    return control(Kind::PictureButton, name, tabs, 5, 70 + 28 * row, 245, 24)
        .withPictures({picture, picture + "Hot"})
        .on(Event::Click, handler)
        .onPage(page);
}
}  // namespace

std::vector<ControlData> controlPanelControls() {
    return {
        control(Kind::Label, "标签6", tabs, 5, 44, 245, 24, "操作系统设置").onPage(page),
        shortcut(0, "系统属性按钮", "systemPropertiesButton", openSystemPropertiesPage),
        shortcut(1, "显示属性按钮", "displayPropertiesButton", openDisplayPropertiesPage),
        shortcut(2, "声音属性按钮", "soundPropertiesButton", openSoundPropertiesPage),
        shortcut(3, "键盘属性按钮", "keyboardPropertiesButton", openKeyboardPropertiesPage),
        shortcut(4, "鼠标属性按钮", "mousePropertiesButton", openMousePropertiesPage),
        shortcut(5, "日期属性按钮", "datePropertiesButton", openDatePropertiesPage),
        shortcut(6, "上网属性按钮", "internetPropertiesButton", openInternetPropertiesPage),
        shortcut(7, "帐号设置按钮", "accountSettingsButton", openAccountSettingsPage),
        shortcut(8, "程序设置按钮", "programSettingsButton", openProgramSettingsPage),
        shortcut(9, "系统信息按钮", "systemInformationButton", openSystemInformationPage),
    };
}

void openSystemPropertiesPage(Program& p) { p.system.openControlPanelPage(1); }
void openDisplayPropertiesPage(Program& p) { p.system.openControlPanelPage(2); }
void openSoundPropertiesPage(Program& p) { p.system.openControlPanelPage(11); }
void openKeyboardPropertiesPage(Program& p) { p.system.openControlPanelPage(10); }
void openMousePropertiesPage(Program& p) { p.system.openControlPanelPage(9); }
void openDatePropertiesPage(Program& p) { p.system.openControlPanelPage(6); }
void openInternetPropertiesPage(Program& p) { p.system.openControlPanelPage(15); }
void openAccountSettingsPage(Program& p) { p.system.openControlPanelPage(16); }
void openProgramSettingsPage(Program& p) { p.system.openControlPanelPage(5); }
void openSystemInformationPage(Program& p) { p.system.openControlPanelPage(17); }

}  // namespace ql
