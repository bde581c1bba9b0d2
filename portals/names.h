// The names of the portal windows and of their controls, written once here
// and used by the window data and the handlers alike.
#pragma once

#include "core/names.h"

namespace ql::names::games {
inline constexpr Ref self{window, ""};
inline constexpr Ref tabs{window, "游戏选择夹"};
inline constexpr Ref browser{window, "游戏浏览框"};
inline constexpr Ref closeButton{window, "关闭按钮"};
inline constexpr Ref productLabel{window, "标签1"};
}  // namespace ql::names::games

namespace ql::names::calendar {
inline constexpr Ref self{window, ""};
inline constexpr Ref browser{window, "超文本浏览框1"};
inline constexpr Ref closeButton{window, "关闭图形按钮"};
inline constexpr Ref titleLabel{window, "透明标签1"};
// The calendar page, a web archive in the program's own folder.
inline constexpr char fileName[] = "wnl.mht";
}  // namespace ql::names::calendar

namespace ql::names::shopping {
inline constexpr Ref self{window, ""};
inline constexpr Ref topStrip{window, "样式标签"};
inline constexpr Ref leftStrip{window, "左边标签"};
inline constexpr Ref themeLabel{window, "主题标签"};
inline constexpr Ref tabs{window, "购物选择夹"};
inline constexpr Ref themeBrowser{window, "主题浏览框"};
inline constexpr Ref browser{window, "购物浏览框"};
inline constexpr Ref statusBar{window, "状态条1"};
}  // namespace ql::names::shopping
