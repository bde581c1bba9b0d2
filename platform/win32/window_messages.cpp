// The window procedure of the program's windows: one handler per message.
#include "platform/win32/ui.h"

namespace ql::win32 {

// The handlers, each for one message (or two alike); what they do not answer
// goes on to the system's default.
struct Win32Ui::Messages {
    // The button Enter presses, for the dialog manager.
    static LRESULT getDefaultId(Win32Ui& ui, WindowRec& w) {
        Control* focused = ui.controlHolding(w, GetFocus());
        Control* button = w.find(buttonForKey(DialogKey::Enter, *w.data, focused ? &focused->data : nullptr));
        return button ? MAKELRESULT(button->id, DC_HASDEFID) : 0;
    }

    // A control's notice, a menu item chosen, or Esc (and Enter with no
    // default button) from the dialog manager.
    static bool command(Win32Ui& ui, WindowRec& w, WPARAM wParam, LPARAM lParam) {
        if (LOWORD(wParam) == IDCANCEL && !w.byId(IDCANCEL)) {
            ui.pressButton(w, buttonForKey(DialogKey::Escape, *w.data, nullptr));
            return true;
        }
        if (LOWORD(wParam) == IDOK && !w.byId(IDOK)) return true;
        Control* c = w.byId(LOWORD(wParam));
        if (!c) return false;
        if (lParam == 0 && HIWORD(wParam) == 0) {  // a menu item
            if (c->data.kind == Kind::MenuItem) c->raise(Event::Click);
        } else {
            c->command(HIWORD(wParam));
        }
        return true;
    }

