#include "platform/win32/start.h"

#include "platform/win32/libraries.h"
#include "platform/win32/system.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

int startOnWin32(HINSTANCE instance, const std::function<int(const Started&)>& run) {
    restrictLibrarySearch();  // before anything is loaded at run time
    Win32System system;
    Win32Ui ui(instance, programWindows(system.runDirectory()), system);
    Program program{ui, system};
    ui.attach(program);
    startProgram(program);
    return run({system, ui, program});
}

}  // namespace ql::win32
