// The system services behind the system-tool pages on Windows: hardware facts,
// control-panel pages, junk cleaning and the file search of the Prefetch job.
#pragma once

#include <memory>
#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/system.h"

namespace ql::win32 {

void readCpuInfo(CpuInfoRecord& record);
void readSystemDiskInfo(DiskInfoRecord& record);
int physicalMemoryMb(int which);  // 0 total, 1 available

// CPU usage from the system's idle and busy times between two readings.
class CpuUsageMeter {
public:
    int percent();

private:
    unsigned long long idle_ = 0, busy_ = 0;
    bool started_ = false;
    int last_ = 0;
};

void openControlPanelPage(int code);
void deleteJunkFiles(int area);
void clearHistory(int trace);

// Deletes a file, or a link as a link; never a folder, and never what a link
// points at. Its folder must pass the rules of platform/cleaning_paths.h as
// named and where it really lies (for "<Windows>\Prefetch": the Windows
// folder's own Prefetch).
bool deleteFileItself(const std::wstring& path);

// A FindFirstFileW/FindNextFileW search with an attribute mask: folders
// only with 0x10, hidden ones only with 0x02, system ones only with 0x04.
std::unique_ptr<FileSearch> openFileSearch(const std::wstring& pattern, int mask);

}  // namespace ql::win32
