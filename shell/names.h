// The names of the controls of MainWindow's frame and its options page. Each
// is written here once; the window data and the handlers both use these
// constants. The window's own name and the pieces its pages share are in
// core/names.h; the tool pages and the shutdown group add their controls to
// `names::mainWindow` in tools/names.h and scheduler/names.h.
#pragma once

#include "core/names.h"

namespace ql::names::mainWindow {

// The frame: title strip, side panel and the tray menu.
inline constexpr Ref titleStrip{window, "图片框3"};
inline constexpr Ref titleLabel{window, "透明标签1"};
inline constexpr Ref minimiseButton{window, "最小化按钮"};
inline constexpr Ref closeButton{window, "关闭图形按钮"};
inline constexpr Ref sidePanel{window, "图片框1"};
inline constexpr Ref sideStrip{window, "图片框4"};
inline constexpr Ref shoppingButton{window, "购物按钮"};
inline constexpr Ref alarmButton{window, "闹钟按钮"};
inline constexpr Ref gamesButton{window, "游戏按钮"};
inline constexpr Ref calendarButton{window, "万年历按钮"};
inline constexpr Ref trayMenu{window, "托盘菜单"};
inline constexpr Ref restoreItem{window, "主窗口"};
inline constexpr Ref exitItem{window, "退出程序"};

// The options page.
inline constexpr Ref optionsDivider1{window, "标签1"};
inline constexpr Ref autostartBox{window, "启动选择框"};
inline constexpr Ref toolbarBox{window, "工具栏选择框"};
inline constexpr Ref optionsDivider2{window, "标签2"};
inline constexpr Ref dialUpGroup{window, "分组框2"};
inline constexpr Ref dialUserLabel{window, "透明标签5"};
inline constexpr Ref dialUserEdit{window, "拨号名编辑框"};
inline constexpr Ref dialPasswordLabel{window, "透明标签6"};
inline constexpr Ref dialPasswordEdit{window, "拨号密编辑框"};
inline constexpr Ref dialUpBox{window, "拨号选择框"};
inline constexpr Ref optionsDivider4{window, "标签4"};
inline constexpr Ref aboutText{window, "编辑框1"};

}  // namespace ql::names::mainWindow
