// Quick-launch toolbar and its download prompt.
#pragma once

#include "app/program.h"

namespace ql {

WindowData toolbarWindow();
WindowData downloadPromptWindow();

}  // namespace ql
