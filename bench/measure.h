// What the benchmarks of the Win32 runtime measure: the process's private
// memory, its GDI objects (by the handles still free, as GetGuiResources gives
// 0 under Wine), the message loop run outside the timing, and a clock.
#pragma once

#include "platform/win32/api.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace ql::bench {

struct Usage {
    double privateKb;      // committed private pages of the process (its private bytes)
    DWORD gdi, user;       // GetGuiResources (a stub giving 0 under Wine)
    long long freeGdi;     // GDI handles that can still be made
};

inline double privateCommittedKb() {
    double total = 0;
    MEMORY_BASIC_INFORMATION info;
    for (char* at = nullptr; VirtualQuery(at, &info, sizeof info) == sizeof info;) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) total += info.RegionSize;
        char* next = static_cast<char*>(info.BaseAddress) + info.RegionSize;
        if (next <= at) break;
        at = next;
    }
    return total / 1024;
}

// A leaked GDI object takes one handle from the process's limited table; the
// handles that are left are counted by making brushes until none can be made.
inline long long freeGdiHandles() {
    std::vector<ql::win32::Brush> made;  // deleted again as they go
    while (made.size() < 200000) {
        ql::win32::Brush b(CreateSolidBrush(RGB(1, 2, 3)));
        if (!b) break;
        made.push_back(std::move(b));
    }
    return static_cast<long long>(made.size());
}

inline Usage usage() {
    return {privateCommittedKb(), GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
            GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), freeGdiHandles()};
}

inline BOOL CALLBACK repaint(HWND hwnd, LPARAM) {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

// Runs what the message loop has waiting (timers, paints) outside the timing.
inline void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

inline double nowMs(LARGE_INTEGER frequency) {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart * 1000.0 / frequency.QuadPart;
}

// The median of the values (an even count: the mean of the middle two).
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Prints the report and writes it to the file at `path` too (UTF-8 path).
inline void putReport(const char* report, const std::string& path) {
    std::fputs(report, stdout);
    std::fflush(stdout);
    if (FILE* f = _wfopen(ql::win32::wide(path).c_str(), L"wb")) {
        std::fputs(report, f);
        std::fclose(f);
    }
}

}  // namespace ql::bench
