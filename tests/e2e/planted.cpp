// A stand-in for a file planted beside a downloaded exe: built as a DLL (to be
// named like a system library) and as a program (named like a system
// program). When it is loaded or started it leaves a marker file beside
// itself, "<its own path>.ran", which a case expects never to appear.
#include <windows.h>

namespace {
void leaveMarker(HMODULE self) {
    wchar_t path[MAX_PATH + 8] = {};
    DWORD n = GetModuleFileNameW(self, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    lstrcatW(path, L".ran");
    HANDLE f = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
}
}  // namespace

#ifdef QL_PLANTED_PROGRAM
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    leaveMarker(nullptr);
    return 0;
}
#else
BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) leaveMarker(self);
    return TRUE;
}
#endif
