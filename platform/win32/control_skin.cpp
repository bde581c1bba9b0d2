// The controls the program draws itself: picture boxes, transparent labels
// and picture buttons.
#include <algorithm>

#include "platform/win32/win32.h"

namespace ql::win32 {

namespace {

// A control with a window class of our own; its messages come to message().
class DrawnControl : public Control {
public:
    using Control::Control;
    virtual LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) { return DefWindowProcW(hwnd, msg, wParam, lParam); }

protected:
    void createDrawn(const wchar_t* cls, DWORD style, DWORD exStyle = 0) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = proc;
        wc.hInstance = ui.instance();
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = cls;
        RegisterClassExW(&wc);  // fails harmlessly once it is registered
        createWindow(cls, data.caption, style, exStyle);
    }
    // Paints through a memory bitmap, so that nothing flickers.
    template <class Paint>
    void paintBuffered(HDC target, Paint paint) {
        RECT area;
        GetClientRect(hwnd, &area);
        HDC dc = CreateCompatibleDC(target);
        HBITMAP bitmap = CreateCompatibleBitmap(target, std::max<int>(1, area.right), std::max<int>(1, area.bottom));
        HGDIOBJ old = SelectObject(dc, bitmap);
        paint(dc, area);
        BitBlt(target, 0, 0, area.right, area.bottom, dc, 0, 0, SRCCOPY);
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    LRESULT paintMessage(UINT msg, WPARAM wParam) {
        if (msg == WM_PRINTCLIENT) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            RECT area;
            GetClientRect(hwnd, &area);
            draw(dc, area);
            return 0;
        }
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paintBuffered(dc, [&](HDC m, const RECT& area) { draw(m, area); });
        EndPaint(hwnd, &ps);
        return 0;
    }
    virtual void draw(HDC dc, const RECT& area) = 0;

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_NCCREATE) {
            auto* self = static_cast<DrawnControl*>(static_cast<Control*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
            self->hwnd = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<DrawnControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (!self || msg == WM_NCCREATE) return DefWindowProcW(hwnd, msg, wParam, lParam);
        if (msg == WM_NCDESTROY) {
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            return DefWindowProcW(hwnd, msg, wParam, lParam);
        }
        return self->message(msg, wParam, lParam);
    }
};

// A skin picture at its own size; holds other controls as child windows.
class PictureBox : public DrawnControl {
public:
    using DrawnControl::DrawnControl;
    void create() override { createDrawn(L"QlPicture", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT); }
    bool holdsChildren() const override { return true; }
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            case WM_PAINT:
            case WM_PRINTCLIENT: return paintMessage(msg, wParam);
            case WM_ERASEBKGND: return 1;
            case WM_SETTEXT: invalidate(hwnd); break;
            // What the controls on it tell their parent goes to the window.
            case WM_COMMAND:
            case WM_NOTIFY:
            case WM_DRAWITEM:
            case WM_MEASUREITEM:
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLORBTN:
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORLISTBOX: return SendMessageW(window.hwnd, msg, wParam, lParam);
        }
        return DrawnControl::message(msg, wParam, lParam);
    }
    void draw(HDC dc, const RECT& area) override {
        if (!drawPicture(dc, picture(0), area)) drawFallback(dc, area, windowText(hwnd), font(), false, false);
    }
};

// Text over whatever lies behind it. A label (not transparent) wraps its
// text from the top; a label without text is a separator: an etched line.
// What lies behind it is painted once and kept until the label moves, is
// resized or shown again: asking the parent each time would make a whole tab
// page paint itself for every change of a short text.
class TextLabel : public DrawnControl {
public:
    using DrawnControl::DrawnControl;
    ~TextLabel() override { forgetBehind(); }
    void create() override { createDrawn(L"QlText", 0); }
    bool writeText(Prop prop, const std::string& value) override {
        // The same text again changes nothing on the screen.
        return hwnd && (prop == Prop::Caption || prop == Prop::Text) && value == windowText(hwnd);
    }
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            case WM_PAINT:
            case WM_PRINTCLIENT: return paintMessage(msg, wParam);
            case WM_ERASEBKGND: return 1;
            case WM_NCHITTEST: return HTTRANSPARENT;
            case WM_ENABLE:
            case WM_SETTEXT: {
                LRESULT r = DrawnControl::message(msg, wParam, lParam);
                invalidate(hwnd);
                return r;
            }
            case WM_SHOWWINDOW: forgetBehind(); break;
            case WM_WINDOWPOSCHANGED: {
                const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
                if ((pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) || (pos->flags & SWP_SHOWWINDOW))
                    forgetBehind();
                break;
            }
        }
        return DrawnControl::message(msg, wParam, lParam);
    }
    void moved() override { forgetBehind(); }
    void draw(HDC dc, const RECT& area) override {
        if (!behind_) keepBehind(dc, area);
        if (behind_) {
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, behind_);
            BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        } else {
            paintParentBackground(hwnd, dc);
        }
        std::wstring text = wide(windowText(hwnd));
        bool label = data.kind == Kind::Label;
        if (label && text.empty()) {
            RECT line{area.left, (area.top + area.bottom) / 2 - 1, area.right, (area.top + area.bottom) / 2 + 1};
            DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
            return;
        }
        HGDIOBJ old = SelectObject(dc, font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, !IsWindowEnabled(hwnd) ? GetSysColor(COLOR_GRAYTEXT) : dark_ ? RGB(255, 255, 255) : RGB(0, 0, 0));
        RECT r = area;
        UINT format = DT_NOPREFIX | DT_LEFT;
        format |= label || text.find(L'\n') != std::wstring::npos ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
        SelectObject(dc, old);
    }

