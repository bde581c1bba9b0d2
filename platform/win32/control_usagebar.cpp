// The usage bar. Until it is built it shows as an empty framed box,
// so that the windows that hold one still open.
#include "platform/win32/win32.h"

namespace ql::win32 {

std::unique_ptr<Control> makeUsageBar(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) {
    return makePlaceholder(ui, w, d, id);
}

}  // namespace ql::win32
