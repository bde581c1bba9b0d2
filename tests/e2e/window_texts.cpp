// A probe for the end-to-end tests, run beside the program in its prefix.
//
//   TITLE                 the texts of the child windows of every visible
//                         top-level window titled TITLE (the static text of a
//                         message box, for example), one a line
//   --focus               where the keyboard focus lies (see printFocus)
//   --rect WINDOW CONTROL a control's rectangle on the screen:
//                         "LEFT TOP WIDTH HEIGHT"
//   --text WINDOW CONTROL a control's text
//   --focused WINDOW CONTROL  exit code 0 when the control has the keyboard
//                         focus (a tab's caption stands for its tab control)
//   --post MESSAGE WPARAM LPARAM [TITLE]  posts the message (numbers, 0x for
//                         hex) to each of the program's top-level windows
//                         (with that title), as the shell or the system
//                         would send it; exit code 1 when there is none
//   --move X Y TITLE      moves each of the program's top-level windows
//                         titled TITLE there, as another program may; exit
//                         code 1 when there is none
//
// WINDOW is a window's name in the program's window data (MainWindow) or the
// title of a visible top-level window ("提示"). CONTROL is a control's name in
// that window's data (取消按钮), or the text of a visible child window, or the
// caption of a tab of a tab control. Names come from the same window data the
// program is built from: the runtime gives each control the command id of
// its place in the data (platform/win32/control_id.h); the rectangle and the
// text are read from the live windows.
//
// Exit code 1 when there is no such window or control (or it has not the
// focus), 3 when the text matches more than one control (name it instead).
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "app/start.h"
#include "platform/win32/api.h"
#include "platform/win32/control_id.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace {

using ql::win32::narrow;
using ql::win32::wide;

std::wstring textOf(HWND hwnd) {
    wchar_t buf[4096] = {};
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 2000, &got))
        return {};
    return buf;
}

// A window's title as the system keeps it: no message to the program, which
// may be busy.
std::wstring titleOf(HWND hwnd) {
    wchar_t buf[1024] = {};
    InternalGetWindowText(hwnd, buf, 1024);
    return buf;
}

std::wstring classOf(HWND hwnd) {
    wchar_t cls[128] = {};
    GetClassNameW(hwnd, cls, 128);
    return cls;
}

