// The window runtime over Win32: windows from window data, their properties,
// the event queue and the message loop.
#include "platform/win32/ui.h"

#include <algorithm>
#include <cwchar>

#include "platform/win32/control_id.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/single_instance.h"
#include "platform/tab_order.h"
#include "platform/win32/text.h"

namespace ql::win32 {

namespace {
// Posted to the dispatcher window to run the queued events.
const UINT drainEventsMessage = WM_APP + 2;
const wchar_t* const windowClass = L"QlWindow";
const wchar_t* const dispatcherClass = L"QlDispatch";

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* rec = static_cast<WindowRec*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        rec->hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(rec));
    }
    auto* rec = reinterpret_cast<WindowRec*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!rec || message == WM_NCCREATE) return DefWindowProcW(hwnd, message, wParam, lParam);
    return rec->ui->windowMessage(*rec, message, wParam, lParam);
}

LRESULT CALLBACK dispatcherProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == drainEventsMessage) {
        if (auto* ui = reinterpret_cast<Win32Ui*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) ui->drainQueued();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A window's place on the screen as the user sees it. A maximised window's
// frame hangs over the edges of the work area; what shows is the work area.
RECT visibleRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT shown;
    if (IsZoomed(hwnd) && GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor) &&
        IntersectRect(&shown, &r, &monitor.rcWork))
        return shown;
    return r;
}
}  // namespace

// A change made by the program's own code: Win32's notifications about it
// raise no event.
struct Win32Ui::Writing {
    explicit Writing(Win32Ui& ui) : ui_(ui) { ++ui_.codeWriting_; }
    ~Writing() { --ui_.codeWriting_; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    Win32Ui& ui_;
};

Win32Ui::Win32Ui(HINSTANCE instance, std::vector<WindowData> windows, Assets& assets)
    : instance_(instance), windowData_(std::move(windows)), assets_(assets) {
    registerCommonControls();  // before the first window and its controls
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(QL_PROGRAM_ICON));
    if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.lpszClassName = windowClass;
    RegisterClassExW(&wc);

