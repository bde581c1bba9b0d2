// The notification-area icon and the pop-up menus.
#include "platform/win32/resource_ids.h"
#include "platform/win32/text.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

namespace {
// The program's icon, from the exe's own icon resource, at the system's
// small-icon size; none when the exe has no icon.
Icon smallProgramIcon(HINSTANCE instance) {
    return Icon(static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(QL_PROGRAM_ICON), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                              LR_DEFAULTCOLOR)));
}
}  // namespace

bool Win32Ui::addTray(WindowRec& w, DWORD message) {
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = w.hwnd;
    nid.uID = 1;
    // With version 4 the shell shows the plain tip only when asked to.
    nid.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP | NIF_SHOWTIP;
    nid.uCallbackMessage = trayCallbackMessage;
    nid.hIcon = w.trayIcon ? w.trayIcon.get() : LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wcsncpy(nid.szTip, w.trayTip.c_str(), sizeof nid.szTip / sizeof nid.szTip[0] - 1);
    bool added = Shell_NotifyIconW(message, &nid) != 0;
    if (!added && message == NIM_MODIFY) added = Shell_NotifyIconW(message = NIM_ADD, &nid) != 0;
    // A new icon (also after the shell restarted) asks for the behaviour of
    // version 4; a shell that does not know it keeps sending the old kind.
    if (added && message == NIM_ADD) {
        nid.uVersion = NOTIFYICON_VERSION_4;
        w.trayVersion4 = Shell_NotifyIconW(NIM_SETVERSION, &nid) != 0;
    }
    return added;
}

void Win32Ui::addTrayOrRetry(WindowRec& w, DWORD message) {
    if (w.trayRetry.started(addTray(w, message))) SetTimer(w.hwnd, trayRetryTimer, trayRetryIntervalMs, nullptr);
    else KillTimer(w.hwnd, trayRetryTimer);
}

// The shell refused the icon (busy at log-on, or not started yet): try again
// every little while, so that the program does not sit hidden out of reach.
// A refusal can also be a time-out after the icon went up, so each retry
// asks to change the icon first and adds it only when there is none.
void Win32Ui::retryTray(WindowRec& w) {
    if (!w.trayUp || !w.trayRetry.retrying() || !w.trayRetry.retried(addTray(w, NIM_MODIFY))) {
        KillTimer(w.hwnd, trayRetryTimer);
        w.trayRetry.stop();
    }
}

void Win32Ui::removeTray(WindowRec& w) {
    if (!w.trayUp) return;
    NOTIFYICONDATAW nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = w.hwnd;
    nid.uID = 1;
    Shell_NotifyIconW(NIM_DELETE, &nid);
    KillTimer(w.hwnd, trayRetryTimer);
    w.trayRetry.stop();
    w.trayUp = false;
    w.trayIcon.reset();
}

void Win32Ui::setTrayIcon(const std::string& window, const std::string& tip) {
    WindowRec* w = find(window);
    if (!w) return;
    Icon old = std::move(w->trayIcon);  // goes once the shell has the new one
    w->trayIcon = smallProgramIcon(instance_);
    w->trayTip = wide(tip);
    w->trayUp = true;  // wanted up; retried until the shell takes it
    addTrayOrRetry(*w, NIM_MODIFY);
}

void Win32Ui::removeTrayIcon(const std::string& window) {
    if (WindowRec* w = find(window)) removeTray(*w);
}

void Win32Ui::popupMenu(const std::string& window, const std::string& menu) {
    WindowRec* w = find(window);
    Control* c = w ? w->find(menu) : nullptr;
    if (!c || !c->menu()) return;
    // At the point the shell gave with the tray event, else at the pointer.
    POINT pt{};
    if (menuAnchor_) pt = *menuAnchor_;
    else GetCursorPos(&pt);
    // It drops to the side the system's menus drop to (right-to-left
    // settings and handedness set it).
    UINT align = GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
    // The menu closes when the user clicks elsewhere only if our window is in
    // the foreground, and the WM_NULL lets a second open work at once.
    HWND hwnd = w->hwnd;
    SetForegroundWindow(hwnd);
    EventDispatcher::ModalLoop loop(dispatcher_);  // the menu's own loop runs the program's events meanwhile
    TrackPopupMenu(c->menu(), TPM_RIGHTBUTTON | align, pt.x, pt.y, 0, hwnd, nullptr);
    PostMessageW(hwnd, WM_NULL, 0, 0);
}

}  // namespace ql::win32
