// The controls of MainWindow's three tool pages ("常用设置", "清除垃圾",
// "装机必备"), children of its tab control.
#pragma once

#include "core/names.h"

namespace ql::names::mainWindow {

// "常用设置", left: the control-panel shortcuts.
inline constexpr Ref shortcutsLabel{window, "标签6"};
inline constexpr Ref systemPropertiesButton{window, "系统属性按钮"};
inline constexpr Ref displayPropertiesButton{window, "显示属性按钮"};
inline constexpr Ref soundPropertiesButton{window, "声音属性按钮"};
inline constexpr Ref keyboardPropertiesButton{window, "键盘属性按钮"};
inline constexpr Ref mousePropertiesButton{window, "鼠标属性按钮"};
inline constexpr Ref datePropertiesButton{window, "日期属性按钮"};
inline constexpr Ref internetPropertiesButton{window, "上网属性按钮"};
inline constexpr Ref accountSettingsButton{window, "帐号设置按钮"};
inline constexpr Ref programSettingsButton{window, "程序设置按钮"};
inline constexpr Ref systemInformationButton{window, "系统信息按钮"};

// "常用设置", right: the hardware and resource panel.
inline constexpr Ref hardwareLabel{window, "标签7"};
inline constexpr Ref hardwareText{window, "CPU信息框"};
inline constexpr Ref cpuUsageLabel{window, "透明标签2"};
inline constexpr Ref cpuUsageBar{window, "CPU占用条"};
inline constexpr Ref cpuPercentLabel{window, "CPU透明标签"};
inline constexpr Ref memoryChart{window, "内存使用情况图"};
inline constexpr Ref resourceTimer{window, "时钟2"};

// "清除垃圾" (its tree, `cleaningTree`, is in core/names.h).
inline constexpr Ref cleanButton{window, "清除按钮"};
inline constexpr Ref cleaningProgressLabel{window, "提示透明标签"};

// "装机必备" holds only `softwareBrowser`, in core/names.h.

}  // namespace ql::names::mainWindow
