// The functions the runtime finds in system libraries at run time: a library
// loaded only when it is needed (and not at the program's start), or a
// function an older Windows may lack. Each is typed from its own declaration
// in the Windows headers, so no signature is written by hand:
// `loaded::RasDialW` is the pointer type, `find::RasDialW(module)` looks it
// up in a loaded library (null when it is not there).
#pragma once

#include "platform/win32/api.h"

#include <ole2.h>
#include <oleauto.h>
#include <wincrypt.h>
#include <ras.h>
#include <wininet.h>
#include <mmsystem.h>

// kernel32 (Windows 7 with KB2533623), winmm, rasapi32, crypt32, ole32,
// wininet, oleaut32.
#define QL_LOADED_FUNCTIONS(X)                                                                       \
    X(SetDefaultDllDirectories)                                                                      \
    X(mciSendStringW)                                                                                \
    X(RasEnumEntriesW) X(RasDialW)                                                                   \
    X(CryptProtectData) X(CryptUnprotectData)                                                        \
    X(CoTaskMemFree) X(CoCreateInstance) X(OleInitialize) X(OleUninitialize)                         \
    X(FindFirstUrlCacheEntryW) X(FindNextUrlCacheEntryW) X(DeleteUrlCacheEntryW) X(FindCloseUrlCache) \
    X(SysAllocString) X(SysFreeString)

namespace ql::win32 {

namespace loaded {
#define QL_LOADED_TYPE(name) using name = decltype(&::name);
QL_LOADED_FUNCTIONS(QL_LOADED_TYPE)
#undef QL_LOADED_TYPE
}  // namespace loaded

namespace find {
#define QL_FIND_FUNCTION(name) \
    inline loaded::name name(HMODULE module) { return procAddress<loaded::name>(module, #name); }
QL_LOADED_FUNCTIONS(QL_FIND_FUNCTION)
#undef QL_FIND_FUNCTION
}  // namespace find

}  // namespace ql::win32
