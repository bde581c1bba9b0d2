// The program's entry: the program started on the Win32 runtime, then the
// message loop until MainWindow is destroyed.
#include "platform/win32/start.h"
#include "platform/win32/ui.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ql::win32::startOnWin32(instance, [](const ql::win32::Started& s) { return s.ui.runMessageLoop(); });
}
