// Libraries and system programs from the system folder only. A library or
// program named bare is looked up in the exe's folder (and, for programs, the
// working folder) first, where a downloaded file of that name may lie.
#pragma once

#include <string>

#include "platform/win32/api.h"

namespace ql::win32 {

// Sets the process's library search to the system folder, before anything
// else is loaded: the exe's folder and the working folder are left out.
void restrictLibrarySearch();

// Loads a system library (a bare file name such as L"winmm.dll") from the
// system folder only; null when it is not there. The caller frees it (or
// keeps it for the life of the process).
HMODULE loadSystemLibrary(const wchar_t* name);

// The full path of a file in the system folder; empty when that folder
// cannot be had.
std::wstring systemFilePath(const wchar_t* name);

}  // namespace ql::win32
