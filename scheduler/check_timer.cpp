// The check timer `工具时钟`: once a second it looks whether the shutdown time
// typed on the options page has come, then whether an alarm is due. Seconds
// are never looked at, so a due time matches all through its minute; the two
// flags keep it from firing twice.
#include "assets/asset_names.h"
#include "core/settings_file.h"
#include "core/texts.h"
#include "scheduler/names.h"
#include "scheduler/scheduler.h"

namespace ql {

namespace {
using namespace names::mainWindow;

void checkShutdown(Program& p, const DateTime& now) {
    if (p.ui.readInt(shutdownPeriodBox, Prop::SelectedIndex) <= 0 || p.values.shutdownPromptShown) return;
    // The boxes are read live; a box that holds no number matches no time.
    if (!sameNumber(numberFromText(p.ui.readText(shutdownHourEdit, Prop::Text)), now.hour)) return;
    if (!sameNumber(numberFromText(p.ui.readText(shutdownMinuteEdit, Prop::Text)), now.minute)) return;
    p.values.shutdownPromptShown = true;
    p.ui.loadWindow(names::shutdownCountdown::window, window, false);
}

bool sameMinute(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute;
}

void fireChime(Program& p, const DateTime& now) {
    p.values.reminderOpen = true;
    p.values.lastAlarmMinute = now;
    p.system.playMidi(p.system.assetBytes(asset::chimeTune));
    p.ui.loadWindow(names::alarmReminder::window, window, false);
}

void checkAlarms(Program& p, const DateTime& now) {
    // A reminder that still exists, shown or hidden, holds every alarm back.
    if (p.values.reminderOpen) return;
    // The reminder lives a minute, so it blocks its own minute only while the
    // clock runs on; a clock set back (by the user or a time synchronisation)
    // would meet that minute again after it is gone.
    if (sameMinute(p.values.lastAlarmMinute, now)) return;
    // The settings are taken from the file again only when it changed, so a
    // hand edit is seen at the next tick and an unchanged file costs one
    // look at its size and write time.
    CheckedAlarms& alarms = p.checkedAlarms;
    const unsigned long generation = settingsGeneration(p);
    if (alarms.generation != generation) {
        alarms.type = readSetting(p, settings::alarmType);
        alarms.times = readSetting(p, settings::customAlarmTimes);
        alarms.generation = generation;  // a change meanwhile is taken at the next tick
    }
    std::optional<double> stored = numberFromText(alarms.type);
    auto is = [&](AlarmType type) { return sameNumber(stored, static_cast<int>(type)); };
    if (is(AlarmType::OnTheHour)) {
        if (now.minute == 0) fireChime(p, now);
    } else if (is(AlarmType::OnTheHalfHour)) {
        if (now.minute == 30) fireChime(p, now);
    } else if (is(AlarmType::Custom)) {
        for (const std::string& entry : splitAtBar(alarms.times)) {
            if (alarmMinuteOfDay(entry) != now.hour * 60 + now.minute) continue;
            p.values.reminderOpen = true;
            p.values.lastAlarmMinute = now;
            p.ui.loadWindow(names::alarmReminder::window, window, false);
            p.system.playMidi(p.system.assetBytes(asset::customAlarmTune));
            return;
        }
    }
}
}  // namespace

ControlData checkTimerControl() {
    return control(Kind::Timer, checkTimer.control, tabs.control, 538, 68, 0, 0)
        .withInterval(1000)
        .onPage(optionsPage)
        .on(Event::Tick, checkShutdownAndAlarms);
}

void checkShutdownAndAlarms(Program& p) {
    const DateTime now = p.system.now();  // both checks see the same minute
    checkShutdown(p, now);
    checkAlarms(p, now);
}

}  // namespace ql
