// AlarmWindow: a clock-shaped window with a live clock, the alarm type and
// the list of custom alarm times. It fires nothing itself: the check timer
// reads what its "确定" saves.
#include <cmath>
#include <string>

#include "scheduler/scheduler.h"
#include "shell/settings_file.h"
#include "shell/texts.h"

namespace ql {

namespace {
const char* const window = "AlarmWindow";
const Ref typeBox{window, "设定组合框"};
const int customType = 2;
const int noAlarmType = 3;
}  // namespace

WindowData alarmWindow() {
    return {window,
            240,
            230,
            Frame::None,
            "",
            true,
            "alarmWindowShape",
            {
                control(Kind::TransparentLabel, "透明标签1", "", 24, 24, 192, 26).withFont("黑体", 29, true),
                control(Kind::TransparentLabel, "透明标签2", "", 27, 74, 64, 24, "闹钟设定："),
                control(Kind::ComboBox, "设定组合框", "", 101, 76, 110, 20)
                    .withItems({"整点闹钟", "半点闹钟", "自定义闹钟", "关闭闹钟"})
                    .on(Event::SelectionChanged, updateCustomAlarmControls),
                control(Kind::Rule, "外形框1", "", 14, 100, 212, 2),
                control(Kind::TransparentLabel, "透明标签3", "", 11, 106, 49, 24, "自定义："),
                control(Kind::TransparentLabel, "透明标签4", "", 62, 106, 16, 24, "时:"),
                control(Kind::Edit, "时编辑框", "", 80, 106, 27, 24),
                control(Kind::TransparentLabel, "透明标签5", "", 111, 103, 16, 32, "分:"),
                control(Kind::Edit, "分编辑框", "", 129, 106, 27, 24),
                control(Kind::Button, "增加按钮", "", 163, 105, 32, 25, "增加").on(Event::Click, addCustomAlarm),
                control(Kind::Button, "删除按钮", "", 195, 105, 32, 25, "删除").on(Event::Click, deleteCustomAlarm),
                control(Kind::ReportList, "闹钟列表框", "", 23, 134, 120, 80, "自定义闹钟"),
                control(Kind::Button, "确定按钮", "", 155, 179, 64, 24, "确定").on(Event::Click, saveAlarmSettings),
                control(Kind::Timer, "时钟1", "", 0, 0, 0, 0).withInterval(1000).on(Event::Tick, updateAlarmClock),
            },
            {{Event::Created, initializeAlarmWindow}},
            nullptr};
}

std::string clockText(const DateTime& when) {
    return padTwo(std::to_string(when.hour)) + ":" + padTwo(std::to_string(when.minute)) + ":" +
           padTwo(std::to_string(when.second));
}

std::string alarmCaption(int number, const std::string& time) {
    return "闹钟" + std::to_string(number) + "：" + time;
}

void initializeAlarmWindow(Program& p) {
    updateAlarmClock(p);
    p.ui.setWindowShape(window, p.system.assetBytes("alarmWindowShape"), 0xFFFFFF);
    loadAlarmSettings(p);
    updateCustomAlarmControls(p);
}

void updateAlarmClock(Program& p) { p.ui.writeText({window, "透明标签1"}, Prop::Caption, clockText(p.system.now())); }

void loadAlarmSettings(Program& p) {
    // The fraction is dropped (2.9 selects "自定义闹钟"); a type that is no
    // number or none of the four shows "关闭闹钟", which is what the check
    // timer does with it.
    std::optional<double> type = numberFromText(readSetting(p, "naozhong", "lx", "3"));
    int index = noAlarmType;
    if (type && std::trunc(*type) >= 0 && std::trunc(*type) <= noAlarmType) index = static_cast<int>(std::trunc(*type));
    p.ui.writeInt(typeBox, Prop::SelectedIndex, index);
    int number = 1;
    for (const std::string& entry : splitAtBar(readSetting(p, "naozhong", "zdy")))
        p.ui.addListItem({window, "闹钟列表框"}, alarmCaption(number++, entry));
}

void updateCustomAlarmControls(Program& p) {
    int disabled = p.ui.readInt(typeBox, Prop::SelectedIndex) == customType ? 0 : 1;
    for (const char* name : {"时编辑框", "分编辑框", "增加按钮", "删除按钮"})
        p.ui.writeInt({window, name}, Prop::Disabled, disabled);
}

}  // namespace ql
