// The controls Windows draws: labels, buttons, check boxes, edit boxes,
// group boxes, combo boxes, rules, status bars; timers and menus.
#include "platform/win32/text.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

namespace {

// A control that takes what lies behind it as its background.
class OnBackground : public Control {
public:
    using Control::Control;
    HBRUSH backgroundBrush() override { return behind_.get(hwnd); }
    void moved() override {
        behind_.reset();
        invalidate(hwnd, TRUE);
    }

private:
    BehindBrush behind_;
};

class Button : public Control {
public:
    using Control::Control;
    void create() override { createWindow(L"BUTTON", data.caption, BS_PUSHBUTTON | WS_TABSTOP); }
    void command(int code) override {
        if (code == BN_CLICKED && !ui.codeIsWriting()) raise(Event::Click);
    }
};

// The box ticks itself when clicked; then the click is raised.
class CheckBox : public OnBackground {
public:
    using OnBackground::OnBackground;
    void create() override { createWindow(L"BUTTON", data.caption, BS_AUTOCHECKBOX | WS_TABSTOP); }
    bool readInt(Prop prop, int& value) override {
        if (prop != Prop::Ticked) return false;
        value = SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
        return true;
    }
    bool writeInt(Prop prop, int value) override {
        if (prop != Prop::Ticked) return false;
        SendMessageW(hwnd, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
        return true;
    }
    void command(int code) override {
        if (code == BN_CLICKED && !ui.codeIsWriting()) raise(Event::Click);
    }
};

// Single-line, password (shows "*") and read-only multi-line edit boxes.
class Edit : public Control {
public:
    using Control::Control;
    void create() override {
        DWORD style = WS_TABSTOP;
        if (data.kind == Kind::MultiLineEdit)
            style |= ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;
        else
            style |= ES_AUTOHSCROLL;
        if (data.kind == Kind::PasswordEdit) style |= ES_PASSWORD;
        createWindow(L"EDIT", data.caption, style, WS_EX_CLIENTEDGE);
        if (hwnd && data.kind == Kind::PasswordEdit) SendMessageW(hwnd, EM_SETPASSWORDCHAR, L'*', 0);
    }
    void command(int code) override {
        if (code == EN_KILLFOCUS && !ui.codeIsWriting()) raise(Event::LostFocus);
    }
};

// Its controls lie beside it in its parent, offset by its place. Its
// parent does not paint under it and the system draws only its frame, so it
// fills its inside with what lies behind it first.
class GroupBox : public OnBackground {
public:
    using OnBackground::OnBackground;
    ~GroupBox() override {
        if (hwnd) RemoveWindowSubclass(hwnd, paint, 1);
    }
    void create() override {
        if (createWindow(L"BUTTON", data.caption, BS_GROUPBOX)) SetWindowSubclass(hwnd, paint, 1, reinterpret_cast<DWORD_PTR>(this));
    }

private:
    static LRESULT CALLBACK paint(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
        if (msg != WM_PAINT) return DefSubclassProc(hwnd, msg, wParam, lParam);
        auto* self = reinterpret_cast<GroupBox*>(ref);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT area;
        GetClientRect(hwnd, &area);
        HBRUSH behind = self->backgroundBrush();
        FillRect(dc, &area, behind ? behind : GetSysColorBrush(COLOR_BTNFACE));
        DefSubclassProc(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        EndPaint(hwnd, &ps);
        return 0;
    }
};

// A drop-down list; a selection made by the user raises selectionChanged.
class ComboBox : public Control {
public:
    using Control::Control;
    void create() override {
        createWindow(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
        for (const auto& item : data.items) SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(item).c_str()));
    }
    int windowHeight(int h) const override { return h + 200; }  // room for the list when it drops down
    bool readInt(Prop prop, int& value) override {
        if (prop != Prop::SelectedIndex) return false;
        value = static_cast<int>(SendMessageW(hwnd, CB_GETCURSEL, 0, 0));
        return true;
    }
    bool writeInt(Prop prop, int value) override {
        if (prop != Prop::SelectedIndex) return false;
        SendMessageW(hwnd, CB_SETCURSEL, value, 0);
        return true;
    }
    void command(int code) override {
        if (code == CBN_SELCHANGE && !ui.codeIsWriting()) raise(Event::SelectionChanged);
    }
};

// A thin etched line, across or down as it is longer.
class Rule : public Control {
public:
    using Control::Control;
    void create() override { createWindow(L"STATIC", "", width >= height ? SS_ETCHEDHORZ : SS_ETCHEDVERT); }
};

// A status bar docked along the bottom edge of its window, as Windows places
// one, whatever its place in the data; its parts as the data gives them.
class StatusBar : public Control, public BarParts {
public:
    using Control::Control;
    void create() override {
        DWORD grip = window.data->frame == Frame::Sizable ? SBARS_SIZEGRIP : 0;
        if (!createWindow(STATUSCLASSNAMEW, data.caption, grip)) return;
        std::vector<int> edges;
        int right = 0;
        for (int width : data.partWidths) edges.push_back(width < 0 ? -1 : (right += width));
        if (!edges.empty()) SendMessageW(hwnd, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
        for (size_t i = 0; i < data.items.size(); ++i) setPartText(static_cast<int>(i), data.items[i]);
    }
    bool docked() const override { return true; }
    void setPartText(int part, const std::string& text) override {
        if (!hwnd || part < 0 || part > 255) return;
        SendMessageW(hwnd, SB_SETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(wide(text).c_str()));
    }
};

// A timer: no window of its own; it ticks also while its window is hidden.
class Timer : public Control {
public:
    using Control::Control;
    void create() override { start(data.interval); }
    bool readInt(Prop prop, int& value) override {
        if (prop != Prop::Interval) return false;
        value = interval_;
        return true;
    }
    bool writeInt(Prop prop, int value) override {
        if (prop != Prop::Interval) return false;
        start(value);
        return true;
    }
    void timer() override {
        if (interval_ > 0 && hasEvent(Event::Tick)) ui.tick(window, data.name);
    }

private:
    void start(int ms) {
        // A stopped timer has none to kill: under Wine that is a request to
        // the wineserver saved on every tick of the toolbar's slide.
        if (interval_ > 0) KillTimer(window.hwnd, id);
        interval_ = ms > 0 ? ms : 0;
        if (interval_ > 0) SetTimer(window.hwnd, id, static_cast<UINT>(interval_), nullptr);
    }
    int interval_ = 0;
};

class Menu : public Control {
public:
    using Control::Control;
    ~Menu() override {
        if (menu_) DestroyMenu(menu_);
    }
    void create() override { menu_ = CreatePopupMenu(); }
    HMENU menu() const override { return menu_; }

private:
    HMENU menu_ = nullptr;
};

class MenuItem : public Control {
public:
    using Control::Control;
    void create() override {
        if (HMENU m = parentMenu()) AppendMenuW(m, MF_STRING, static_cast<UINT_PTR>(id), wide(data.caption).c_str());
    }
    bool readText(Prop prop, std::string& value) override {
        if (prop != Prop::Caption && prop != Prop::Text) return false;
        value = caption_.empty() ? data.caption : caption_;
        return true;
    }
    bool writeText(Prop prop, const std::string& value) override {
        if (prop != Prop::Caption && prop != Prop::Text) return false;
        caption_ = value;
        if (HMENU m = parentMenu()) ModifyMenuW(m, id, MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(id), wide(value).c_str());
        return true;
    }
    bool writeInt(Prop prop, int value) override {
        HMENU m = parentMenu();
        if (prop == Prop::Disabled) {
            disabled = value != 0;
            if (m) EnableMenuItem(m, id, MF_BYCOMMAND | (disabled ? MF_GRAYED : MF_ENABLED));
            return true;
        }
        if (prop == Prop::Ticked) {
            ticked_ = value != 0;
            if (m) CheckMenuItem(m, id, MF_BYCOMMAND | (ticked_ ? MF_CHECKED : MF_UNCHECKED));
            return true;
        }
        return false;
    }
    bool readInt(Prop prop, int& value) override {
        if (prop != Prop::Ticked) return false;
        value = ticked_ ? 1 : 0;
        return true;
    }

private:
    HMENU parentMenu() const {
        Control* parent = window.find(data.parent);
        return parent ? parent->menu() : nullptr;
    }
    std::string caption_;
    bool ticked_ = false;
};

// An empty framed box for a kind that is not built yet.
class Placeholder : public Control {
public:
    using Control::Control;
    void create() override { createWindow(L"STATIC", "", SS_LEFT | WS_BORDER); }
    bool readText(Prop prop, std::string& value) override {
        if (prop != Prop::Address) return false;
        value = address_;
        return true;
    }
    bool writeText(Prop prop, const std::string& value) override {
        if (prop != Prop::Address && prop != Prop::Title) return false;
        if (prop == Prop::Address) address_ = value;
        return true;
    }

private:
    std::string address_;
};

}  // namespace

template <class T>
static std::unique_ptr<Control> make(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) {
    return std::make_unique<T>(ui, w, d, id);
}

std::unique_ptr<Control> makeButton(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<Button>(ui, w, d, id); }
std::unique_ptr<Control> makeCheckBox(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<CheckBox>(ui, w, d, id); }
std::unique_ptr<Control> makeEdit(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<Edit>(ui, w, d, id); }
std::unique_ptr<Control> makeGroupBox(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<GroupBox>(ui, w, d, id); }
std::unique_ptr<Control> makeComboBox(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<ComboBox>(ui, w, d, id); }
std::unique_ptr<Control> makeRule(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<Rule>(ui, w, d, id); }
std::unique_ptr<Control> makeStatusBar(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<StatusBar>(ui, w, d, id); }
std::unique_ptr<Control> makeTimer(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<Timer>(ui, w, d, id); }
std::unique_ptr<Control> makeMenu(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<Menu>(ui, w, d, id); }
std::unique_ptr<Control> makeMenuItem(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<MenuItem>(ui, w, d, id); }
std::unique_ptr<Control> makePlaceholder(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) { return make<Placeholder>(ui, w, d, id); }

}  // namespace ql::win32
