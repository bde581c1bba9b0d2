// AlarmWindow: a clock-shaped window with a live clock, the alarm type and
// the list of custom alarm times. It fires nothing itself: the check timer
// reads what its "确定" saves.
#include <cmath>
#include <string>

#include "assets/asset_names.h"
#include "core/settings_file.h"
#include "core/texts.h"
#include "scheduler/names.h"
#include "scheduler/scheduler.h"

namespace ql {

using namespace names::alarm;

WindowData alarmWindow() {
    return windowData(window, 240, 230, Frame::None)
        .withBackground(asset::alarmWindowShape)
        .withControls({
            control(Kind::TransparentLabel, clockLabel.control, "", 24, 24, 192, 26).withFont("黑体", 29, true),
            control(Kind::TransparentLabel, typeLabel.control, "", 27, 74, 64, 24, "闹钟设定："),
            control(Kind::ComboBox, typeBox.control, "", 101, 76, 110, 20)
                .withItems({"整点闹钟", "半点闹钟", "自定义闹钟", "关闭闹钟"})
                .on(Event::SelectionChanged, updateCustomAlarmControls),
            control(Kind::Rule, rule.control, "", 14, 100, 212, 2),
            control(Kind::TransparentLabel, customLabel.control, "", 11, 106, 49, 24, "自定义："),
            control(Kind::TransparentLabel, hourLabel.control, "", 62, 106, 16, 24, "时:"),
            control(Kind::Edit, hourEdit.control, "", 80, 106, 27, 24),
            control(Kind::TransparentLabel, minuteLabel.control, "", 111, 103, 16, 32, "分:"),
            control(Kind::Edit, minuteEdit.control, "", 129, 106, 27, 24),
            control(Kind::Button, addButton.control, "", 163, 105, 32, 25, "增加").on(Event::Click, addCustomAlarm),
            control(Kind::Button, deleteButton.control, "", 195, 105, 32, 25, "删除").on(Event::Click, deleteCustomAlarm),
            control(Kind::ReportList, alarmList.control, "", 23, 134, 120, 80, "自定义闹钟"),
            control(Kind::Button, okButton.control, "", 155, 179, 64, 24, "确定").on(Event::Click, saveAlarmSettings),
            control(Kind::Timer, clockTimer.control, "", 0, 0, 0, 0).withInterval(1000).on(Event::Tick, updateAlarmClock),
        })
        .on(Event::Created, initializeAlarmWindow)
        // The clock's head moves it: the bells and the rim above the face, and
        // the time at the top of the face (a label, which lets the press through).
        .withTitleBand(50)
        // "确定" is its only way to close, so Alt+F4 presses it, as closing a
        // box with one button presses that button.
        .withCloseControl(okButton.control);
}

std::string clockText(const DateTime& when) {
    return padTwo(std::to_string(when.hour)) + ":" + padTwo(std::to_string(when.minute)) + ":" +
           padTwo(std::to_string(when.second));
}

std::string alarmCaption(int number, const std::string& time) {
    return "闹钟" + std::to_string(number) + "：" + time;
}

std::string alarmEntry(const std::string& caption) {
    const std::string head = "闹钟", colon = "：";
    size_t digits = head.size();
    while (digits < caption.size() && caption[digits] >= '0' && caption[digits] <= '9') ++digits;
    if (caption.compare(0, head.size(), head) != 0 || digits == head.size() ||
        caption.compare(digits, colon.size(), colon) != 0)
        return lastChars(caption, 5);
    return caption.substr(digits + colon.size());
}

void initializeAlarmWindow(Program& p) {
    updateAlarmClock(p);
    p.ui.setWindowShape(window, p.system.assetBytes(asset::alarmWindowShape), 0xFFFFFF);
    loadAlarmSettings(p);
    updateCustomAlarmControls(p);
}

void updateAlarmClock(Program& p) { p.ui.writeText(clockLabel, Prop::Caption, clockText(p.system.now())); }

void loadAlarmSettings(Program& p) {
    // The fraction is dropped (2.9 selects "自定义闹钟"); a type that is no
    // number or none of the four shows "关闭闹钟", which is what the check
    // timer does with it.
    std::optional<double> type = numberFromText(readSetting(p, settings::alarmType));
    const int off = static_cast<int>(AlarmType::Off);
    int index = off;
    if (type && std::trunc(*type) >= 0 && std::trunc(*type) <= off) index = static_cast<int>(std::trunc(*type));
    p.ui.writeInt(typeBox, Prop::SelectedIndex, index);
    int number = 1;
    for (const std::string& entry : splitAtBar(readSetting(p, settings::customAlarmTimes)))
        p.ui.addListItem(alarmList, alarmCaption(number++, entry));
}

void updateCustomAlarmControls(Program& p) {
    int disabled = p.ui.readInt(typeBox, Prop::SelectedIndex) == static_cast<int>(AlarmType::Custom) ? 0 : 1;
    for (const Ref* control : {&hourEdit, &minuteEdit, &addButton, &deleteButton})
        p.ui.writeInt(*control, Prop::Disabled, disabled);
}

}  // namespace ql
