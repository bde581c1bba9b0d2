// The notification-area icon and the pop-up menus.
#include <cstdlib>
#include <cstring>

#include "platform/win32/text.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

namespace {
template <class T>
T readLe(const std::string& bytes, size_t at) {
    T value{};
    if (at + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

// The small image of an .ico file (the directory's entry closest to the
// system's small icon size, the most colours first).
HICON smallIconFromFile(const std::string& ico) {
    if (ico.size() < 6 || readLe<WORD>(ico, 0) != 0 || readLe<WORD>(ico, 2) != 1) return nullptr;
    const int want = GetSystemMetrics(SM_CXSMICON);
    int count = readLe<WORD>(ico, 4);
    long best = -1, bestScore = 0;
    for (int i = 0; i < count; ++i) {
        size_t entry = 6 + 16 * static_cast<size_t>(i);
        if (entry + 16 > ico.size()) break;
        int size = static_cast<unsigned char>(ico[entry]);
        if (size == 0) size = 256;
        int bits = readLe<WORD>(ico, entry + 6);
        DWORD length = readLe<DWORD>(ico, entry + 8), offset = readLe<DWORD>(ico, entry + 12);
        if (offset > ico.size() || length > ico.size() - offset) continue;
        long score = 100000 - 1000L * std::abs(size - want) + bits;
        if (best < 0 || score > bestScore) best = i, bestScore = score;
    }
    if (best < 0) return nullptr;
    size_t entry = 6 + 16 * static_cast<size_t>(best);
    DWORD length = readLe<DWORD>(ico, entry + 8), offset = readLe<DWORD>(ico, entry + 12);
    auto* image = reinterpret_cast<PBYTE>(const_cast<char*>(ico.data() + offset));
    return CreateIconFromResourceEx(image, length, TRUE, 0x00030000, want, want, LR_DEFAULTCOLOR);
}
}  // namespace

void Win32Ui::addTray(WindowRec& w, DWORD message) {
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = w.hwnd;
    nid.uID = 1;
    nid.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    nid.uCallbackMessage = trayCallbackMessage;
    nid.hIcon = w.trayIcon ? w.trayIcon.get() : LoadIconW(instance_, MAKEINTRESOURCEW(1));
    if (!nid.hIcon) nid.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wcsncpy(nid.szTip, w.trayTip.c_str(), sizeof nid.szTip / sizeof nid.szTip[0] - 1);
    if (!Shell_NotifyIconW(message, &nid) && message == NIM_MODIFY) Shell_NotifyIconW(NIM_ADD, &nid);
}

void Win32Ui::removeTray(WindowRec& w) {
    if (!w.trayUp) return;
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = w.hwnd;
    nid.uID = 1;
    Shell_NotifyIconW(NIM_DELETE, &nid);
    w.trayUp = false;
    w.trayIcon.reset();
}

void Win32Ui::setTrayIcon(const std::string& window, const std::string& icon, const std::string& tip) {
    WindowRec* w = find(window);
    if (!w) return;
    Icon old = std::move(w->trayIcon);  // goes once the shell has the new one
    w->trayIcon.reset(smallIconFromFile(icon));  // the exe's own icon when these bytes are no icon
    w->trayTip = wide(tip);
    addTray(*w, w->trayUp ? NIM_MODIFY : NIM_ADD);
    w->trayUp = true;
}

void Win32Ui::setTrayIcon(const std::string& window) {
    if (WindowRec* w = find(window)) removeTray(*w);
}

void Win32Ui::popupMenu(const std::string& window, const std::string& menu) {
    WindowRec* w = find(window);
    Control* c = w ? w->find(menu) : nullptr;
    if (!c || !c->menu()) return;
    POINT pt{};
    GetCursorPos(&pt);
    // The menu closes when the user clicks elsewhere only if our window is in
    // the foreground, and the WM_NULL lets a second open work at once.
    HWND hwnd = w->hwnd;
    SetForegroundWindow(hwnd);
    TrackPopupMenu(c->menu(), TPM_RIGHTBUTTON, pt.x, pt.y, 0, hwnd, nullptr);
    PostMessageW(hwnd, WM_NULL, 0, 0);
}

}  // namespace ql::win32