private:
    // Paints what lies behind the label into a bitmap of its own, and judges
    // from it whether the text should be light (on a dark picture) or dark.
    void keepBehind(HDC like, const RECT& area) {
        int w = std::max<int>(1, area.right - area.left), h = std::max<int>(1, area.bottom - area.top);
        HDC dc = CreateCompatibleDC(like);
        behind_ = CreateCompatibleBitmap(like, w, h);
        if (!dc || !behind_) {
            if (dc) DeleteDC(dc);
            return forgetBehind();
        }
        HGDIOBJ old = SelectObject(dc, behind_);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        paintParentBackground(hwnd, dc);
        int light = 0, samples = 0;
        for (int y = 1; y < h; y += std::max<int>(1, h / 4))
            for (int x = 1; x < w; x += std::max<int>(1, w / 6)) {
                COLORREF c = GetPixel(dc, x, y);
                if (c == CLR_INVALID) continue;
                light += (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000;
                ++samples;
            }
        dark_ = samples > 0 && light / samples < 128;
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    void forgetBehind() {
        if (behind_) DeleteObject(behind_);
        behind_ = nullptr;
    }

    HBITMAP behind_ = nullptr;
    bool dark_ = false;
};

// A button drawn from its pictures: normal, and highlighted while the
// pointer is over it or it is held down. It clicks on release over it.
class PictureButton : public DrawnControl {
public:
    using DrawnControl::DrawnControl;
    void create() override { createDrawn(L"QlPictureButton", 0); }
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            case WM_PAINT:
            case WM_PRINTCLIENT: return paintMessage(msg, wParam);
            case WM_ERASEBKGND: return 1;
            case WM_MOUSEMOVE:
                if (!hot_) {
                    hot_ = true;
                    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
                    TrackMouseEvent(&track);
                    InvalidateRect(hwnd, nullptr, FALSE);
                }
                return 0;
            case WM_MOUSELEAVE:
                hot_ = false;
                InvalidateRect(hwnd, nullptr, FALSE);
                return 0;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
                pressed_ = true;
                SetCapture(hwnd);
                InvalidateRect(hwnd, nullptr, FALSE);
                return 0;
            case WM_LBUTTONUP: {
                bool wasPressed = pressed_;
                pressed_ = false;
                if (GetCapture() == hwnd) ReleaseCapture();
                POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                RECT area;
                GetClientRect(hwnd, &area);
                hot_ = PtInRect(&area, pt) != 0;
                InvalidateRect(hwnd, nullptr, FALSE);
                if (wasPressed && hot_) raise(Event::Click);
                return 0;
            }
            case WM_CAPTURECHANGED:
                if (pressed_) pressed_ = false, InvalidateRect(hwnd, nullptr, FALSE);
                return 0;
            case WM_ENABLE:
                hot_ = pressed_ = false;
                InvalidateRect(hwnd, nullptr, FALSE);
                break;
        }
        return DrawnControl::message(msg, wParam, lParam);
    }
    void draw(HDC dc, const RECT& area) override {
        bool highlighted = (hot_ || pressed_) && IsWindowEnabled(hwnd);
        const Picture& shown = highlighted && picture(1).bitmap ? picture(1) : picture(0);
        if (!drawPicture(dc, shown, area)) drawFallback(dc, area, data.caption, font(), true, highlighted);
    }

private:
    bool hot_ = false, pressed_ = false;
};

}  // namespace

std::unique_ptr<Control> makePictureBox(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) {
    return std::make_unique<PictureBox>(ui, w, d, id);
}
std::unique_ptr<Control> makeLabel(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) {
    return std::make_unique<TextLabel>(ui, w, d, id);
}
std::unique_ptr<Control> makeTransparentLabel(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) {
    return std::make_unique<TextLabel>(ui, w, d, id);
}
std::unique_ptr<Control> makePictureButton(Win32Ui& ui, WindowRec& w, const ControlData& d, int id) {
    return std::make_unique<PictureButton>(ui, w, d, id);
}

}  // namespace ql::win32