void print(const std::wstring& text) {
    std::string line = narrow(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

BOOL CALLBACK collect(HWND hwnd, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> visibleTopLevels() {
    std::vector<HWND> all, visible;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
    for (HWND hwnd : all)
        if (IsWindowVisible(hwnd)) visible.push_back(hwnd);
    return visible;
}

// Every child window at any depth, visible or not.
std::vector<HWND> descendants(HWND window) {
    std::vector<HWND> all;
    EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

// The texts of the child windows of the visible windows titled `title`.
int printTexts(const std::wstring& title) {
    int found = 0;
    for (HWND top : visibleTopLevels()) {
        if (textOf(top) != title) continue;
        ++found;
        for (HWND child : descendants(top)) {
            std::wstring text = textOf(child);
            if (!text.empty()) print(text);
        }
    }
    return found ? 0 : 1;
}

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
    wchar_t place[256];
    swprintf(place, 256, L"|%ls %ld %ld %ld %ld", classOf(info.hwndFocus).c_str(), r.left - origin.x,
             r.top - origin.y, r.right - r.left, r.bottom - r.top);
    print(textOf(window) + place);
    return 0;
}

// The visible top-level windows WINDOW stands for, and the data of the
// program's window when it names one. Several windows of the program have
// the same title (most have none): among those, the one whose size is the
// data's is meant.
struct Target {
    std::vector<HWND> windows;
    const ql::WindowData* data = nullptr;
};

Target findWindows(const std::vector<ql::WindowData>& program, const std::string& window) {
    Target target;
    for (const ql::WindowData& d : program)
        if (d.name == window) target.data = &d;
    if (!target.data) {
        for (HWND top : visibleTopLevels())
            if (narrow(titleOf(top)) == window) target.windows.push_back(top);
        return target;
    }
    const ql::WindowData& d = *target.data;
    bool titleShared = false;
    for (const ql::WindowData& other : program) titleShared |= &other != &d && other.caption == d.caption;
    for (HWND top : visibleTopLevels()) {
        if (classOf(top) != L"QlWindow" || narrow(titleOf(top)) != d.caption) continue;
        RECT r;
        GetWindowRect(top, &r);
        if (titleShared && (r.right - r.left != d.width || r.bottom - r.top != d.height)) continue;
        target.windows.push_back(top);
    }
    return target;
}

// A tab of a tab control: its caption and its rectangle on the screen. The
// control lives in the program's process, so its answers go through memory
// lent there.
struct Tab {
    std::wstring caption;
    RECT rect;
};

std::vector<Tab> tabsOf(HWND tabControl) {
    std::vector<Tab> tabs;
    DWORD pid = 0;
    GetWindowThreadProcessId(tabControl, &pid);
    ql::win32::KernelHandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
    if (!process) return tabs;
    const int textMax = 256;
    struct Lent {
        HANDLE process;
        char* at;
        ~Lent() {
            if (at) VirtualFreeEx(process, at, 0, MEM_RELEASE);
        }
    } lent{process.get(), static_cast<char*>(VirtualAllocEx(process.get(), nullptr, sizeof(TCITEMW) + textMax * sizeof(wchar_t),
                                                            MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))};
    if (!lent.at) return tabs;
    wchar_t* remoteText = reinterpret_cast<wchar_t*>(lent.at + sizeof(TCITEMW));
    int count = static_cast<int>(SendMessageW(tabControl, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = remoteText;
        item.cchTextMax = textMax;
        wchar_t text[textMax] = {};
        Tab tab{};
        if (!WriteProcessMemory(process.get(), lent.at, &item, sizeof item, nullptr) ||
            !SendMessageW(tabControl, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(lent.at)) ||
            !ReadProcessMemory(process.get(), remoteText, text, sizeof text - sizeof(wchar_t), nullptr) ||
            !SendMessageW(tabControl, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(lent.at)) ||
            !ReadProcessMemory(process.get(), lent.at, &tab.rect, sizeof tab.rect, nullptr))
            continue;
        tab.caption = text;
        MapWindowPoints(tabControl, nullptr, reinterpret_cast<POINT*>(&tab.rect), 2);
        tabs.push_back(tab);
    }
    return tabs;
}

// A control found: its window (a tab's is its tab control), its rectangle
// on the screen, and a tab's caption.
struct Match {
    HWND hwnd;
    RECT rect;
    std::wstring tab;
};

// The visible controls CONTROL stands for in WINDOW: the one named so in the
// data, else those with that text or tab caption. Names cost no message to
// the program, which may be busy for a while after a window opens.
std::vector<Match> findControls(const std::string& window, const std::string& control) {
    std::vector<ql::WindowData> program = ql::programWindows("");
    Target target = findWindows(program, window);
    std::vector<HWND> visible;
    for (HWND top : target.windows)
        for (HWND child : descendants(top))
            if (IsWindowVisible(child)) visible.push_back(child);
    auto match = [](HWND hwnd) {
        Match m{hwnd, {}, {}};
        GetWindowRect(hwnd, &m.rect);
        return m;
    };
    std::vector<Match> found;
    for (HWND child : visible) {
        size_t index = static_cast<size_t>(GetDlgCtrlID(child) - ql::win32::firstControlId);
        if (target.data && index < target.data->controls.size() && target.data->controls[index].name == control)
            found.push_back(match(child));
    }
    if (!found.empty()) return found;
    for (HWND child : visible) {
        if (narrow(textOf(child)) == control) found.push_back(match(child));
        if (classOf(child) == WC_TABCONTROLW)
            for (const Tab& tab : tabsOf(child))
                if (narrow(tab.caption) == control) found.push_back({child, tab.rect, tab.caption});
    }
    return found;
}

// --rect, --text and --focused of the one control CONTROL stands for.
int printControl(const std::wstring& what, const std::string& window, const std::string& control) {
    std::vector<Match> found = findControls(window, control);
    if (found.size() != 1) {
        std::fprintf(stderr, "%s in %s: %s\n", control.c_str(), window.c_str(),
                     found.empty() ? "no visible control by that name or text" : "more than one control has that text");
        return found.empty() ? 1 : 3;
    }
    const Match& m = found[0];
    if (what == L"--text") {
        print(m.tab.empty() ? textOf(m.hwnd) : m.tab);
    } else if (what == L"--focused") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(0, &info) && info.hwndFocus == m.hwnd ? 0 : 1;
    } else {
        std::printf("%ld %ld %ld %ld\n", m.rect.left, m.rect.top, m.rect.right - m.rect.left, m.rect.bottom - m.rect.top);
    }
    return 0;
}

// A message posted to, or a move of, the program's top-level windows.
struct Post {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const wchar_t* title;  // null: any
    int posted = 0;
    bool move = false;  // moved to wParam, lParam instead
};

BOOL CALLBACK postTo(HWND hwnd, LPARAM param) {
    auto* post = reinterpret_cast<Post*>(param);
    if (classOf(hwnd) != L"QlWindow" || (post->title && textOf(hwnd) != post->title)) return TRUE;
    BOOL done = post->move ? SetWindowPos(hwnd, nullptr, static_cast<int>(post->wParam), static_cast<int>(post->lParam),
                                          0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)
                           : PostMessageW(hwnd, post->message, post->wParam, post->lParam);
    if (done) ++post->posted;
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::wstring> args(argv + 1, argv + argc);
    int rc = 2;
    if (args.size() == 1 && args[0] == L"--focus") rc = printFocus();
    else if (args.size() == 1) rc = printTexts(args[0]);
    else if ((args.size() == 4 || args.size() == 5) && args[0] == L"--post") {
        Post post{static_cast<UINT>(std::wcstoul(argv[2], nullptr, 0)),
                  static_cast<WPARAM>(std::wcstoul(argv[3], nullptr, 0)),
                  static_cast<LPARAM>(std::wcstoul(argv[4], nullptr, 0)), args.size() == 5 ? argv[5] : nullptr};
        EnumWindows(postTo, reinterpret_cast<LPARAM>(&post));
        rc = post.posted ? 0 : 1;
    } else if (args.size() == 4 && args[0] == L"--move") {
        Post move{0, static_cast<WPARAM>(std::wcstol(argv[2], nullptr, 0)),
                  static_cast<LPARAM>(std::wcstol(argv[3], nullptr, 0)), argv[4]};
        move.move = true;
        EnumWindows(postTo, reinterpret_cast<LPARAM>(&move));
        rc = move.posted ? 0 : 1;
    } else if (args.size() == 3 && (args[0] == L"--rect" || args[0] == L"--text" || args[0] == L"--focused"))
        rc = printControl(args[0], narrow(args[1]), narrow(args[2]));
    std::fflush(stdout);
    return rc;
}
