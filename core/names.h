// The names one part of the program uses for another's windows and controls:
// the product's name, the windows that others open, and the pieces of
// MainWindow that its pages (shell, tools, scheduler) share. Each is written
// here once; every other name lives beside the window data that uses it.
#pragma once

#include "platform/window.h"

namespace ql::names {

inline constexpr char productName[] = "Quorlin电脑助手";

}  // namespace ql::names

namespace ql::names::mainWindow {

inline constexpr char window[] = "MainWindow";
inline constexpr Ref self{window, ""};

// The tab control that holds the pages, and its pages by index.
inline constexpr Ref tabs{window, "高级选择夹1"};
inline constexpr int commonSettingsPage = 0;
inline constexpr int junkCleaningPage = 1;
inline constexpr int softwarePage = 2;
inline constexpr int optionsPage = 3;

// The options page's group that holds the scheduler's shutdown controls.
inline constexpr Ref shutdownGroup{window, "分组框1"};

// The tool pages' controls that entering their page prepares.
inline constexpr Ref cleaningTree{window, "清理树型框"};
inline constexpr Ref softwareBrowser{window, "装机浏览框"};

}  // namespace ql::names::mainWindow

// The windows opened from more than one part of the program.
namespace ql::names::toolbar {
inline constexpr char window[] = "ToolbarWindow";
}
namespace ql::names::games {
inline constexpr char window[] = "GamesWindow";
}
namespace ql::names::calendar {
inline constexpr char window[] = "CalendarWindow";
}
namespace ql::names::shopping {
inline constexpr char window[] = "ShoppingWindow";
}
namespace ql::names::alarm {
inline constexpr char window[] = "AlarmWindow";
}
