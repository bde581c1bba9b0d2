// The controls the program draws itself: picture boxes, transparent labels
// and picture buttons.
#include <algorithm>

#include "platform/win32/drawn_control.h"
#include "platform/win32/text.h"

namespace ql::win32 {

namespace {

// A skin picture at its own size; holds other controls as child windows.
class PictureBox : public DrawnControl {
public:
    using DrawnControl::DrawnControl;
    void create() override { createDrawn(L"QlPicture", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT); }
    bool holdsChildren() const override { return true; }
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_SETTEXT) invalidate(hwnd);
        if (isParentNotice(msg)) return SendMessageW(window.hwnd, msg, wParam, lParam);
        if (msg == WM_LBUTTONDOWN && data.dragsWindow) {
            // The title strip of a window without a frame: the system moves
            // the window as if its caption were dragged.
            POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(hwnd, &pt);
            ReleaseCapture();
            SendMessageW(window.hwnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
            return 0;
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
    void create() override { createDrawn(L"QlText", 0); }
    bool writeText(Prop prop, const std::string& value) override {
        // The same text again changes nothing on the screen.
        return hwnd && (prop == Prop::Caption || prop == Prop::Text) && value == windowText(hwnd);
    }
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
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
            MemoryDc source = memoryDcLike(dc);
            Selection selected(source.get(), behind_.get());
            BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source.get(), 0, 0, SRCCOPY);
        } else {
            paintParentBackground(hwnd, dc);
        }
        std::wstring text = wide(windowText(hwnd));
        bool label = data.kind == Kind::Label;
        if (label && text.empty()) {  // along its longer side
            int midX = (area.left + area.right) / 2, midY = (area.top + area.bottom) / 2;
            bool across = area.right - area.left >= area.bottom - area.top;
            RECT line = across ? RECT{area.left, midY - 1, area.right, midY + 1} : RECT{midX - 1, area.top, midX + 1, area.bottom};
            DrawEdge(dc, &line, EDGE_ETCHED, across ? BF_TOP : BF_LEFT);
            return;
        }
        Selection selected(dc, font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, !IsWindowEnabled(hwnd) ? GetSysColor(COLOR_GRAYTEXT) : dark_ ? RGB(255, 255, 255) : RGB(0, 0, 0));
        RECT r = area;
        UINT format = DT_NOPREFIX | DT_LEFT;
        format |= label || text.find(L'\n') != std::wstring::npos ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
    }

private:
    // Paints what lies behind the label into a bitmap of its own, and judges
    // from it whether the text should be light (on a dark picture) or dark.
    void keepBehind(HDC like, const RECT& area) {
        int w = std::max<int>(1, area.right - area.left), h = std::max<int>(1, area.bottom - area.top);
        MemoryDc memory = memoryDcLike(like);
        behind_.reset(CreateCompatibleBitmap(like, w, h));
        if (!memory || !behind_) return forgetBehind();
        HDC dc = memory.get();
        Selection selected(dc, behind_.get());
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
    }
    void forgetBehind() { behind_.reset(); }

    Bitmap behind_;
    bool dark_ = false;
};

// A button drawn from its pictures: normal, and highlighted while the
// pointer is over it or it is held down. It clicks on release over it.
class PictureButton : public DrawnControl {
public:
    using DrawnControl::DrawnControl;
    void create() override { createDrawn(L"QlPictureButton", WS_TABSTOP); }
    // Enter from the dialog manager (the focused button is the default).
    void command(int code) override {
        if (code == BN_CLICKED && !ui.codeIsWriting()) raise(Event::Click);
    }
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            // Reached by Tab: it shows the focus, and Space presses it.
            case WM_SETFOCUS:
            case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, FALSE); break;
            case WM_GETDLGCODE: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            case WM_KEYDOWN:
                if (wParam == VK_SPACE) return 0;
                break;
            case WM_KEYUP:
                if (wParam == VK_SPACE) {
                    raise(Event::Click);
                    return 0;
                }
                break;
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
        bool enabled = IsWindowEnabled(hwnd) != 0;
        bool highlighted = (hot_ || pressed_) && enabled;
        bool down = pressed_ && hot_ && enabled;  // held, with the pointer still over it
        const Picture& shown = down && picture(2).bitmap()          ? picture(2)
                               : highlighted && picture(1).bitmap() ? picture(1)
                                                                    : picture(0);
        if (!drawPicture(dc, shown, area)) drawFallback(dc, area, data.caption, font(), true, highlighted);
        if (GetFocus() == hwnd) {
            RECT inner{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
            DrawFocusRect(dc, &inner);
        }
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
