// The "定时关机" group of the options page: the shutdown period and time. The
// controls themselves are the setting in force (the check timer reads them
// every second); the file keeps them for the next start.
#include <string>

#include "app/settings_file.h"
#include "app/texts.h"
#include "scheduler/names.h"
#include "scheduler/scheduler.h"

namespace ql {

using namespace names::mainWindow;

namespace {
// The time boxes are usable only while a period is chosen.
void enableTimeBoxes(Program& p) {
    int disabled = p.ui.readInt(shutdownPeriodBox, Prop::SelectedIndex) == 0 ? 1 : 0;
    p.ui.writeInt(shutdownHourEdit, Prop::Disabled, disabled);
    p.ui.writeInt(shutdownMinuteEdit, Prop::Disabled, disabled);
}
}  // namespace

std::vector<ControlData> shutdownGroupControls() {
    const std::string& group = shutdownGroup.control;
    return {
        control(Kind::TransparentLabel, shutdownPeriodLabel.control, group, 5, 35, 58, 16, "关机周期："),
        control(Kind::ComboBox, shutdownPeriodBox.control, group, 69, 33, 152, 20)
            .withItems({"不使用", "当日有效", "每日有效"})
            .on(Event::SelectionChanged, applyShutdownSettings),
        control(Kind::TransparentLabel, shutdownTimeLabel.control, group, 5, 67, 56, 24, "关机时间："),
        control(Kind::TransparentLabel, shutdownHourLabel.control, group, 75, 67, 21, 24, "时："),
        control(Kind::Edit, shutdownHourEdit.control, group, 101, 67, 32, 24)
            .on(Event::LostFocus, onShutdownHourEditLostFocus),
        control(Kind::TransparentLabel, shutdownMinuteLabel.control, group, 140, 67, 21, 24, "分："),
        control(Kind::Edit, shutdownMinuteEdit.control, group, 165, 67, 32, 24)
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
    if (p.ui.readInt(shutdownPeriodBox, Prop::SelectedIndex) == 2)
        writeSetting(p, settings::shutdownTime, shutdownTimeText(p.ui.readText(shutdownHourEdit, Prop::Text),
                                                                 p.ui.readText(shutdownMinuteEdit, Prop::Text)));
    writeSetting(p, settings::shutdownPeriod, std::to_string(p.ui.readInt(shutdownPeriodBox, Prop::SelectedIndex)));
    enableTimeBoxes(p);
}

void onShutdownHourEditLostFocus(Program& p) { applyShutdownSettings(p); }
void onShutdownMinuteEditLostFocus(Program& p) { applyShutdownSettings(p); }

// Only the daily period comes back at start; the period for this run only
// ("当日有效") starts as "不使用".
void restoreShutdownSettings(Program& p) {
    if (sameNumber(numberFromText(readSetting(p, settings::shutdownPeriod)), 2)) {
        std::string time = readSetting(p, settings::shutdownTime);
        p.ui.writeText(shutdownHourEdit, Prop::Text, firstChars(time, 2));
        p.ui.writeText(shutdownMinuteEdit, Prop::Text, lastChars(time, 2));
        p.ui.writeInt(shutdownPeriodBox, Prop::SelectedIndex, 2);
    } else {
        p.ui.writeInt(shutdownPeriodBox, Prop::SelectedIndex, 0);
    }
    enableTimeBoxes(p);
}

}  // namespace ql
