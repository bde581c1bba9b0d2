// The column of control-panel shortcuts on the left of "常用设置": each picture
// button opens one system settings page and does nothing else.
#include "assets/asset_names.h"
#include "tools/names.h"
#include "tools/tools.h"

namespace ql {

using namespace names::mainWindow;

namespace {
// A shortcut button in the column: 245 x 24 at left 5, 28 pixels apart from top 70.
// Its pictures: normal and with the pointer over it.
ControlData shortcut(int row, const Ref& button, const char* const (&pictures)[2], Handler handler) {
    // Row n's top is 70 + 28 n. Each button is 24 pixels high, so 4 pixels separate the rows: row
    // 0 spans 70 to 94, and row 9 starts at 322 and ends at 346. The buttons are children of the
    // tabs control and show only on the common settings page.
    return control(Kind::PictureButton, button.control, tabs.control, 5, 70 + 28 * row, 245, 24)
        .withPictures(pictures)
        .on(Event::Click, handler)
        .onPage(commonSettingsPage);
}
}  // namespace

// The heading label sits at top 44 and ends at 68, 2 pixels above row 0. The row numbers 0 to 9,
// not the order of the list, fix where each shortcut stands.
std::vector<ControlData> controlPanelControls() {
    return {
        control(Kind::Label, shortcutsLabel.control, tabs.control, 5, 44, 245, 24, "操作系统设置")
            .onPage(commonSettingsPage),
        shortcut(0, systemPropertiesButton, asset::systemPropertiesButtonStates, openSystemPropertiesPage),
        shortcut(1, displayPropertiesButton, asset::displayPropertiesButtonStates, openDisplayPropertiesPage),
        shortcut(2, soundPropertiesButton, asset::soundPropertiesButtonStates, openSoundPropertiesPage),
        shortcut(3, keyboardPropertiesButton, asset::keyboardPropertiesButtonStates, openKeyboardPropertiesPage),
        shortcut(4, mousePropertiesButton, asset::mousePropertiesButtonStates, openMousePropertiesPage),
        shortcut(5, datePropertiesButton, asset::datePropertiesButtonStates, openDatePropertiesPage),
        shortcut(6, internetPropertiesButton, asset::internetPropertiesButtonStates, openInternetPropertiesPage),
        shortcut(7, accountSettingsButton, asset::accountSettingsButtonStates, openAccountSettingsPage),
        shortcut(8, programSettingsButton, asset::programSettingsButtonStates, openProgramSettingsPage),
        shortcut(9, systemInformationButton, asset::systemInformationButtonStates, openSystemInformationPage),
    };
}

// Each handler passes one ControlPanelPage value to the system layer and keeps no state of its
// own, so a click does the same each time.
void openSystemPropertiesPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::SystemProperties); }
void openDisplayPropertiesPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::Display); }
void openSoundPropertiesPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::Sounds); }
void openKeyboardPropertiesPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::Keyboard); }
void openMousePropertiesPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::Mouse); }
void openDatePropertiesPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::DateTime); }
// A button is paired with its handler in controlPanelControls, so moving a shortcut to another row
// keeps the page it opens.
void openInternetPropertiesPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::InternetOptions); }
void openAccountSettingsPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::UserAccounts); }
void openProgramSettingsPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::Programs); }
// An eleventh shortcut would take row 10, which spans 350 to 374 under the same formula.
void openSystemInformationPage(Program& p) { p.system.openControlPanelPage(ControlPanelPage::SystemInformation); }

}  // namespace ql
