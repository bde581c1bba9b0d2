// The program's entry: the Win32 runtime, then the program's start, then the
// message loop until MainWindow is destroyed.
#include "platform/win32/win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The common control classes must be there before the first window.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES |
                                             ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&icc);

    ql::win32::Win32System system;
    ql::win32::Win32Ui ui(instance, ql::programWindows(), system);
    ql::Program program{ui, system};
    ui.attach(program);
    ql::startProgram(program);
    ui.runMessageLoop();
    return 0;
}
