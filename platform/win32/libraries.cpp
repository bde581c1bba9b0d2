#include "platform/win32/libraries.h"

namespace ql::win32 {

namespace {
// The search flags came with an update of Windows 7 (KB2533623): where they
// are missing, kernel32 lacks SetDefaultDllDirectories.
bool searchFlagsKnown() {
    return procAddress<BOOL(WINAPI*)(DWORD)>(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories") != nullptr;
}
}  // namespace

void restrictLibrarySearch() {
    using SetDefault = BOOL(WINAPI*)(DWORD);
    if (auto setDefault = procAddress<SetDefault>(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories"))
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryW(L"");  // also where the flags are missing: no working folder in the search
}

std::wstring systemFilePath(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    return std::wstring(folder, n) + L"\\" + name;
}

HMODULE loadSystemLibrary(const wchar_t* name) {
    if (searchFlagsKnown()) return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // By full path; the library's own imports then come from its folder too.
    std::wstring path = systemFilePath(name);
    return path.empty() ? nullptr : LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace ql::win32
