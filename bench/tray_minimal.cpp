// The yardstick for quorlin.exe: a minimal Win32 program that only puts up a
// tray icon and runs a 1000 ms and a 500 ms timer. Like quorlin.exe it
// writes a small settings file beside itself once its icon is up.
#include <windows.h>
#include <shellapi.h>

#include <string>

static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) return 0;  // the timers tick and do nothing
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"BenchTray";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, L"BenchTray", L"bench", WS_OVERLAPPEDWINDOW, 50, 50, 200, 100, nullptr, nullptr,
                                instance, nullptr);

    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = hwnd;
    nid.uID = 1;
    nid.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    nid.uCallbackMessage = WM_APP + 1;
    nid.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    lstrcpynW(nid.szTip, L"bench", 64);
    Shell_NotifyIconW(NIM_ADD, &nid);

    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring ini(path, n);
    ini = ini.substr(0, ini.find_last_of(L'\\') + 1) + L"bench.ini";
    WritePrivateProfileStringW(L"bench", L"ready", L"1", ini.c_str());

    SetTimer(hwnd, 1, 1000, nullptr);
    SetTimer(hwnd, 2, 500, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
