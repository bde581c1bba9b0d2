// The clock, the executable's place and the built-in assets.
#include <shlobj.h>

#include "platform/win32/handles.h"
#include "platform/win32/system.h"
#include "platform/win32/system_state.h"
#include "platform/win32/text.h"

namespace ql::win32 {

// Defined here rather than in the header because system_state.h makes ToolsState and
// SchedulerState complete, which the unique_ptr members need in order to be destroyed.
Win32System::Win32System() = default;
Win32System::~Win32System() = default;

// Local time, not UTC, copied field by field into DateTime.
DateTime Win32System::now() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

// Only the date and time fields are set, and the rest stay zero. Each format call returns the
// count with its terminating null, so d - 1 is the text's length. A failed call gives 0 and an
// empty part, so a failed date still leaves the leading space before the time.
std::string Win32System::dateTimeText(const DateTime& when) {
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(when.year), t.wMonth = static_cast<WORD>(when.month), t.wDay = static_cast<WORD>(when.day);
    t.wHour = static_cast<WORD>(when.hour), t.wMinute = static_cast<WORD>(when.minute), t.wSecond = static_cast<WORD>(when.second);
    wchar_t date[128] = L"", time[128] = L"";
    int d = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &t, nullptr, date, 128);
    int h = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &t, nullptr, time, 128);
    return narrow(date, d > 0 ? d - 1 : 0) + " " + narrow(time, h > 0 ? h - 1 : 0);
}

// GetModuleFileNameW returns the buffer's size when it truncates, so n == size means "too small".
// The buffer then doubles (MAX_PATH, 2 × MAX_PATH, …) until n < size. A result of 0 is a failure
// and gives an empty path.
static std::wstring modulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (n == 0) return L"";
        if (n < path.size()) return path.substr(0, n);
        path.resize(path.size() * 2);
    }
}

// Everything before the last backslash or slash. A path with no separator, including the empty one
// from a failure, gives "".
std::string Win32System::runDirectory() {
    std::wstring path = modulePath();
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? "" : narrow(path.substr(0, slash));
}

// Everything after the last separator, or the whole path when there is none.
std::string Win32System::exeFileName() {
    std::wstring path = modulePath();
    size_t slash = path.find_last_of(L"\\/");
    return narrow(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

// A file is made and deleted again: what the folder's rights, a read-only
// medium or a full disk allow is what counts. (A program with a manifest
// gets no redirection of its writes to a virtual store.)
bool Win32System::folderWritable(const std::string& folder) {
    // The process id in the name keeps two processes probing the same folder apart. CREATE_NEW
    // fails rather than touch a file already there.
    std::wstring probe = wide(folder) + L"\\ql.ini." + std::to_wstring(GetCurrentProcessId()) + L".probe";
    KernelHandle f(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    // A probe of that name already present still counts as writable. FILE_FLAG_DELETE_ON_CLOSE
    // removes the probe when f closes at the end of the method.
    return static_cast<bool>(f) || GetLastError() == ERROR_FILE_EXISTS;
}

std::string Win32System::localAppDataDirectory() {
    wchar_t path[MAX_PATH] = L"";
    // The path fills at most MAX_PATH characters, and a failure gives "".
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path))) return "";
    return narrow(path, static_cast<int>(wcslen(path)));
}

bool Win32System::makeFolder(const std::string& folder) {
    std::wstring path = wide(folder);
    // An existing name is not an error here. ERROR_ALREADY_EXISTS also comes for a file of that
    // name, which is why the attributes must show a directory before true is returned.
    if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        debugFailure("settings folder not made: " + folder, GetLastError());
        return false;
    }
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Win32System::assetBytes(const std::string& name) {
    std::wstring resource = wide(name);
    // The name is looked up as a string resource name among the executable's RCDATA resources.
    HRSRC found = FindResourceW(nullptr, resource.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found) return "";
    HGLOBAL loaded = LoadResource(nullptr, found);
    DWORD size = SizeofResource(nullptr, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // The bytes are copied out for SizeofResource's length. Every failing step gives "", so an
    // empty result cannot be told apart from a missing asset.
    return bytes ? std::string(static_cast<const char*>(bytes), size) : "";
}

}  // namespace ql::win32
