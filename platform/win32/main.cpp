// The program's entry: the Win32 runtime, then the program's start, then the
// message loop until MainWindow is destroyed.
#include "platform/win32/win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    ql::win32::Win32System system;
    ql::win32::Win32Ui ui(instance, ql::programWindows(), system);
    ql::Program program{ui, system};
    ui.attach(program);
    ql::startProgram(program);
    ui.runMessageLoop();
    return 0;
}