    WNDCLASSEXW dc{};
    dc.cbSize = sizeof dc;
    dc.lpfnWndProc = dispatcherProc;
    dc.hInstance = instance_;
    dc.lpszClassName = dispatcherClass;
    RegisterClassExW(&dc);
    dispatcherWindow_ = CreateWindowExW(0, dispatcherClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance_, nullptr);
    if (!dispatcherWindow_) debugFailure("window not created: the event dispatcher", GetLastError());
    SetWindowLongPtrW(dispatcherWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    showRequest_ = showRequestMessage();
}

Win32Ui::~Win32Ui() {
    endProgram();
    if (dispatcherWindow_) DestroyWindow(dispatcherWindow_);
}

const WindowData* Win32Ui::data(const std::string& window) const {
    for (const auto& w : windowData_)
        if (w.name == window) return &w;
    return nullptr;
}

WindowRec* Win32Ui::find(std::string_view window) const {
    for (const auto& w : windows_)
        if (w->data->name == window) return w.get();
    return nullptr;
}

WindowRec* Win32Ui::find(long long serial) const {
    for (const auto& w : windows_)
        if (w->serial == serial) return w.get();
    return nullptr;
}

Control* Win32Ui::find(const Ref& ref) const {
    WindowRec* w = find(ref.window);
    return w ? w->find(ref.control) : nullptr;
}

Control* WindowRec::find(std::string_view name) const {
    for (const auto& c : controls)
        if (c->data.name == name) return c.get();
    return nullptr;
}

Control* WindowRec::byId(int id) const {
    for (const auto& c : controls)
        if (c->id == id) return c.get();
    return nullptr;
}

const Picture& WindowRec::picture(Win32Ui& runtime, const std::string& name) {
    auto it = pictures.find(name);
    if (it == pictures.end()) it = pictures.emplace(name, loadPicture(runtime.assets().assetBytes(name))).first;
    return it->second;
}

// --- events ---

// The events of our windows, raised from their window procedures, run from
// the dispatcher window's message: never inside the procedure that saw them.
void Win32Ui::raise(const WindowRec& window, const std::string& control, Event event) {
    if (program_) dispatcher_.post(eventOf(window.serial, control, event));
}

void Win32Ui::tick(WindowRec& window, const std::string& timer) {
    // A timer ticks from the window's own procedure, where nothing of the
    // timer is used after its handler: when it may run now, it runs at once
    // (the common case, every second), without a message to the dispatcher.
    if (program_) dispatcher_.raise(eventOf(window.serial, timer, Event::Tick));
}

void Win32Ui::raiseTray(const WindowRec& window, int code, std::optional<POINT> anchor) {
    if (!program_) return;
    QueuedEvent e;
    e.what = QueuedEvent::What::Tray;
    e.window = window.serial;
    e.code = code;
    if (anchor) e.anchor = std::make_pair(static_cast<int>(anchor->x), static_cast<int>(anchor->y));
    dispatcher_.post(std::move(e));
}

void Win32Ui::raiseClose(const WindowRec& window) {
    if (!program_) return;
    QueuedEvent e;
    e.what = QueuedEvent::What::Close;
    e.window = window.serial;
    e.event = Event::Destroyed;
    dispatcher_.post(std::move(e));
}

void Win32Ui::drainQueued() {
    drainPosted_ = false;
    dispatcher_.drain();
}

void Win32Ui::wake() {
    if (drainPosted_ || !dispatcherWindow_ || !dispatcher_.anyRunnable()) return;
    drainPosted_ = PostMessageW(dispatcherWindow_, drainEventsMessage, 0, 0) != 0;
}

bool Win32Ui::timerRuns(long long window, const std::string& timer) {
    WindowRec* w = find(window);
    Control* c = w ? w->find(timer) : nullptr;
    int interval = 0;
    return c && c->readInt(Prop::Interval, interval) && interval > 0;
}

void Win32Ui::deliver(const QueuedEvent& e) {
    WindowRec* w = find(e.window);
    if (!w) return;
    switch (e.what) {
        case QueuedEvent::What::Control:
            if (Control* c = w->find(e.control)) dispatcher_.runHandlers(e, c->data.events);
            break;
        case QueuedEvent::What::Window: dispatcher_.runHandlers(e, w->data->events); break;
        case QueuedEvent::What::Tray: {
            std::optional<POINT> previous = menuAnchor_;
            menuAnchor_.reset();
            if (e.anchor) menuAnchor_ = POINT{e.anchor->first, e.anchor->second};
            dispatcher_.runTrayHandler(e, w->data->trayHandler);
            menuAnchor_ = previous;
            break;
        }
        case QueuedEvent::What::Close: destroyWindow(w->data->name); break;
    }
}

// --- windows ---

void Win32Ui::loadStartWindow(const std::string& window) {
    startWindow_ = window;
    loadWindow(window, "", false);
}

void Win32Ui::loadWindow(const std::string& window, const std::string& owner, bool modal) {
    if (ended_) return;
    if (WindowRec* open = find(window)) return showAgain(*open);  // an open window is not made twice
    const WindowData* d = data(window);
    if (!d) return;
    WindowRec* ownerRec = owner.empty() ? nullptr : find(owner);

    auto rec = std::make_unique<WindowRec>();
    rec->ui = this;
    rec->data = d;
    rec->serial = nextSerial_++;
    rec->owner = ownerRec ? owner : "";
    rec->modal = modal && ownerRec;
    WindowRec* raw = rec.get();
    {
        Writing writing(*this);
        if (!createFrame(*raw, ownerRec ? ownerRec->hwnd : nullptr)) return;
        windows_.push_back(std::move(rec));
        createControls(*raw);
        if (raw->modal) EnableWindow(ownerRec->hwnd, FALSE);
    }
    long long serial = raw->serial;
    dispatcher_.raise(eventOf(serial, "", Event::Created));  // at once, as the system sends it
    if ((raw = find(serial)) && d->visible) showLoaded(*raw);
}

// A window loaded again is shown and activated (a notice only shown).
void Win32Ui::showAgain(WindowRec& w) {
    Writing writing(*this);
    if (w.data->withoutFocus) {
        ShowWindow(w.hwnd, SW_SHOWNOACTIVATE);
        return;
    }
    ShowWindow(w.hwnd, IsIconic(w.hwnd) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(w.hwnd);
}

bool Win32Ui::createFrame(WindowRec& w, HWND owner) {
    const WindowData& d = *w.data;
    DWORD style = WS_CLIPCHILDREN;
    switch (d.frame) {
        case Frame::None: style |= WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX; break;
        case Frame::Fixed: style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX; break;
        case Frame::Sizable: style |= WS_OVERLAPPEDWINDOW; break;
    }
    // The main window, a warning and a modal dialog open in the middle of
    // the work area, clear of the toolbar and of the taskbar; the other
    // windows keep their place.
    int left = d.left, top = d.top;
    RECT work{};
    if ((d.name == startWindow_ || d.inFront || w.modal) && SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
        left = work.left + std::max(0, static_cast<int>(work.right - work.left) - d.width) / 2;
        top = work.top + std::max(0, static_cast<int>(work.bottom - work.top) - d.height) / 2;
    }
    // A warning and a notice that appears by itself stay above other
    // windows: the program lives in the tray, and Windows may keep a
    // window it opens behind the one the user works in.
    DWORD exStyle = WS_EX_CONTROLPARENT | (d.inFront || d.withoutFocus ? WS_EX_TOPMOST : 0);
    if (d.toolStrip) exStyle |= WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    HWND hwnd = CreateWindowExW(exStyle, windowClass, wide(d.caption).c_str(), style, left, top, d.width, d.height,
                                owner, nullptr, instance_, &w);
    if (!hwnd) debugFailure("window not created: " + d.name, GetLastError());
    return hwnd != nullptr;
}

// The controls, each made after its data parent so that it lies on top of it.
void Win32Ui::createControls(WindowRec& w) {
    const WindowData& d = *w.data;
    std::vector<bool> made(d.controls.size(), false);
    for (size_t i = 0; i < d.controls.size(); ++i)
        w.controls.push_back(makeControl(*this, w, d.controls[i], controlId(i)));
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < w.controls.size(); ++i) {
            Control& c = *w.controls[i];
            if (made[i]) continue;
            Control* parent = c.data.parent.empty() ? nullptr : w.find(c.data.parent);
            if (parent) {
                size_t pi = static_cast<size_t>(std::find_if(w.controls.begin(), w.controls.end(),
                                                             [&](const auto& o) { return o.get() == parent; }) -
                                                w.controls.begin());
                if (!made[pi]) continue;
            }
            layout(w, c);
            c.create();
            if (c.hwnd) SetWindowPos(c.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            made[i] = progress = true;
        }
    }
    applyStates(w);
    if (Control* def = d.defaultButton.empty() ? nullptr : w.find(d.defaultButton))
        if (def->hwnd) SendMessageW(def->hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
}

// A window shown once its created event has run: a notice where it stands
// in the z-order without becoming active, any other window active with the
// focus on its default button; painted before the program goes on.
void Win32Ui::showLoaded(WindowRec& w) {
    Writing writing(*this);
    const WindowData& d = *w.data;
    if (d.withoutFocus) {
        ShowWindow(w.hwnd, SW_SHOWNOACTIVATE);
    } else {
        ShowWindow(w.hwnd, w.showCommand);
        if (d.inFront) SetForegroundWindow(w.hwnd);
        Control* def = d.defaultButton.empty() ? nullptr : w.find(d.defaultButton);
        if (def && def->hwnd && GetActiveWindow() == w.hwnd) SetFocus(def->hwnd);
    }
    UpdateWindow(w.hwnd);
}

void Win32Ui::destroyWindow(const std::string& window) {
    WindowRec* w = find(window);
    if (!w) return;
    long long serial = w->serial;
    // Owned windows go with their owner.
    for (;;) {
        std::string owned;
        for (const auto& o : windows_)
            if (o->owner == window) owned = o->data->name;
        if (owned.empty()) break;
        destroyWindow(owned);
    }
    if (!(w = find(serial))) return;
    dispatcher_.raise(eventOf(serial, "", Event::Destroyed));  // at once
    if (!(w = find(serial))) return;
    {
        Writing writing(*this);
        if (w->modal)
            if (WindowRec* owner = find(w->owner)) EnableWindow(owner->hwnd, TRUE);  // before it goes, so the owner takes the focus
        removeTray(*w);
        SetWindowLongPtrW(w->hwnd, GWLP_USERDATA, 0);
        DestroyWindow(w->hwnd);
        windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [&](const auto& p) { return p->serial == serial; }),
                       windows_.end());
    }
    if (window == startWindow_) endProgram();
}

