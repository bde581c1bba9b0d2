#include "platform/win32/start.h"

#include "platform/win32/libraries.h"
#include "platform/win32/system.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

int runOnWin32(HINSTANCE instance, WindowList windows, const std::function<int(Win32System&, Win32Ui&)>& run) {
    restrictLibrarySearch();  // before anything is loaded at run time
    Win32System system;
    Win32Ui ui(instance, windows(system.runDirectory()), system);
    return run(system, ui);
}

}  // namespace ql::win32
