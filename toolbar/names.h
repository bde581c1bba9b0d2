// The names of the toolbar's windows and their controls.
#pragma once

#include "core/names.h"

namespace ql::names::toolbar {
inline const Ref self{window, ""};
inline const Ref slideTimer{window, "时钟1"};
inline const Ref watchTimer{window, "时钟2"};
inline const Ref wordButton{window, "Word按钮"};
inline const Ref excelButton{window, "Excel按钮"};
inline const Ref internetButton{window, "上网按钮"};
inline const Ref qqButton{window, "QQ按钮"};
inline const Ref musicButton{window, "音乐按钮"};
inline const Ref videoButton{window, "电影按钮"};
inline const Ref gamesButton{window, "游戏按钮"};
inline const Ref alarmButton{window, "闹钟按钮"};
inline const Ref shoppingButton{window, "购物按钮"};
inline const Ref moreButton{window, "更多按钮"};
}  // namespace ql::names::toolbar

namespace ql::names::downloadPrompt {
inline constexpr char window[] = "DownloadPromptWindow";
inline const Ref titleLabel{window, "透明标签1"};
inline const Ref closeButton{window, "图形按钮1"};
inline const Ref promptLabel{window, "提示标签"};
inline const Ref yesButton{window, "是按钮"};
inline const Ref noButton{window, "否按钮"};
}  // namespace ql::names::downloadPrompt
