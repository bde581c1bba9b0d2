// The "定时关机" group of the options page: the shutdown period and time. The
// controls themselves are the setting in force (the check timer reads them
// every second); the file keeps them for the next start.
#include <string>

#include "scheduler/scheduler.h"
#include "shell/settings_file.h"
#include "shell/texts.h"

namespace ql {

namespace {
const char* const main = "MainWindow";
const char* const group = "分组框1";
const Ref period{main, "关机组合框"};
const Ref hourBox{main, "关机时编辑框"};
const Ref minuteBox{main, "关机分编辑框"};

// The time boxes are usable only while a period is chosen.
void enableTimeBoxes(Program& p) {
    int disabled = p.ui.readInt(period, Prop::SelectedIndex) == 0 ? 1 : 0;
    p.ui.writeInt(hourBox, Prop::Disabled, disabled);
    p.ui.writeInt(minuteBox, Prop::Disabled, disabled);
}
}  // namespace

std::vector<ControlData> shutdownGroupControls() {
    return {
        control(Kind::TransparentLabel, "透明标签3", group, 5, 35, 58, 16, "关机周期："),
        control(Kind::ComboBox, "关机组合框", group, 69, 33, 152, 20)
            .withItems({"不使用", "当日有效", "每日有效"})
            .on(Event::SelectionChanged, applyShutdownSettings),
        control(Kind::TransparentLabel, "透明标签4", group, 5, 67, 56, 24, "关机时间："),
        control(Kind::TransparentLabel, "透明标签7", group, 75, 67, 21, 24, "时："),
        control(Kind::Edit, "关机时编辑框", group, 101, 67, 32, 24)
            .on(Event::LostFocus, onShutdownHourEditLostFocus),
        control(Kind::TransparentLabel, "透明标签8", group, 140, 67, 21, 24, "分："),
        control(Kind::Edit, "关机分编辑框", group, 165, 67, 32, 24)
            .on(Event::LostFocus, onShutdownMinuteEditLostFocus),
    };
}

std::string shutdownTimeText(const std::string& hour, const std::string& minute) {
    // Padding would turn an empty box into "00", and the next start would
    // then arm a shutdown at midnight that nobody typed. A time that is not
    // two numbers is kept as the empty text: it restores as empty boxes,
    // which match no time.
    if (!numberFromText(hour) || !numberFromText(minute)) return "";
    return padTwo(hour) + padTwo(minute);
}

void applyShutdownSettings(Program& p) {
    if (p.ui.readInt(period, Prop::SelectedIndex) == 2)
        writeSetting(p, "gj", "mr",
                     shutdownTimeText(p.ui.readText(hourBox, Prop::Text), p.ui.readText(minuteBox, Prop::Text)));
    writeSetting(p, "gj", "kq", std::to_string(p.ui.readInt(period, Prop::SelectedIndex)));
    enableTimeBoxes(p);
}

void onShutdownHourEditLostFocus(Program& p) { applyShutdownSettings(p); }
void onShutdownMinuteEditLostFocus(Program& p) { applyShutdownSettings(p); }

// Only the daily period comes back at start; the period for this run only
// ("当日有效") starts as "不使用".
void restoreShutdownSettings(Program& p) {
    if (sameNumber(numberFromText(readSetting(p, "gj", "kq", "0")), 2)) {
        std::string time = readSetting(p, "gj", "mr", "");
        p.ui.writeText(hourBox, Prop::Text, firstChars(time, 2));
        p.ui.writeText(minuteBox, Prop::Text, lastChars(time, 2));
        p.ui.writeInt(period, Prop::SelectedIndex, 2);
    } else {
        p.ui.writeInt(period, Prop::SelectedIndex, 0);
    }
    enableTimeBoxes(p);
}

}  // namespace ql