    // Check boxes and group boxes take what lies behind them; other
    // controls keep the system's colours (no brush).
    static HBRUSH controlColour(WindowRec& w, WPARAM wParam, LPARAM lParam) {
        Control* c = w.byId(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        HBRUSH brush = c ? c->backgroundBrush() : nullptr;
        if (brush) SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return brush;
    }

    static void timer(Win32Ui& ui, WindowRec& w, WPARAM id) {
        if (id == trayRetryTimer) return ui.retryTray(w);
        if (Control* c = w.byId(static_cast<int>(id))) c->timer();
    }

    // The skin is loaded when first painted: a window kept hidden in the
    // tray costs no picture.
    static void eraseBackground(Win32Ui& ui, WindowRec& w, HDC dc) {
        RECT area;
        GetClientRect(w.hwnd, &area);
        bool drawn = !w.data->background.empty() && drawPicture(dc, w.picture(ui, w.data->background), area);
        if (!drawn) FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    }

    static void size(Win32Ui& ui, WindowRec& w, WPARAM wParam, LPARAM lParam) {
        for (auto& c : w.controls)
            if (c->docked() && c->hwnd) SendMessageW(c->hwnd, WM_SIZE, wParam, lParam);
        // Every size change counts, also one the program asked for (a
        // window maximised when created lays itself out for that size).
        if (wParam != SIZE_MINIMIZED) ui.raise(w, "", Event::Resized);
    }

    // The title band of a frameless window is its caption: the system moves
    // the window while it is dragged. Points over a control never come here
    // (a label passes them on to us).
    static LRESULT hitTest(WindowRec& w, WPARAM wParam, LPARAM lParam) {
        LRESULT hit = DefWindowProcW(w.hwnd, WM_NCHITTEST, wParam, lParam);
        if (hit == HTCLIENT && w.data->titleBand > 0) {
            POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ScreenToClient(w.hwnd, &pt);
            if (pt.y >= 0 && pt.y < w.data->titleBand) return HTCAPTION;
        }
        return hit;
    }

    // Alt+F4 or the system's close: what the window's own close control
    // does; a window without one closes only if it has a system frame. It
    // never ends the program by itself.
    static void close(Win32Ui& ui, WindowRec& w) {
        const std::string& control = closeRequestControl(*w.data);
        if (!control.empty()) ui.pressButton(w, control);
        else if (w.data->frame != Frame::None) ui.raiseClose(w);
    }

    // The event is lParam's low word. Version 4 gives the point the menu
    // belongs at in wParam (x low, y high; signed, for screens left of or
    // above the primary one), and ends each gesture in one message:
    // NIN_SELECT after a left click, NIN_KEYSELECT for Enter or Space on the
    // icon, WM_CONTEXTMENU after a right click and for Shift+F10 or the menu
    // key. Those are the actions; the button messages before them are not
    // passed on, so a click acts once. An older shell sends the button
    // messages alone. The handler sees 1 for a left click and 3 for a right
    // click.
    static void tray(Win32Ui& ui, WindowRec& w, WPARAM wParam, LPARAM lParam) {
        UINT event = LOWORD(lParam);
        std::optional<POINT> anchor;
        std::optional<TrayCode> code;
        if (w.trayVersion4) {
            anchor = POINT{static_cast<short>(LOWORD(wParam)), static_cast<short>(HIWORD(wParam))};
            if (event == NIN_SELECT || event == NIN_KEYSELECT) code = TrayCode::LeftClick;
            else if (event == WM_CONTEXTMENU) code = TrayCode::RightClick;
        } else {
            if (event == WM_LBUTTONUP) code = TrayCode::LeftClick;
            else if (event == WM_RBUTTONUP) code = TrayCode::RightClick;
        }
        if (code) ui.raiseTray(w, static_cast<int>(*code), anchor);
    }

    // The messages registered at run time; false for any other.
    static bool registered(Win32Ui& ui, WindowRec& w, UINT message) {
        if (message == ui.showRequest_ && ui.showRequest_ != 0) {
            // Another start of the program: the start window (the one with
            // the tray icon) shows as a click on its icon shows it.
            if (w.data->trayHandler) ui.raiseTray(w, static_cast<int>(TrayCode::LeftClick), std::nullopt);
            return true;
        }
        if (message == ui.taskbarCreated_ && ui.taskbarCreated_ != 0) {
            // The shell restarted: put the icon back (retried if refused).
            if (w.trayUp) ui.addTrayOrRetry(w, NIM_ADD);
            return true;
        }
        return false;
    }
};

LRESULT Win32Ui::windowMessage(WindowRec& w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case DM_GETDEFID: return Messages::getDefaultId(*this, w);
        case WM_COMMAND:
            if (Messages::command(*this, w, wParam, lParam)) return 0;
            break;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (Control* c = w.byId(static_cast<int>(header->idFrom))) return c->notify(header);
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (HBRUSH brush = Messages::controlColour(w, wParam, lParam)) return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_TIMER: Messages::timer(*this, w, wParam); return 0;
        case WM_ERASEBKGND:
        case WM_PRINTCLIENT: Messages::eraseBackground(*this, w, reinterpret_cast<HDC>(wParam)); return 1;
        case WM_SIZE: Messages::size(*this, w, wParam, lParam); break;
        case WM_MOUSEMOVE: raise(w, "", Event::MouseMoved); break;
        case WM_NCHITTEST: return Messages::hitTest(w, wParam, lParam);
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONUP:
            // The band only moves the window: a right click on it opens no
            // system menu, as on a strip that is drawn rather than framed.
            if (wParam == HTCAPTION && w.data->frame == Frame::None) return 0;
            break;
        case WM_DISPLAYCHANGE:  // the screen has a new size
            screen_.reset();
            raise(w, "", Event::DisplayChanged);
            break;
        case WM_SETTINGCHANGE: screen_.reset(); break;  // the screen may have a new size
        case WM_MOUSEACTIVATE:
            // A click on a tool strip (or on one of its buttons, whose default
            // asks here) leaves the active window and its focus where they are.
            if (w.data->toolStrip) return MA_NOACTIVATE;
            break;
        case WM_CLOSE: Messages::close(*this, w); return 0;
        case WM_ENDSESSION:
            if (wParam) removeTray(w);
            return 0;
        case trayCallbackMessage: Messages::tray(*this, w, wParam, lParam); return 0;
        default:
            if (Messages::registered(*this, w, message)) return 0;
            break;
    }
    return DefWindowProcW(w.hwnd, message, wParam, lParam);
}

}  // namespace ql::win32
