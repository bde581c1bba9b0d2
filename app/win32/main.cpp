// The program's entry: one copy per Windows user; the program started on the
// Win32 runtime, then the message loop until MainWindow is destroyed.
#include "app/win32/start.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/ui.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    ql::win32::SingleInstance instanceGuard;
    if (!instanceGuard.isFirst()) {
        instanceGuard.askRunningCopyToShow();
        return 0;
    }
    return ql::startOnWin32(instance, [](const ql::Started& s) { return s.ui.runMessageLoop(); });
}
