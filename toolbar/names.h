// The names of the toolbar's windows and their controls.
#pragma once

#include "platform/window.h"

namespace ql::names::toolbar {
inline constexpr char window[] = "ToolbarWindow";
}  // namespace ql::names::toolbar

namespace ql::names::downloadPrompt {
inline constexpr char window[] = "DownloadPromptWindow";
}  // namespace ql::names::downloadPrompt
