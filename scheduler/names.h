// The names of the scheduler's windows and controls: the shutdown group on
// MainWindow's options page, AlarmWindow, AlarmReminderWindow and
// ShutdownCountdownWindow.
#pragma once

#include "core/names.h"

namespace ql::names::mainWindow {

// The "定时关机" group, inside `shutdownGroup`.
inline constexpr Ref shutdownPeriodLabel{window, "透明标签3"};
// Its selected index is the shutdown period: 0 is "不使用", 1 "当日有效" and 2 "每日有效". The check timer
// acts on any index above 0, and only index 2 is written to the file with a time and restored at
// start.
inline constexpr Ref shutdownPeriodBox{window, "关机组合框"};
inline constexpr Ref shutdownTimeLabel{window, "透明标签4"};
inline constexpr Ref shutdownHourLabel{window, "透明标签7"};
// Read as text at every tick and compared as a number with the current hour; at start it receives
// the first two digits of a stored HHMM time.
inline constexpr Ref shutdownHourEdit{window, "关机时编辑框"};
inline constexpr Ref shutdownMinuteLabel{window, "透明标签8"};
inline constexpr Ref shutdownMinuteEdit{window, "关机分编辑框"};

// The check timer, on the options page.
inline constexpr Ref checkTimer{window, "工具时钟"};

}  // namespace ql::names::mainWindow

namespace ql::names::alarm {

inline constexpr Ref self{window, ""};
inline constexpr Ref clockLabel{window, "透明标签1"};
inline constexpr Ref typeLabel{window, "透明标签2"};
// Its selected index is saved as the alarm type, which is why the values of AlarmType follow the
// order of its items.
inline constexpr Ref typeBox{window, "设定组合框"};
inline constexpr Ref rule{window, "外形框1"};
inline constexpr Ref customLabel{window, "透明标签3"};
inline constexpr Ref hourLabel{window, "透明标签4"};
inline constexpr Ref hourEdit{window, "时编辑框"};
inline constexpr Ref minuteLabel{window, "透明标签5"};
inline constexpr Ref minuteEdit{window, "分编辑框"};
inline constexpr Ref addButton{window, "增加按钮"};
inline constexpr Ref deleteButton{window, "删除按钮"};
// The first column of each item holds a caption made by alarmCaption; saving turns each caption
// back into its entry with alarmEntry and joins the entries with bars.
inline constexpr Ref alarmList{window, "闹钟列表框"};
inline constexpr Ref okButton{window, "确定按钮"};
inline constexpr Ref clockTimer{window, "时钟1"};

}  // namespace ql::names::alarm

namespace ql::names::alarmReminder {

inline constexpr char window[] = "AlarmReminderWindow";
inline constexpr Ref self{window, ""};
inline constexpr Ref messageLabel{window, "提示标签"};
inline constexpr Ref gotItButton{window, "知道按钮"};
inline constexpr Ref closeButton{window, "关闭图形按钮"};
inline constexpr Ref slideTimer{window, "移动窗口时钟"};
// Each Ref carries the name of its window as well as that of the control, so 时钟1 can recur here,
// in the alarm window and in the countdown window.
inline constexpr Ref closeTimer{window, "时钟1"};

}  // namespace ql::names::alarmReminder

namespace ql::names::shutdownCountdown {

inline constexpr char window[] = "ShutdownCountdownWindow";
inline constexpr Ref self{window, ""};
inline constexpr Ref messageLabel{window, "标签1"};
inline constexpr Ref countdownLabel{window, "提示透明标签"};
inline constexpr Ref shutDownNowButton{window, "立即关机按钮"};
inline constexpr Ref cancelButton{window, "取消按钮"};
inline constexpr Ref countdownTimer{window, "时钟1"};

}  // namespace ql::names::shutdownCountdown
