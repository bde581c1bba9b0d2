// The names of the scheduler's windows and controls: the shutdown group on
// MainWindow's options page, AlarmWindow, AlarmReminderWindow and
// ShutdownCountdownWindow.
#pragma once

#include "core/names.h"

namespace ql::names::mainWindow {

// The "定时关机" group, inside `shutdownGroup`.
inline const Ref shutdownPeriodLabel{window, "透明标签3"};
inline const Ref shutdownPeriodBox{window, "关机组合框"};
inline const Ref shutdownTimeLabel{window, "透明标签4"};
inline const Ref shutdownHourLabel{window, "透明标签7"};
inline const Ref shutdownHourEdit{window, "关机时编辑框"};
inline const Ref shutdownMinuteLabel{window, "透明标签8"};
inline const Ref shutdownMinuteEdit{window, "关机分编辑框"};

// The check timer, on the options page.
inline const Ref checkTimer{window, "工具时钟"};

}  // namespace ql::names::mainWindow

namespace ql::names::alarm {

inline const Ref self{window, ""};
inline const Ref clockLabel{window, "透明标签1"};
inline const Ref typeLabel{window, "透明标签2"};
inline const Ref typeBox{window, "设定组合框"};
inline const Ref rule{window, "外形框1"};
inline const Ref customLabel{window, "透明标签3"};
inline const Ref hourLabel{window, "透明标签4"};
inline const Ref hourEdit{window, "时编辑框"};
inline const Ref minuteLabel{window, "透明标签5"};
inline const Ref minuteEdit{window, "分编辑框"};
inline const Ref addButton{window, "增加按钮"};
inline const Ref deleteButton{window, "删除按钮"};
inline const Ref alarmList{window, "闹钟列表框"};
inline const Ref okButton{window, "确定按钮"};
inline const Ref clockTimer{window, "时钟1"};

}  // namespace ql::names::alarm

namespace ql::names::alarmReminder {

inline constexpr char window[] = "AlarmReminderWindow";
inline const Ref self{window, ""};
inline const Ref messageLabel{window, "提示标签"};
inline const Ref gotItButton{window, "知道按钮"};
inline const Ref closeButton{window, "关闭图形按钮"};
inline const Ref slideTimer{window, "移动窗口时钟"};
inline const Ref closeTimer{window, "时钟1"};

}  // namespace ql::names::alarmReminder

namespace ql::names::shutdownCountdown {

inline constexpr char window[] = "ShutdownCountdownWindow";
inline const Ref self{window, ""};
inline const Ref messageLabel{window, "标签1"};
inline const Ref countdownLabel{window, "提示透明标签"};
inline const Ref shutDownNowButton{window, "立即关机按钮"};
inline const Ref cancelButton{window, "取消按钮"};
inline const Ref countdownTimer{window, "时钟1"};

}  // namespace ql::names::shutdownCountdown
