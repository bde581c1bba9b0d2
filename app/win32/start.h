// The program's start on the Win32 runtime, shared by the product's entry and
// the benchmarks, which run the same program under a loop of their own.
#pragma once

#include <functional>

#include "core/program.h"
#include "platform/win32/start.h"

namespace ql {

// What a started program runs on.
struct Started {
    win32::Win32System& system;
    win32::Win32Ui& ui;
    Program& program;
};

// Makes the runtime, starts the program (MainWindow hidden, its created event
// run) and hands it to `run`, whose result is the exit code; the runtime is
// torn down when `run` returns.
int startOnWin32(HINSTANCE instance, const std::function<int(const Started&)>& run);

}  // namespace ql
