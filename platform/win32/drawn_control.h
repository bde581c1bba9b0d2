// The base of the controls the program draws itself: a window class of our
// own whose messages come to message(), and paints through a memory bitmap.
#pragma once

#include <algorithm>

#include "platform/win32/ui.h"

namespace ql::win32 {

// A control with a window class of our own; its messages come to message().
class DrawnControl : public Control {
public:
    using Control::Control;
    // Every drawn control paints itself whole through draw(); other messages
    // go to the system's default.
    virtual LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) {
        switch (msg) {
            case WM_PAINT:
            case WM_PRINTCLIENT: return paintMessage(msg, wParam);
            case WM_ERASEBKGND: return 1;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }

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
        MemoryDc dc = memoryDcLike(target);
        Bitmap bitmap(CreateCompatibleBitmap(target, std::max<int>(1, area.right), std::max<int>(1, area.bottom)));
        Selection selected(dc.get(), bitmap.get());
        paint(dc.get(), area);
        BitBlt(target, 0, 0, area.right, area.bottom, dc.get(), 0, 0, SRCCOPY);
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
        // The pointer over a drawn control (a picture button) is over its window too.
        if (msg == WM_MOUSEMOVE) self->ui.raise(self->window, "", Event::MouseMoved);
        return self->message(msg, wParam, lParam);
    }
};

}  // namespace ql::win32
