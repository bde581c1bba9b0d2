// What the system services keep between calls, one state per family, made
// when the family first needs it and owned by Win32System.
#pragma once

#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/services_tools.h"
#include "platform/win32/system.h"

namespace ql::win32 {

// The tools: the last CPU times.
struct Win32System::ToolsState {
    CpuUsageMeter cpu;
};

// The tune that plays: the MCI sequencer plays only from a file, so the bytes
// go to a temporary file that lives while the tune is open. The multimedia
// library is loaded with the first tune, not at the program's start.
struct Win32System::SchedulerState {
    Library winmm;
    loaded::mciSendStringW send = nullptr;
    std::wstring tuneFile;

    bool loadMci();
    void closeTune();
    ~SchedulerState();
};

}  // namespace ql::win32