void Win32Ui::endProgram() {
    if (ended_) return;
    ended_ = true;
    dispatcher_.end();
    Writing writing(*this);
    while (!windows_.empty()) {
        WindowRec& w = *windows_.back();
        removeTray(w);
        SetWindowLongPtrW(w.hwnd, GWLP_USERDATA, 0);
        DestroyWindow(w.hwnd);
        windows_.pop_back();
    }
    PostQuitMessage(0);
}

bool Win32Ui::isLoaded(const std::string& window) const { return find(window) != nullptr; }

int Win32Ui::runMessageLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab and the arrow keys move between the controls of our windows.
        // Only keys concern the dialog manager; asking for the active window
        // is a round trip to the server under Wine, so timer ticks skip it.
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
            if (tabKey(msg)) continue;
            HWND active = GetActiveWindow();
            if (active && GetWindowLongPtrW(active, GWLP_USERDATA) && IsDialogMessageW(active, &msg)) continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

Control* Win32Ui::controlHolding(WindowRec& w, HWND hwnd) const {
    for (HWND at = hwnd; at && at != w.hwnd; at = GetParent(at))
        for (const auto& c : w.controls)
            if (c->hwnd == at) return c.get();
    return nullptr;
}

bool Win32Ui::tabKey(const MSG& msg) {
    if (msg.wParam != VK_TAB || (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP)) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;  // Ctrl+Tab: the control's own
    HWND active = GetActiveWindow();
    WindowRec* w = nullptr;
    for (const auto& rec : windows_)
        if (rec->hwnd == active) w = rec.get();
    if (!w || (msg.hwnd != active && !IsChild(active, msg.hwnd))) return false;
    if (msg.message == WM_KEYUP) return true;
    std::vector<std::string> order = tabOrder(*w->data);
    if (GetKeyState(VK_SHIFT) < 0) std::reverse(order.begin(), order.end());
    Control* current = controlHolding(*w, GetFocus());
    auto at = current ? std::find(order.begin(), order.end(), current->data.name) : order.end();
    size_t start = at == order.end() ? 0 : static_cast<size_t>(at - order.begin()) + 1;
    for (size_t i = 0; i < order.size(); ++i) {
        Control* next = w->find(order[(start + i) % order.size()]);
        if (!next || !next->hwnd || !IsWindowVisible(next->hwnd) || !IsWindowEnabled(next->hwnd)) continue;
        SetFocus(next->hwnd);
        // As in a dialog: an edit box reached by Tab has its text selected.
        if (next->data.kind == Kind::Edit || next->data.kind == Kind::PasswordEdit)
            SendMessageW(next->hwnd, EM_SETSEL, 0, -1);
        return true;
    }
    return true;
}

