// A probe for the end-to-end tests: prints, as UTF-8 lines, the texts of the
// child windows of every top-level window whose title is the argument (the
// static text of a message box, for example). Exit code 1 when there is none.
//
// With --focus: prints where the keyboard focus lies (see printFocus).
// With --post MESSAGE WPARAM LPARAM [TITLE]: posts the message (numbers, 0x
// for hex) to each of the program's top-level windows (with that title), as
// the shell or the system would send it; exit code 1 when there is none.
#include "platform/win32/api.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

struct Search {
    std::wstring title;
    int found = 0;
};

std::wstring textOf(HWND hwnd) {
    wchar_t buf[4096] = {};
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 2000, &got))
        return {};
    return buf;
}

void print(const std::wstring& text) {
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string line(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), line.data(), n, nullptr, nullptr);
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

BOOL CALLBACK child(HWND hwnd, LPARAM) {
    std::wstring text = textOf(hwnd);
    if (!text.empty()) print(text);
    return TRUE;
}

BOOL CALLBACK topLevel(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (!IsWindowVisible(hwnd) || textOf(hwnd) != search->title) return TRUE;
    ++search->found;
    EnumChildWindows(hwnd, child, 0);
    return TRUE;
}

}  // namespace

// The focus of the thread in the foreground: its active window's title and
// the focused control, "TITLE|CLASS LEFT TOP WIDTH HEIGHT" in the client
// area of the active window.
int printFocus() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(0, &info) || !info.hwndActive || !info.hwndFocus) return 1;
    HWND window = info.hwndActive;
    RECT r;
    GetWindowRect(info.hwndFocus, &r);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    wchar_t cls[128] = {};
    GetClassNameW(info.hwndFocus, cls, 128);
    wchar_t place[256];
    swprintf(place, 256, L"|%ls %ld %ld %ld %ld", cls, r.left - origin.x, r.top - origin.y, r.right - r.left,
             r.bottom - r.top);
    print(textOf(window) + place);
    std::fflush(stdout);
    return 0;
}

struct Post {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const wchar_t* title;  // null: any
    int posted = 0;
};

BOOL CALLBACK postTo(HWND hwnd, LPARAM param) {
    auto* post = reinterpret_cast<Post*>(param);
    wchar_t cls[32] = {};
    GetClassNameW(hwnd, cls, 32);
    if (std::wstring(cls) != L"QlWindow" || (post->title && textOf(hwnd) != post->title)) return TRUE;
    if (PostMessageW(hwnd, post->message, post->wParam, post->lParam)) ++post->posted;
    return TRUE;
}

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wstring(argv[1]) == L"--focus") return printFocus();
    if ((argc == 5 || argc == 6) && std::wstring(argv[1]) == L"--post") {
        Post post{static_cast<UINT>(std::wcstoul(argv[2], nullptr, 0)),
                  static_cast<WPARAM>(std::wcstoul(argv[3], nullptr, 0)),
                  static_cast<LPARAM>(std::wcstoul(argv[4], nullptr, 0)), argc == 6 ? argv[5] : nullptr};
        EnumWindows(postTo, reinterpret_cast<LPARAM>(&post));
        return post.posted ? 0 : 1;
    }
    if (argc != 2) return 2;
    Search search{argv[1]};
    EnumWindows(topLevel, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    return search.found ? 0 : 1;
}
