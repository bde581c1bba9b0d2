// The Windows API as the runtime uses it: the headers with the version the
// program targets (Windows 7), and functions looked up at run time.
#pragma once

#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef WINVER
#define WINVER 0x0601
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>

namespace ql::win32 {

// A function of a library loaded at run time; null when it is not there.
template <class F>
F procAddress(HMODULE module, const char* name) {
    return module ? reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace ql::win32
