// The usage bar: its empty picture, and over it the full picture cut off at
// the position (0 to 100). Painted off screen; nothing is kept between paints.
#include "platform/win32/win32.h"

namespace ql::win32 {

namespace {

const wchar_t* const barClass = L"QlUsageBar";

class UsageBar;
UsageBar* barOf(HWND hwnd) { return reinterpret_cast<UsageBar*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

class UsageBar : public Control {
public:
    using Control::Control;

    void create() override {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        if (!GetClassInfoExW(ui.instance(), barClass, &wc)) {
            wc.lpfnWndProc = barProc;
            wc.hInstance = ui.instance();
            wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            wc.lpszClassName = barClass;
            RegisterClassExW(&wc);
        }
        createWindow(barClass, "", WS_CHILD);
        if (hwnd) SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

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
    static LRESULT CALLBACK barProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        UsageBar* b = barOf(hwnd);
        if (message == WM_ERASEBKGND) return 1;
        if (b && message == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            b->paint(dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    void paint(HDC target) {
        RECT r;
        GetClientRect(hwnd, &r);
        HDC dc = CreateCompatibleDC(target);
        HBITMAP bitmap = CreateCompatibleBitmap(target, r.right, r.bottom);
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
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
        BitBlt(target, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    int position_ = 0;
};

}  // namespace

std::unique_ptr<Control> makeUsageBar(Win32Ui& ui, WindowRec& window, const ControlData& data, int id) {
    return std::make_unique<UsageBar>(ui, window, data, id);
}

}  // namespace ql::win32
