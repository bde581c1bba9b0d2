// The options page "设置选项": autostart, the toolbar switch and dial-up at
// start. Each switch saves itself the moment it changes.
#include "core/settings_file.h"
#include "shell/names.h"
#include "shell/shell.h"

namespace ql {

using namespace names::mainWindow;

namespace {
// Only controls whose parent is the tab control are tied to the page; the controls placed inside
// dialUpGroup are left unwrapped.
ControlData onPage(ControlData c) { return c.onPage(optionsPage); }

// Starts with the product name and "1.0", just as the title label does.
std::string aboutTextContent() {
    return std::string(names::productName) + "1.0\r\n"
           "常驻系统托盘的小助手：打开常用系统设置，查看电脑配置和资源占用，清除垃圾文件，"
           "设置闹钟和定时关机，开机自动拨号上网，并用停靠在屏幕右边的工具栏启动常用程序。";
}
}  // namespace

// The shutdown group box is only the frame here; its controls come from shutdownGroupControls. The
// user and password boxes start disabled until applyDialUpSettings finds the dial-up box ticked.
std::vector<ControlData> optionsPageControls() {
    const std::string_view t = tabs.control;
    return {
        onPage(control(Kind::Label, optionsDivider1.control, t, 17, 44, 592, 16)),
        onPage(control(Kind::CheckBox, autostartBox.control, t, 42, 62, 80, 24, "开机启动")
                   .on(Event::Click, applyAutostartSetting)),
        onPage(control(Kind::CheckBox, toolbarBox.control, t, 41, 86, 80, 24, "显示工具栏")
                   .on(Event::Click, applyToolbarSetting)),
        onPage(control(Kind::Label, optionsDivider2.control, t, 17, 104, 592, 16)),
        onPage(control(Kind::GroupBox, shutdownGroup.control, t, 21, 128, 285, 131, "定时关机")),
        onPage(control(Kind::GroupBox, dialUpGroup.control, t, 322, 128, 272, 131, "开机自动拨号上网")),
        control(Kind::TransparentLabel, dialUserLabel.control, dialUpGroup.control, 16, 24, 48, 24, "用户名："),
        control(Kind::Edit, dialUserEdit.control, dialUpGroup.control, 72, 24, 128, 24)
            .startDisabled()
            .on(Event::LostFocus, onDialUserNameEditLostFocus),
        control(Kind::TransparentLabel, dialPasswordLabel.control, dialUpGroup.control, 17, 58, 47, 24, "密  码："),
        control(Kind::PasswordEdit, dialPasswordEdit.control, dialUpGroup.control, 72, 58, 128, 24)
            .startDisabled()
            .on(Event::LostFocus, onDialPasswordEditLostFocus),
        control(Kind::CheckBox, dialUpBox.control, dialUpGroup.control, 14, 94, 130, 24, "开启自动拨号功能")
            .on(Event::Click, applyDialUpSettings),
        onPage(control(Kind::Label, optionsDivider4.control, t, 17, 263, 592, 16)),
        onPage(control(Kind::MultiLineEdit, aboutText.control, t, 17, 278, 592, 70, aboutTextContent())),
    };
}

// The first-start block must come before the reads below: through applyAutostartSetting it stores
// autostart as "1", so the tick set by the next read shows that value.
void loadOptionsPage(Program& p) {
    // A file that is there but cannot be read is no first start: its marker
    // is unknown, and switching autostart on would override the user's choice.
    if (readSetting(p, settings::firstRunDone) == "0" && settingsFileReadable(p)) {
        // The marker becomes "1", so on later starts the test above fails and this block is
        // skipped.
        writeSetting(p, settings::firstRunDone, "1");
        p.ui.writeInt(autostartBox, Prop::Ticked, 1);
        applyAutostartSetting(p);
    }
    // Any stored value other than "1", such as a missing or damaged one, leaves the box unticked;
    // the toolbar box below follows the same rule.
    p.ui.writeInt(autostartBox, Prop::Ticked, readSetting(p, settings::autostartOn) == "1" ? 1 : 0);
    p.ui.writeInt(toolbarBox, Prop::Ticked, readSetting(p, settings::toolbarShown) == "1" ? 1 : 0);
    std::string dialUp = readSetting(p, settings::dialUpOn);
    p.ui.writeText(dialUserEdit, Prop::Text, readSetting(p, settings::dialUpUser));
    p.ui.writeText(dialPasswordEdit, Prop::Text, readSecretSetting(p, settings::dialUpPassword));
    // A password an older version left in clear goes protected now, also
    // while dial-up is off (when nothing else would write it).
    protectClearTextSecret(p, settings::dialUpPassword);
    p.ui.writeInt(dialUpBox, Prop::Ticked, dialUp == "1" ? 1 : 0);
    // This runs last, after both boxes are filled: it sets their enabled state and, while dial-up
    // is on, writes the loaded user and password back to the file.
    applyDialUpSettings(p);
}

// Both branches use the same entry name, so unticking removes the entry that ticking added.
void applyAutostartSetting(Program& p) {
    if (p.ui.readInt(autostartBox, Prop::Ticked) != 0) {
        // Quoted, so that a path with spaces starts this program and no other.
        std::string command = "\"" + p.system.runDirectory() + "\\" + p.system.exeFileName() + "\"";
        p.system.addAutostartEntry("quorlin", command);
        writeSetting(p, settings::autostartOn, "1");
    } else {
        p.system.removeAutostartEntry("quorlin");
        writeSetting(p, settings::autostartOn, "0");
    }
}

// Ticking writes the setting first and then opens the toolbar; unticking closes the toolbar first
// and then writes the setting.
void applyToolbarSetting(Program& p) {
    if (p.ui.readInt(toolbarBox, Prop::Ticked) != 0) {
        writeSetting(p, settings::toolbarShown, "1");
        p.ui.loadWindow(names::toolbar::window, window, false);
    } else {
        p.ui.destroyWindow(names::toolbar::window);
        writeSetting(p, settings::toolbarShown, "0");
    }
}

// Only a ticked box saves the user and password. Unticking leaves both the stored values in the
// file and the text in the boxes, so ticking again saves that text anew.
void applyDialUpSettings(Program& p) {
    if (p.ui.readInt(dialUpBox, Prop::Ticked) != 0) {
        p.ui.writeInt(dialUserEdit, Prop::Disabled, 0);
        p.ui.writeInt(dialPasswordEdit, Prop::Disabled, 0);
        writeSetting(p, settings::dialUpOn, "1");
        writeSetting(p, settings::dialUpUser, p.ui.readText(dialUserEdit, Prop::Text));
        writeSecretSetting(p, settings::dialUpPassword, p.ui.readText(dialPasswordEdit, Prop::Text));
    } else {
        p.ui.writeInt(dialUserEdit, Prop::Disabled, 1);
        p.ui.writeInt(dialPasswordEdit, Prop::Disabled, 1);
        writeSetting(p, settings::dialUpOn, "0");
    }
}

// Leaving either box saves both the user and the password, and it does so only while dial-up is
// ticked.
void onDialUserNameEditLostFocus(Program& p) { applyDialUpSettings(p); }
void onDialPasswordEditLostFocus(Program& p) { applyDialUpSettings(p); }

}  // namespace ql
