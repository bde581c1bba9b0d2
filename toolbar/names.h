// The names of the toolbar's windows and their controls.
#pragma once

#include "core/names.h"

namespace ql::names::toolbar {
// The empty control name stands for the window itself: the slide reads its Left and Width and
// moves it through this Ref.
inline constexpr Ref self{window, ""};
// Ticks stepToolbarSlide; decideToolbarSlide sets its interval to 10 ms or to 0.
inline constexpr Ref slideTimer{window, "时钟1"};
// Ticks decideToolbarSlide: 500 ms while docked, 100 ms once the pointer touched the strip, 0
// while hidden.
inline constexpr Ref watchTimer{window, "时钟2"};
inline constexpr Ref wordButton{window, "Word按钮"};
inline constexpr Ref excelButton{window, "Excel按钮"};
inline constexpr Ref internetButton{window, "上网按钮"};
inline constexpr Ref qqButton{window, "QQ按钮"};
inline constexpr Ref musicButton{window, "音乐按钮"};
inline constexpr Ref videoButton{window, "电影按钮"};
inline constexpr Ref gamesButton{window, "游戏按钮"};
inline constexpr Ref alarmButton{window, "闹钟按钮"};
inline constexpr Ref shoppingButton{window, "购物按钮"};
inline constexpr Ref moreButton{window, "更多按钮"};
}  // namespace ql::names::toolbar

namespace ql::names::downloadPrompt {
// offerDownload loads this window modal over the toolbar window.
inline constexpr char window[] = "DownloadPromptWindow";
inline constexpr Ref titleLabel{window, "透明标签1"};
inline constexpr Ref closeButton{window, "图形按钮1"};
inline constexpr Ref promptLabel{window, "提示标签"};
inline constexpr Ref yesButton{window, "是按钮"};
inline constexpr Ref noButton{window, "否按钮"};
}  // namespace ql::names::downloadPrompt
