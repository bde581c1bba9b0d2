// The options page "设置选项": autostart, the toolbar switch and dial-up at
// start. Each switch saves itself the moment it changes.
#include "scheduler/scheduler.h"
#include "shell/settings_file.h"
#include "shell/shell.h"

namespace ql {

namespace {
const char* const main = "MainWindow";
const char* const tabs = "高级选择夹1";
const int page = 3;

ControlData onPage(ControlData c) { return c.onPage(page); }

const char* const aboutText =
    "Quorlin电脑助手1.0\r\n"
    "常驻系统托盘的小助手：打开常用系统设置，查看电脑配置和资源占用，清除垃圾文件，"
    "设置闹钟和定时关机，开机自动拨号上网，并用停靠在屏幕右边的工具栏启动常用程序。";
}  // namespace

std::vector<ControlData> optionsPageControls() {
    return {
        onPage(control(Kind::Label, "标签1", tabs, 17, 44, 592, 16)),
        onPage(control(Kind::CheckBox, "启动选择框", tabs, 42, 62, 80, 24, "开机启动")
                   .on(Event::Click, applyAutostartSetting)),
        onPage(control(Kind::CheckBox, "工具栏选择框", tabs, 41, 86, 80, 24, "显示工具栏")
                   .on(Event::Click, applyToolbarSetting)),
        onPage(control(Kind::Label, "标签2", tabs, 17, 104, 592, 16)),
        onPage(control(Kind::GroupBox, "分组框1", tabs, 21, 128, 285, 131, "定时关机")),
        onPage(control(Kind::GroupBox, "分组框2", tabs, 322, 128, 272, 131, "开机自动拨号上网")),
        control(Kind::TransparentLabel, "透明标签5", "分组框2", 16, 24, 48, 24, "用户名："),
        control(Kind::Edit, "拨号名编辑框", "分组框2", 72, 24, 128, 24)
            .startDisabled()
            .on(Event::LostFocus, onDialUserNameEditLostFocus),
        control(Kind::TransparentLabel, "透明标签6", "分组框2", 17, 58, 47, 24, "密  码："),
        control(Kind::PasswordEdit, "拨号密编辑框", "分组框2", 72, 58, 128, 24)
            .startDisabled()
            .on(Event::LostFocus, onDialPasswordEditLostFocus),
        control(Kind::CheckBox, "拨号选择框", "分组框2", 14, 94, 130, 24, "开启自动拨号功能")
            .on(Event::Click, applyDialUpSettings),
        onPage(control(Kind::Label, "标签4", tabs, 17, 263, 592, 16)),
        onPage(control(Kind::MultiLineEdit, "编辑框1", tabs, 17, 278, 592, 70, aboutText)),
        onPage(control(Kind::Timer, "工具时钟", tabs, 538, 68, 0, 0).withInterval(1000)
                   .on(Event::Tick, checkShutdownAndAlarms)),
    };
}

void loadOptionsPage(Program& p) {
    if (readSetting(p, "dyc", "kq", "0") == "0") {
        writeSetting(p, "dyc", "kq", "1");
        p.ui.writeInt({main, "启动选择框"}, Prop::Ticked, 1);
        applyAutostartSetting(p);
    }
    p.ui.writeInt({main, "启动选择框"}, Prop::Ticked, readSetting(p, "kj", "kq", "0") == "1" ? 1 : 0);
    p.ui.writeInt({main, "工具栏选择框"}, Prop::Ticked, readSetting(p, "gjl", "xs", "1") == "1" ? 1 : 0);
    restoreShutdownSettings(p);
    std::string dialUp = readSetting(p, "bh", "kq");
    p.ui.writeText({main, "拨号名编辑框"}, Prop::Text, readSetting(p, "bh", "yhm"));
    p.ui.writeText({main, "拨号密编辑框"}, Prop::Text, readSecretSetting(p, "bh", "mm"));
    p.ui.writeInt({main, "拨号选择框"}, Prop::Ticked, dialUp == "1" ? 1 : 0);
    applyDialUpSettings(p);
}

void applyAutostartSetting(Program& p) {
    if (p.ui.readInt({main, "启动选择框"}, Prop::Ticked) != 0) {
        // Quoted, so that a path with spaces starts this program and no other.
        std::string command = "\"" + p.system.runDirectory() + "\\" + p.system.exeFileName() + "\"";
        p.system.addAutostartEntry("quorlin", command);
        writeSetting(p, "kj", "kq", "1");
    } else {
        p.system.removeAutostartEntry("quorlin");
        writeSetting(p, "kj", "kq", "0");
    }
}

void applyToolbarSetting(Program& p) {
    if (p.ui.readInt({main, "工具栏选择框"}, Prop::Ticked) != 0) {
        writeSetting(p, "gjl", "xs", "1");
        p.ui.loadWindow("ToolbarWindow", main, false);
    } else {
        p.ui.destroyWindow("ToolbarWindow");
        writeSetting(p, "gjl", "xs", "0");
    }
}

void applyDialUpSettings(Program& p) {
    if (p.ui.readInt({main, "拨号选择框"}, Prop::Ticked) != 0) {
        p.ui.writeInt({main, "拨号名编辑框"}, Prop::Disabled, 0);
        p.ui.writeInt({main, "拨号密编辑框"}, Prop::Disabled, 0);
        writeSetting(p, "bh", "kq", "1");
        writeSetting(p, "bh", "yhm", p.ui.readText({main, "拨号名编辑框"}, Prop::Text));
        writeSecretSetting(p, "bh", "mm", p.ui.readText({main, "拨号密编辑框"}, Prop::Text));
    } else {
        p.ui.writeInt({main, "拨号名编辑框"}, Prop::Disabled, 1);
        p.ui.writeInt({main, "拨号密编辑框"}, Prop::Disabled, 1);
        writeSetting(p, "bh", "kq", "0");
    }
}

void onDialUserNameEditLostFocus(Program& p) { applyDialUpSettings(p); }
void onDialPasswordEditLostFocus(Program& p) { applyDialUpSettings(p); }

}  // namespace ql
