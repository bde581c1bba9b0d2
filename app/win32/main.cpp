// The program's entry: one copy per Windows user; the program started on the
// Win32 runtime, then the message loop until MainWindow is destroyed.
#include "app/win32/start.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/ui.h"

#include <cstdlib>

// What an uncaught exception does: the process ends at once (abort), as the
// C++ runtime's default handler also does in the end. That default first
// prints the exception's type to the standard error, which a GUI program does
// not have, and takes the runtime's name demangler (some 40 KB of code) into
// the program to do so. Defining the default handler here, in the program's
// own objects, keeps the runtime's one and the demangler out of the link.
namespace __gnu_cxx {
void __verbose_terminate_handler();
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    ql::win32::SingleInstance instanceGuard;
    if (!instanceGuard.isFirst()) {
        instanceGuard.askRunningCopyToShow();
        return 0;
    }
    return ql::startOnWin32(instance, [](const ql::Started& s) { return s.ui.runMessageLoop(); });
}
