// The services of the system tools: hardware facts, cleaning, control-panel
// pages and the file search of the Prefetch job.
#include "platform/win32/services_tools.h"
#include "platform/win32/system_state.h"
#include "platform/win32/text.h"

namespace ql::win32 {

namespace {
Win32System::ToolsState& state(Win32System& system) {
    if (!system.tools) system.tools = std::make_unique<Win32System::ToolsState>();
    return *system.tools;
}
}  // namespace

void Win32System::openControlPanelPage(ControlPanelPage page) { win32::openControlPanelPage(static_cast<int>(page)); }
void Win32System::deleteJunkFiles(JunkArea area) { win32::deleteJunkFiles(static_cast<int>(area)); }
void Win32System::clearHistory(HistoryTrace trace) { win32::clearHistory(static_cast<int>(trace)); }
void Win32System::cpuInfo(CpuInfoRecord& record) { readCpuInfo(record); }
void Win32System::diskInfo(DiskInfoRecord& record) { readSystemDiskInfo(record); }
int Win32System::physicalMemoryMb(MemoryFigure which) { return win32::physicalMemoryMb(static_cast<int>(which)); }
int Win32System::cpuUsagePercent() { return state(*this).cpu.percent(); }

std::unique_ptr<FileSearch> Win32System::findFiles(const std::string& pattern, FileMask mask) {
    return openFileSearch(wide(pattern), static_cast<int>(mask));
}

bool Win32System::deleteFile(const std::string& path) { return deleteFileItself(wide(path)); }

// The program's text is UTF-8, so the folder comes as UTF-8 too.
std::string Win32System::windowsFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    UINT n = GetWindowsDirectoryW(path, MAX_PATH + 1);
    return n > 0 && n <= MAX_PATH ? narrow(path, static_cast<int>(n)) : std::string();
}

}  // namespace ql::win32
