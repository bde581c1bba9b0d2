// The tab control: its page captions are `items`; a control with this tab
// control as parent and a page index shows only while that page is current.
#include <algorithm>

#include "platform/win32/text.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

namespace {

class TabControl : public Control {
public:
    using Control::Control;
    ~TabControl() override {
        if (hwnd) RemoveWindowSubclass(hwnd, forward, 1);
    }
    void create() override {
        if (!createWindow(WC_TABCONTROLW, "", WS_CLIPCHILDREN | WS_TABSTOP, WS_EX_CONTROLPARENT)) return;
        SetWindowSubclass(hwnd, forward, 1, reinterpret_cast<DWORD_PTR>(&window));
        for (size_t i = 0; i < data.items.size(); ++i) {
            std::wstring caption = wide(data.items[i]);
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = &caption[0];
            SendMessageW(hwnd, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
        }
        // Pages that hold nothing make a strip of tabs (above a browser, say):
        // the tabs take its height, leaving only the page's top edge.
        strip_ = std::none_of(window.data->controls.begin(), window.data->controls.end(),
                              [&](const ControlData& c) { return c.parent == data.name; });
        if (strip_ && height > 8) SendMessageW(hwnd, TCM_SETITEMSIZE, 0, MAKELPARAM(0, height - 4));
    }
    bool holdsChildren() const override { return true; }
    bool showsPage(int page) const override { return page < 0 || page == current(); }
    bool readInt(Prop prop, int& value) override {
        if (prop != Prop::CurrentTab) return false;
        value = current();
        return true;
    }
    bool writeInt(Prop prop, int value) override {
        if (prop != Prop::CurrentTab) return false;
        SendMessageW(hwnd, TCM_SETCURSEL, value, 0);
        ui.applyStates(window);
        return true;
    }
    LRESULT notify(NMHDR* header) override {
        if (header->code == TCN_SELCHANGE) {
            ui.applyStates(window);
            if (!ui.codeIsWriting()) raise(Event::TabChanged);
        }
        return 0;
    }

private:
    bool strip_ = false;
    int current() const { return hwnd ? static_cast<int>(SendMessageW(hwnd, TCM_GETCURSEL, 0, 0)) : -1; }

    // The controls on the pages tell their parent, the tab control; it
    // passes that on to the window, where the controls are looked up.
    static LRESULT CALLBACK forward(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
        auto* owner = reinterpret_cast<WindowRec*>(ref);
        if (isParentNotice(msg) && owner->hwnd) return SendMessageW(owner->hwnd, msg, wParam, lParam);
        if (msg == WM_ERASEBKGND) {  // a strip shows its window's skin beside its tabs
            auto* self = static_cast<TabControl*>(owner->byId(GetDlgCtrlID(hwnd)));
            if (self && self->strip_) return paintParentBackground(hwnd, reinterpret_cast<HDC>(wParam)), 1;
        }
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }
};

}  // namespace

std::unique_ptr<Control> makeTabControl(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) {
    return std::make_unique<TabControl>(ui, w, d, id);
}

}  // namespace ql::win32
