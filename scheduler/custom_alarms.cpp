// The buttons of AlarmWindow that change and keep the alarm settings: add a
// custom alarm, delete the selected one, and save and close.
#include <string>
#include <vector>

#include "core/settings_file.h"
#include "core/texts.h"
#include "scheduler/names.h"
#include "scheduler/scheduler.h"

namespace ql {

using namespace names::alarm;
using names::productName;

std::string alarmTimeText(int hour, int minute) {
    return padTwo(std::to_string(hour)) + ":" + padTwo(std::to_string(minute));
}

std::optional<int> alarmMinuteOfDay(const std::string& entry) {
    auto digit = [&](size_t i) { return entry[i] >= '0' && entry[i] <= '9'; };
    if (entry.size() != 5 || !digit(0) || !digit(1) || entry[2] != ':' || !digit(3) || !digit(4)) return std::nullopt;
    int hour = (entry[0] - '0') * 10 + (entry[1] - '0'), minute = (entry[3] - '0') * 10 + (entry[4] - '0');
    if (hour > 23 || minute > 59) return std::nullopt;
    return hour * 60 + minute;
}

// Only a real time is added: an hour of three digits would be saved by its
// last five characters as another time (123/45 as 23:45), and a minute such
// as 300 would make an entry that never fires. A box that holds no whole
// number in range is refused as an empty one is.
void addCustomAlarm(Program& p) {
    std::optional<int> hour = wholeNumberIn(p.ui.readText(hourEdit, Prop::Text), 0, 23);
    if (!hour) {
        p.ui.messageBox("请输入小时！", productName);
        p.ui.setFocus(hourEdit);
        return;
    }
    std::optional<int> minute = wholeNumberIn(p.ui.readText(minuteEdit, Prop::Text), 0, 59);
    if (!minute) {
        p.ui.messageBox("请输入分钟！", productName);
        p.ui.setFocus(minuteEdit);
        return;
    }
    int index = p.ui.addListItem(alarmList);
    p.ui.setListItemText(alarmList, index, 0, alarmCaption(index + 1, alarmTimeText(*hour, *minute)));
    p.ui.writeText(hourEdit, Prop::Text, "");
    p.ui.writeText(minuteEdit, Prop::Text, "");
    p.ui.setFocus(hourEdit);
    p.ui.writeInt(alarmList, Prop::SelectedItem, index);
}

void deleteCustomAlarm(Program& p) {
    // The others keep their captions; the numbers close up at the next opening.
    int selected = p.ui.readInt(alarmList, Prop::SelectedItem);
    if (selected >= 0) p.ui.deleteListItem(alarmList, selected);
}

// Each item is saved as the entry its caption carries: an added one as its
// HH:MM, one loaded from the file exactly as it was read, even when the file
// was edited by hand into something that is no time.
void saveAlarmSettings(Program& p) {
    writeSetting(p, settings::alarmType, std::to_string(p.ui.readInt(typeBox, Prop::SelectedIndex)));
    std::vector<std::string> times;
    for (int i = 0, n = p.ui.listItemCount(alarmList); i < n; ++i)
        times.push_back(alarmEntry(p.ui.listItemText(alarmList, i, 0)));
    writeSetting(p, settings::customAlarmTimes, joinWithBar(times));
    p.ui.destroyWindow(window);
}

}  // namespace ql
