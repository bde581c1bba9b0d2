// The services of the system tools: hardware facts, cleaning, control-panel
// pages and the file search. They come with the tools pages.
#include "platform/win32/win32.h"

namespace ql::win32 {

void Win32System::openControlPanelPage(int) {}
void Win32System::deleteJunkFiles(int) {}
void Win32System::clearHistory(int) {}
void Win32System::cpuInfo(CpuInfoRecord&) {}
void Win32System::diskInfo(DiskInfoRecord&) {}
int Win32System::physicalMemoryMb(int) { return 0; }
int Win32System::cpuUsagePercent() { return 0; }
std::string Win32System::findFile(const std::string&, int, int, int&) { return ""; }
void Win32System::endFileSearch(int&) {}
bool Win32System::deleteFile(const std::string&) { return false; }

unsigned Win32System::GetWindowsDirectoryA(char* buffer, unsigned size) { return ::GetWindowsDirectoryA(buffer, size); }

}  // namespace ql::win32
