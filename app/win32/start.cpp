/*
 * Builds the Program on the system and UI that runOnWin32 makes, attaches it to the UI and then
 * starts it, so MainWindow's created event already finds it attached.
 */
#include "app/win32/start.h"

#include "app/start.h"
#include "platform/win32/system.h"
#include "platform/win32/ui.h"

namespace ql {

int startOnWin32(HINSTANCE instance, const std::function<int(const Started&)>& run) {
    return win32::runOnWin32(instance, programWindows, [&](win32::Win32System& system, win32::Win32Ui& ui) {
        // program lives on this callback's stack, so the references that Started hands to run are
        // valid only until run returns.
        Program program{ui, system};
        ui.attach(program);
        startProgram(program);
        return run({system, ui, program});
    });
}

}  // namespace ql
