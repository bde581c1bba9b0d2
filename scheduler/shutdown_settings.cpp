// The "定时关机" group of the options page: the shutdown period and time. The
// controls themselves are the setting in force (the check timer reads them
// every second); the file keeps them for the next start.
#include <string>

#include "core/settings_file.h"
#include "core/texts.h"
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
    const std::string_view group = shutdownGroup.control;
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
    // Only a real time of day is kept, as four digits. Padding the texts as
    // typed would turn an empty box into "00" (a shutdown at midnight nobody
    // typed), and a text of another length would come back at start as
    // another time (22/300 as 22:00). A time that is not one is kept as the
    // empty text: it restores as empty boxes, which match no time.
    std::optional<int> h = wholeNumberIn(hour, 0, 23), m = wholeNumberIn(minute, 0, 59);
    if (!h || !m) return "";
    return padTwo(std::to_string(*h)) + padTwo(std::to_string(*m));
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
// ("当日有效") starts as "不使用". Only a stored time of four digits that is a
// real hour and minute fills the boxes; anything else (a damaged or hand-made
// value such as "22" or "7") leaves them empty rather than arm a shutdown at
// a time that was never typed.
void restoreShutdownSettings(Program& p) {
    if (sameNumber(numberFromText(readSetting(p, settings::shutdownPeriod)), 2)) {
        std::string time = readSetting(p, settings::shutdownTime);
        if (isStoredShutdownTime(time)) {
            p.ui.writeText(shutdownHourEdit, Prop::Text, time.substr(0, 2));
            p.ui.writeText(shutdownMinuteEdit, Prop::Text, time.substr(2, 2));
        }
        p.ui.writeInt(shutdownPeriodBox, Prop::SelectedIndex, 2);
    } else {
        p.ui.writeInt(shutdownPeriodBox, Prop::SelectedIndex, 0);
    }
    enableTimeBoxes(p);
}

bool isStoredShutdownTime(const std::string& time) {
    if (time.size() != 4) return false;
    for (char c : time)
        if (c < '0' || c > '9') return false;
    return wholeNumberIn(time.substr(0, 2), 0, 23) && wholeNumberIn(time.substr(2, 2), 0, 59);
}

}  // namespace ql
