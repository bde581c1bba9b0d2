// Scheduler: alarms and the timed shutdown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/program.h"

namespace ql {

// The alarm types, by their index in the alarm window's type box, which is
// also the number the settings file keeps.
enum class AlarmType { OnTheHour = 0, OnTheHalfHour = 1, Custom = 2, Off = 3 };

// The "定时关机" group of the options page, and the restore of its settings at start.
std::vector<ControlData> shutdownGroupControls();
void restoreShutdownSettings(Program& p);
void applyShutdownSettings(Program& p);
void onShutdownHourEditLostFocus(Program& p);
void onShutdownMinuteEditLostFocus(Program& p);
// HHMM, four digits, of an hour 0-23 and a minute 0-59 typed as whole
// numbers (spaces around them ignored); any other pair gives the empty text.
std::string shutdownTimeText(const std::string& hour, const std::string& minute);
// True for a stored daily time that restores: four digits, a real HHMM.
bool isStoredShutdownTime(const std::string& time);

// The check timer `工具时钟` on the options page, and its tick.
ControlData checkTimerControl();
void checkShutdownAndAlarms(Program& p);

// The shutdown countdown.
WindowData shutdownCountdownWindow();
void startShutdownCountdown(Program& p);
void countDownToShutdown(Program& p);
void shutDownNow(Program& p);
void cancelShutdown(Program& p);
std::string countdownText(int secondsLeft);

// The alarm reminder.
WindowData alarmReminderWindow();
void initializeReminder(Program& p);
void stepReminderSlide(Program& p);
void closeReminder(Program& p);
void dismissReminder(Program& p);
void onGotItButtonClick(Program& p);
void clearReminderOpen(Program& p);
std::string reminderText(const std::string& dateTime);
std::string reminderDateTime(Program& p, const DateTime& when);

// The alarm window and its custom alarm list.
WindowData alarmWindow();
void initializeAlarmWindow(Program& p);
void updateAlarmClock(Program& p);
void updateCustomAlarmControls(Program& p);
void loadAlarmSettings(Program& p);
void addCustomAlarm(Program& p);
void deleteCustomAlarm(Program& p);
void saveAlarmSettings(Program& p);
// HH:MM:SS of the clock.
std::string clockText(const DateTime& when);
// HH:MM of a new custom alarm.
std::string alarmTimeText(int hour, int minute);
// "闹钟" + number + "：" + time.
std::string alarmCaption(int number, const std::string& time);
// The entry a caption made by alarmCaption carries (the time part as it was
// given); another caption gives its last five characters.
std::string alarmEntry(const std::string& caption);
// The minute of the day (hour * 60 + minute) a custom alarm entry names when
// it is a real time written HH:MM, two digits each; nothing for any other
// entry, which never fires.
std::optional<int> alarmMinuteOfDay(const std::string& entry);

}  // namespace ql