void Win32Ui::pressButton(WindowRec& w, const std::string& button) {
    Control* c = button.empty() ? nullptr : w.find(button);
    if (c && c->hwnd && IsWindowVisible(c->hwnd) && IsWindowEnabled(c->hwnd)) c->raise(Event::Click);
}

// --- controls: place, visibility, enabled state ---

void Win32Ui::layout(WindowRec& window, Control& c) {
    c.host = window.hwnd;
    c.offsetX = c.offsetY = 0;
    Control* parent = c.data.parent.empty() ? nullptr : window.find(c.data.parent);
    if (!parent || parent->data.kind == Kind::Menu) return;
    if (parent->holdsChildren() && parent->hwnd) {
        c.host = parent->hwnd;
    } else {
        c.host = parent->host ? parent->host : window.hwnd;
        c.offsetX = parent->offsetX + parent->left;
        c.offsetY = parent->offsetY + parent->top;
    }
}

void Win32Ui::place(Control& c) {
    if (!c.hwnd) return;
    if (c.docked()) {
        RECT r;
        GetClientRect(c.host, &r);
        SendMessageW(c.hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
        return;
    }
    c.moved();
    SetWindowPos(c.hwnd, nullptr, c.offsetX + c.left, c.offsetY + c.top, c.width, c.windowHeight(c.height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Ui::placeControls(WindowRec& window) {
    Writing writing(*this);
    for (auto& c : window.controls) {
        layout(window, *c);
        place(*c);
    }
}

bool Win32Ui::effectiveShown(const WindowRec& window, const Control& c) const {
    const Control* at = &c;
    for (int depth = 0; depth < 64; ++depth) {
        if (!at->shown) return false;
        Control* parent = at->data.parent.empty() ? nullptr : window.find(at->data.parent);
        if (!parent) return true;
        if (!parent->showsPage(at->data.page)) return false;
        at = parent;
    }
    return true;
}

bool Win32Ui::effectiveEnabled(const WindowRec& window, const Control& c) const {
    const Control* at = &c;
    for (int depth = 0; depth < 64 && at; ++depth) {
        if (at->disabled) return false;
        at = at->data.parent.empty() ? nullptr : window.find(at->data.parent);
    }
    return true;
}

void Win32Ui::applyStates(WindowRec& window) {
    Writing writing(*this);
    for (auto& c : window.controls) {
        if (!c->hwnd) continue;
        bool show = effectiveShown(window, *c);
        if (show != ((GetWindowLongW(c->hwnd, GWL_STYLE) & WS_VISIBLE) != 0)) ShowWindow(c->hwnd, show ? SW_SHOWNA : SW_HIDE);
        bool enable = effectiveEnabled(window, *c);
        if (enable != (IsWindowEnabled(c->hwnd) != 0)) EnableWindow(c->hwnd, enable);
    }
}

// --- properties ---

int Win32Ui::readInt(const Ref& ref, Prop prop) {
    WindowRec* w = find(ref.window);
    if (!w) return 0;
    if (ref.control.empty()) {
        RECT r = visibleRect(w->hwnd);
        switch (prop) {
            case Prop::Left: return r.left;
            case Prop::Top: return r.top;
            case Prop::Width: return r.right - r.left;
            case Prop::Height: return r.bottom - r.top;
            case Prop::Visible: return IsWindowVisible(w->hwnd) ? 1 : 0;
            case Prop::Disabled: return IsWindowEnabled(w->hwnd) ? 0 : 1;
            case Prop::WindowState: return IsIconic(w->hwnd) ? 1 : IsZoomed(w->hwnd) ? 4 : 0;
            default: return 0;
        }
    }
    Control* c = w->find(ref.control);
    if (!c) return 0;
    int value = 0;
    if (c->readInt(prop, value)) return value;
    switch (prop) {
        case Prop::Left: return c->left;
        case Prop::Top: return c->top;
        case Prop::Width: return c->width;
        case Prop::Height: return c->height;
        case Prop::Visible: return c->shown ? 1 : 0;
        case Prop::Disabled: return c->disabled ? 1 : 0;
        case Prop::SelectedIndex:
        case Prop::SelectedItem: return -1;
        default: return 0;
    }
}

void Win32Ui::writeInt(const Ref& ref, Prop prop, int value) {
    switch (prop) {  // geometry, of a window or a control
        case Prop::Left: return moveAndResize(ref, value, std::nullopt, std::nullopt, std::nullopt);
        case Prop::Top: return moveAndResize(ref, std::nullopt, value, std::nullopt, std::nullopt);
        case Prop::Width: return moveAndResize(ref, std::nullopt, std::nullopt, value, std::nullopt);
        case Prop::Height: return moveAndResize(ref, std::nullopt, std::nullopt, std::nullopt, value);
        default: break;
    }
    WindowRec* w = find(ref.window);
    if (!w) return;
    Writing writing(*this);
    if (ref.control.empty()) {
        switch (prop) {
            case Prop::Visible:
                ShowWindow(w->hwnd, value ? (w->data->withoutFocus ? SW_SHOWNOACTIVATE : SW_SHOW) : SW_HIDE);
                if (value && w->data->name == startWindow_) SetForegroundWindow(w->hwnd);
                // Painted now, before the handler goes on: the main window is
                // whole before the tray icon goes, never black for a moment.
                if (value) UpdateWindow(w->hwnd);
                return;
            case Prop::Disabled: EnableWindow(w->hwnd, value ? FALSE : TRUE); return;
            case Prop::WindowState: {
                // 1 minimised, 4 maximised, anything else normal. A window not
                // shown yet (written in its created event) shows so when loaded.
                int command = value == 1 ? SW_MINIMIZE : value == 4 ? SW_MAXIMIZE : SW_RESTORE;
                if (IsWindowVisible(w->hwnd)) ShowWindow(w->hwnd, command);
                else w->showCommand = value == 1 ? SW_SHOWMINNOACTIVE : value == 4 ? SW_SHOWMAXIMIZED : SW_SHOW;
                return;
            }
            default: return;
        }
    }
    Control* c = w->find(ref.control);
    if (!c || c->writeInt(prop, value)) return;
    if (prop != Prop::Visible && prop != Prop::Disabled) return;
    (prop == Prop::Visible ? c->shown : c->disabled) = value != 0;
    applyStates(*w);
}

std::string Win32Ui::readText(const Ref& ref, Prop prop) {
    WindowRec* w = find(ref.window);
    if (!w) return "";
    if (ref.control.empty()) return windowText(w->hwnd);
    Control* c = w->find(ref.control);
    if (!c) return "";
    std::string value;
    if (c->readText(prop, value)) return value;
    return c->hwnd && (prop == Prop::Caption || prop == Prop::Text) ? windowText(c->hwnd) : "";
}

void Win32Ui::writeText(const Ref& ref, Prop prop, const std::string& value) {
    WindowRec* w = find(ref.window);
    if (!w) return;
    Writing writing(*this);
    if (ref.control.empty()) {
        if (prop == Prop::Caption || prop == Prop::Title || prop == Prop::Text) SetWindowTextW(w->hwnd, wide(value).c_str());
        return;
    }
    Control* c = w->find(ref.control);
    if (!c || c->writeText(prop, value)) return;
    if (c->hwnd && (prop == Prop::Caption || prop == Prop::Text)) {
        SetWindowTextW(c->hwnd, wide(value).c_str());
        // A handler that writes a label and then works on (the cleaning
        // jobs) would leave it unpainted until it returns: paint it now.
        // This sends the label its paint message alone; no other event runs.
        bool label = c->data.kind == Kind::Label || c->data.kind == Kind::TransparentLabel;
        if (label && dispatcher_.running()) UpdateWindow(c->hwnd);
    }
}

void Win32Ui::writeReal(const Ref& ref, Prop prop, double value) {
    Writing writing(*this);
    if (Control* c = find(ref)) c->writeReal(prop, value);
}

namespace {
// Puts a message box, as it first shows, in the middle of the window that
// raised it, kept inside the work area. The hook acts once, on the box (a
// dialog owned by our window that waits for it), and then takes itself off:
// the owner, activated again as the box closes, and every other window stay
// where they are.
LRESULT CALLBACK centreOverOwner(int code, WPARAM wParam, LPARAM lParam) {
    if (code != HCBT_ACTIVATE) return CallNextHookEx(nullptr, code, wParam, lParam);
    HWND box = reinterpret_cast<HWND>(wParam);
    HWND owner = GetWindow(box, GW_OWNER);
    wchar_t boxClass[16] = L"", ownerClass[16] = L"";
    if (!owner || !GetClassNameW(box, boxClass, 16) || wcscmp(boxClass, L"#32770") != 0 ||
        !GetClassNameW(owner, ownerClass, 16) || wcscmp(ownerClass, windowClass) != 0)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    auto* rec = reinterpret_cast<WindowRec*>(GetWindowLongPtrW(owner, GWLP_USERDATA));
    if (!rec || !rec->boxHook) return CallNextHookEx(nullptr, code, wParam, lParam);
    HHOOK hook = rec->boxHook;
    rec->boxHook = nullptr;
    UnhookWindowsHookEx(hook);
    RECT boxRect, ownerRect, work;
    if (IsWindowVisible(owner) && GetWindowRect(box, &boxRect) && GetWindowRect(owner, &ownerRect) &&
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
        int w = boxRect.right - boxRect.left, h = boxRect.bottom - boxRect.top;
        int left = (ownerRect.left + ownerRect.right - w) / 2, top = (ownerRect.top + ownerRect.bottom - h) / 2;
        left = std::max<int>(work.left, std::min<int>(left, work.right - w));
        top = std::max<int>(work.top, std::min<int>(top, work.bottom - h));
        SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return 0;  // the hook is off: nothing to call after it
}
}  // namespace

void Win32Ui::messageBox(const std::string& text, const std::string& title) {
    // Over the window whose handler raised it, when that window shows;
    // otherwise in the middle of the screen, as before.
    WindowRec* ownerRec = nullptr;
    if (WindowRec* w = find(dispatcher_.innermostWindow()))
        if (IsWindowVisible(w->hwnd) && !w->boxHook) ownerRec = w;
    HWND owner = ownerRec ? ownerRec->hwnd : nullptr;
    // Only the owner is shut out while the box is open (a box with no owner
    // shuts out none of our windows); the box's own loop runs the program's
    // events meanwhile, so timers tick and the other windows answer.
    UINT style = MB_OK | MB_SETFOREGROUND | MB_APPLMODAL;
    long long serial = ownerRec ? ownerRec->serial : 0;
    if (ownerRec) ownerRec->boxHook = SetWindowsHookExW(WH_CBT, centreOverOwner, nullptr, GetCurrentThreadId());
    EventDispatcher::ModalLoop loop(dispatcher_);
    MessageBoxW(owner, wide(text).c_str(), wide(title).c_str(), style);
    // A box that never showed leaves the hook on.
    if (WindowRec* w = ownerRec ? find(serial) : nullptr)
        if (w->boxHook) UnhookWindowsHookEx(w->boxHook), w->boxHook = nullptr;
}

void Win32Ui::setFocus(const Ref& control) {
    Control* c = find(control);
    if (c && c->hwnd && IsWindowEnabled(c->hwnd)) SetFocus(c->hwnd);
}

void Win32Ui::moveAndResize(const Ref& ref, std::optional<int> left, std::optional<int> top, std::optional<int> width,
                            std::optional<int> height) {
    WindowRec* w = find(ref.window);
    if (!w) return;
    Writing writing(*this);
    if (ref.control.empty()) {
        // What is omitted stays: a move alone does not resize (and raises no
        // resized event), a resize alone does not move.
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (!left && !top) flags |= SWP_NOMOVE;
        if (!width && !height) flags |= SWP_NOSIZE;
        RECT r{};
        if ((!(flags & SWP_NOMOVE) && (!left || !top)) || (!(flags & SWP_NOSIZE) && (!width || !height)))
            GetWindowRect(w->hwnd, &r);
        SetWindowPos(w->hwnd, nullptr, left.value_or(r.left), top.value_or(r.top), width.value_or(r.right - r.left),
                     height.value_or(r.bottom - r.top), flags);
        return;
    }
    Control* c = w->find(ref.control);
    if (!c) return;
    c->left = left.value_or(c->left);
    c->top = top.value_or(c->top);
    c->width = std::max(0, width.value_or(c->width));  // a size below zero is none
    c->height = std::max(0, height.value_or(c->height));
    placeControls(*w);  // controls that lie beside a moved group box move with it
}

// The screen's size is asked on every tick of the toolbar's slide, and under
// Wine each GetSystemMetrics of it is three requests to the wineserver: it is
// kept, and asked again after Windows says the display changed.
SIZE Win32Ui::screenSize() {
    if (!screen_) screen_ = SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return *screen_;
}

int Win32Ui::screenWidth() { return screenSize().cx; }

ScreenArea Win32Ui::workArea() {
    RECT work{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        work = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return {static_cast<int>(work.left), static_cast<int>(work.top), static_cast<int>(work.right),
            static_cast<int>(work.bottom)};
}

int Win32Ui::textWidth(const Ref& control, const std::string& text) {
    Control* c = find(control);
    WindowDc screen(nullptr);
    HFONT f = c ? c->font() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    Selection selected(screen.get(), f);
    std::wstring w = wide(text);
    SIZE size{};
    GetTextExtentPoint32W(screen.get(), w.c_str(), static_cast<int>(w.size()), &size);
    return size.cx;
}
int Win32Ui::screenHeight() { return screenSize().cy; }

int Win32Ui::pointerX() {
    POINT pt{};
    return GetCursorPos(&pt) ? pt.x : 0;
}

int Win32Ui::treeItemChecked(const Ref& tree, int item) {
    auto* boxes = dynamic_cast<TickBoxes*>(find(tree));
    return boxes ? boxes->ticked(item) : 0;
}

void Win32Ui::setTreeItemChecked(const Ref& tree, int item, int checked) {
    Writing writing(*this);
    if (auto* boxes = dynamic_cast<TickBoxes*>(find(tree))) boxes->setTicked(item, checked);
}

int Win32Ui::listItemCount(const Ref& list) {
    auto* items = dynamic_cast<ItemList*>(find(list));
    return items ? items->itemCount() : 0;
}

int Win32Ui::addListItem(const Ref& list, const std::string& caption) {
    Writing writing(*this);
    auto* items = dynamic_cast<ItemList*>(find(list));
    return items ? items->addItem(caption) : -1;
}

std::string Win32Ui::listItemText(const Ref& list, int item, int column) {
    auto* items = dynamic_cast<ItemList*>(find(list));
    return items ? items->itemText(item, column) : "";
}

void Win32Ui::setListItemText(const Ref& list, int item, int column, const std::string& text) {
    Writing writing(*this);
    if (auto* items = dynamic_cast<ItemList*>(find(list))) items->setItemText(item, column, text);
}

void Win32Ui::deleteListItem(const Ref& list, int item) {
    Writing writing(*this);
    if (auto* items = dynamic_cast<ItemList*>(find(list))) items->deleteItem(item);
}

void Win32Ui::setStatusText(const Ref& statusBar, int part, const std::string& text) {
    Writing writing(*this);
    if (auto* parts = dynamic_cast<BarParts*>(find(statusBar))) parts->setPartText(part, text);
}

// --- fonts ---

namespace {
int CALLBACK faceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}
}  // namespace

HFONT Win32Ui::font(const Font& f) {
    std::string face = f.face.empty() ? "宋体" : f.face;
    int height = f.height > 0 ? f.height : 12;
    std::string key = face + "|" + std::to_string(height) + (f.bold ? "|b" : "");
    const HFONT stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second ? it->second.get() : stock;

    auto installed = [&](const std::wstring& name) {
        auto known = faceInstalled_.find(name);
        if (known != faceInstalled_.end()) return known->second;
        LOGFONTW query{};
        query.lfCharSet = DEFAULT_CHARSET;
        wcsncpy(query.lfFaceName, name.c_str(), LF_FACESIZE - 1);
        bool found = false;
        WindowDc screen(nullptr);
        EnumFontFamiliesExW(screen.get(), &query, faceFound, reinterpret_cast<LPARAM>(&found), 0);
        faceInstalled_[name] = found;
        return found;
    };
    // Where the face is missing (Wine has no 宋体), a CJK face that is there,
    // so that Chinese text stays legible.
    std::wstring chosen = wide(face);
    if (!installed(chosen)) {
        chosen.clear();
        for (const wchar_t* candidate : {L"SimSun", L"NSimSun", L"WenQuanYi Micro Hei", L"文泉驿微米黑",
                                         L"Microsoft YaHei", L"Droid Sans Fallback", L"Noto Sans CJK SC"})
            if (installed(candidate)) {
                chosen = candidate;
                break;
            }
    }
    LOGFONTW lf{};
    lf.lfHeight = -height;
    lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    wcsncpy(lf.lfFaceName, chosen.c_str(), LF_FACESIZE - 1);
    GdiFont& made = fonts_[key];
    made.reset(CreateFontIndirectW(&lf));
    return made ? made.get() : stock;
}

}  // namespace ql::win32
