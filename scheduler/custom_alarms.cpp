// The buttons of AlarmWindow that change and keep the alarm settings: add a
// custom alarm, delete the selected one, and save and close.
#include <string>
#include <vector>

#include "scheduler/scheduler.h"
#include "shell/settings_file.h"
#include "shell/texts.h"

namespace ql {

namespace {
const char* const window = "AlarmWindow";
const char* const productName = "Quorlin电脑助手";
const Ref hourBox{window, "时编辑框"};
const Ref minuteBox{window, "分编辑框"};
const Ref list{window, "闹钟列表框"};
}  // namespace

std::string alarmTimeText(const std::string& hour, const std::string& minute) {
    return padTwo(hour) + ":" + padTwo(minute);
}

void addCustomAlarm(Program& p) {
    std::string hour = p.ui.readText(hourBox, Prop::Text);
    if (hour.empty()) {
        p.ui.messageBox("请输入小时！", 0, productName);
        p.ui.setFocus(hourBox);
        return;
    }
    std::string minute = p.ui.readText(minuteBox, Prop::Text);
    if (minute.empty()) {
        p.ui.messageBox("请输入分钟！", 0, productName);
        p.ui.setFocus(minuteBox);
        return;
    }
    int index = p.ui.addListItem(list);
    p.ui.setListItemText(list, index, 0, alarmCaption(index + 1, alarmTimeText(hour, minute)));
    p.ui.writeText(hourBox, Prop::Text, "");
    p.ui.writeText(minuteBox, Prop::Text, "");
    p.ui.setFocus(hourBox);
    p.ui.writeInt(list, Prop::SelectedItem, index);
}

void deleteCustomAlarm(Program& p) {
    // The others keep their captions; the numbers close up at the next opening.
    int selected = p.ui.readInt(list, Prop::SelectedItem);
    if (selected >= 0) p.ui.deleteListItem(list, selected);
}

void saveAlarmSettings(Program& p) {
    writeSetting(p, "naozhong", "lx", std::to_string(p.ui.readInt({window, "设定组合框"}, Prop::SelectedIndex)));
    std::vector<std::string> times;
    for (int i = 0, n = p.ui.listItemCount(list); i < n; ++i) times.push_back(lastChars(p.ui.listItemText(list, i, 0), 5));
    writeSetting(p, "naozhong", "zdy", joinWithBar(times));
    p.ui.destroyWindow(window);
}

}  // namespace ql
