// The Win32 runtime made for a program: what the product's entry and the
// benchmarks share before the program itself is made on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/api.h"
#include "platform/window.h"

namespace ql::win32 {

class Win32Ui;
class Win32System;

// The window data of every window of a program that runs from `programFolder`.
using WindowList = std::vector<WindowData> (*)(const std::string& programFolder);

// Restricts where libraries load from, makes the system services and the
// window runtime over the windows `windows` lists, and hands them to `run`,
// whose result is the exit code; the runtime is torn down when `run` returns.
int runOnWin32(HINSTANCE instance, WindowList windows, const std::function<int(Win32System&, Win32Ui&)>& run);

}  // namespace ql::win32
