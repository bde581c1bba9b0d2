#include "toolbar/toolbar.h"

namespace ql {

// The toolbar's buttons and slide are added with their feature; until then it
// opens empty at its size.
WindowData toolbarWindow() { return {"ToolbarWindow", 66, 548, Frame::None, "", true, "", {}, {}, nullptr}; }
WindowData downloadPromptWindow() {
    return {"DownloadPromptWindow", 375, 190, Frame::None, "", true, "", {}, {}, nullptr};
}

}  // namespace ql
