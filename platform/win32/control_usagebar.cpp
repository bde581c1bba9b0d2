// The usage bar: its empty picture, and over it the full picture cut off at
// the position (0 to 100). Painted off screen; nothing is kept between paints.
#include "platform/win32/drawn_control.h"

namespace ql::win32 {

namespace {

const wchar_t* const barClass = L"QlUsageBar";

class UsageBar : public DrawnControl {
public:
    using DrawnControl::DrawnControl;

    void create() override { createDrawn(barClass, 0); }

    bool readInt(Prop prop, int& value) override {
        if (prop != Prop::BarPosition) return false;
        value = position_;
        return true;
    }
    bool writeInt(Prop prop, int value) override {
        if (prop != Prop::BarPosition) return false;
        if (value != position_) invalidate(hwnd);
        position_ = value;
        return true;
    }

private:
    void draw(HDC dc, const RECT& area) override {
        RECT r = area;  // DrawEdge takes a writable rectangle
        const int filled = r.right * std::max(0, std::min(100, position_)) / 100;
        RECT full{0, 0, filled, r.bottom};
        // The pictures cover the bar, so what lies behind it is not asked for:
        // that would make the tab page paint itself on every change.
        if (drawPicture(dc, picture(0), r)) {
            int saved = SaveDC(dc);
            IntersectClipRect(dc, 0, 0, filled, r.bottom);
            drawPicture(dc, picture(1), r);
            RestoreDC(dc, saved);
        } else {  // no pictures: a plain sunken bar
            FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
            FillRect(dc, &full, GetSysColorBrush(COLOR_HIGHLIGHT));
            DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
        }
    }

    int position_ = 0;
};

}  // namespace

std::unique_ptr<Control> makeUsageBar(Win32Ui& ui, WindowRec& window, const ControlData& data, int id) {
    return std::make_unique<UsageBar>(ui, window, data, id);
}

}  // namespace ql::win32
