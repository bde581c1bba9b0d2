#include "platform/win32/libraries.h"
#include "platform/win32/loaded.h"

namespace ql::win32 {

namespace {
// Kernel32's SetDefaultDllDirectories, which came with the search flags in an
// update of Windows 7 (KB2533623); null where that update is missing.
loaded::SetDefaultDllDirectories setDefaultDllDirectories() {
    return find::SetDefaultDllDirectories(GetModuleHandleW(L"kernel32.dll"));
}
}  // namespace

void restrictLibrarySearch() {
    if (auto setDefault = setDefaultDllDirectories()) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryW(L"");  // also where the flags are missing: no working folder in the search
}

std::wstring systemFilePath(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    return std::wstring(folder, n) + L"\\" + name;
}

HMODULE loadSystemLibrary(const wchar_t* name) {
    if (setDefaultDllDirectories()) return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // By full path; the library's own imports then come from its folder too.
    std::wstring path = systemFilePath(name);
    return path.empty() ? nullptr : LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace ql::win32
