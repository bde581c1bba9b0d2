// Text at the API boundary (UTF-8 inside, UTF-16 for the W functions, GBK
// on disk) and the whole-file reads and atomic replacement of the settings.
#include <algorithm>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace ql {
namespace win32 {

// Two passes: the first call measures the UTF-16 length, the second fills a buffer of exactly that
// size. Empty input never reaches the API, and a failed measure (n of 0) gives an empty string.
static std::wstring toWide(UINT codePage, const std::string& text) {
    if (text.empty()) return {};
    int n = MultiByteToWideChar(codePage, 0, text.data(), (int)text.size(), nullptr, 0);
    std::wstring out(n > 0 ? n : 0, L'\0');
    if (n > 0) MultiByteToWideChar(codePage, 0, text.data(), (int)text.size(), &out[0], n);
    return out;
}

// The same two-pass conversion the other way. length counts wchar_t and needs no terminator, and a
// length of zero or below gives an empty string.
static std::string fromWide(UINT codePage, const wchar_t* text, int length) {
    if (length <= 0) return {};
    int n = WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n : 0, '\0');
    if (n > 0) WideCharToMultiByte(codePage, 0, text, length, &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring wide(const std::string& utf8) { return toWide(CP_UTF8, utf8); }
std::string narrow(const std::wstring& text) { return fromWide(CP_UTF8, text.data(), (int)text.size()); }
std::string narrow(const wchar_t* text, int length) { return fromWide(CP_UTF8, text, length); }

// Appends a line to the file QUORLIN_LOG names, if any. Whatever goes wrong
// with the log is left unsaid.
static void appendToLog(std::string line) {
    // When the buffer is too small the call returns the size it needs, null included. So n >
    // MAX_PATH means the path does not fit and nothing is logged, and 0 means the variable is
    // unset.
    wchar_t logPath[MAX_PATH + 1];
    DWORD n = GetEnvironmentVariableW(L"QUORLIN_LOG", logPath, MAX_PATH + 1);
    if (n == 0 || n > MAX_PATH) return;
    // OPEN_ALWAYS makes the log when it is missing, FILE_APPEND_DATA puts every write at its end,
    // and the sharing lets other processes log to it at once.
    KernelHandle log(CreateFileW(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    line += "\r\n";
    DWORD wrote = 0;
    if (log) WriteFile(log.get(), line.data(), static_cast<DWORD>(line.size()), &wrote, nullptr);
}

void debugFailure(const std::string& what, unsigned long error) {
    // The calls below may change the last error, so it is put back after them.
    DWORD kept = GetLastError();  // the caller may still look at it
    std::string line = "quorlin: " + what + " (error " + std::to_string(error) + ")";
    // The debugger gets the line with LF, while the file gets CR LF.
    OutputDebugStringW(wide(line + "\n").c_str());
    appendToLog(line);
    SetLastError(kept);
}

std::string windowText(HWND hwnd) {
    int n = GetWindowTextLengthW(hwnd);
    if (n <= 0) return {};
    // The length plus one leaves room for the terminating null. got is what was copied, which is
    // fewer if the text shrank between the two calls.
    std::wstring buffer(n + 1, L'\0');
    int got = GetWindowTextW(hwnd, &buffer[0], n + 1);
    return narrow(buffer.data(), got);
}

}  // namespace win32

// Code page 936 (GBK), reached by way of UTF-16.
std::string utf8ToGbk(const std::string& utf8) {
    std::wstring w = win32::toWide(CP_UTF8, utf8);
    return win32::fromWide(936, w.data(), (int)w.size());
}

std::string gbkToUtf8(const std::string& gbk) {
    std::wstring w = win32::toWide(936, gbk);
    return win32::fromWide(CP_UTF8, w.data(), (int)w.size());
}

FileRead readFileBytes(const std::string& path, std::string& bytes) {
    // Delete sharing lets replaceFileBytes move a new file over this one while it is being read.
    win32::KernelHandle f(CreateFileW(win32::wide(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) {
        DWORD error = GetLastError();
        // A missing file or folder is an expected state, so it is not logged.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileRead::Missing;
        win32::debugFailure("settings not read: cannot open " + path, error);
        return FileRead::Failed;
    }
    std::string out;
    char buffer[4096];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(f.get(), buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) out.append(buffer, got);
    if (!ok) {
        win32::debugFailure("settings not read: read error in " + path, GetLastError());
        return FileRead::Failed;
    }
    // bytes is touched only on Done, so a failure leaves the caller's old contents.
    bytes = std::move(out);
    return FileRead::Done;
}

// The file's attributes only: no handle is opened, nothing is read.
FileStamp fileStamp(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(win32::wide(path).c_str(), GetFileExInfoStandard, &data)) {
        DWORD error = GetLastError();
        // A missing file gives the default stamp. Any other failure gives "exists" with size and
        // time 0.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileStamp{} : FileStamp{true, 0, 0};
    }
    // Each value joins its high and low 32-bit halves, e.g. high 1 and low 0 make 4294967296. The
    // write time is FILETIME's count of 100 ns units.
    return {true, (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
            static_cast<long long>((static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                   data.ftLastWriteTime.dwLowDateTime)};
}

bool replaceFileBytes(const std::string& path, const std::string& bytes) {
    std::wstring target = win32::wide(path);
    // Writing a sibling .tmp and then moving it over the target leaves the target holding either
    // the old contents or the complete new ones.
    std::wstring temp = target + L".tmp";
    win32::KernelHandle f(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) {
        win32::debugFailure("settings not written: cannot create " + path + ".tmp", GetLastError());
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        DWORD wrote = 0;
        // Chunks are at most 1 << 20 = 1048576 bytes, so each fits a DWORD. A write reporting 0
        // bytes ends the loop as a failure.
        DWORD chunk = (DWORD)std::min<size_t>(bytes.size() - done, 1 << 20);
        ok = WriteFile(f.get(), bytes.data() + done, chunk, &wrote, nullptr) != 0 && wrote > 0;
        done += wrote;
    }
    ok = ok && FlushFileBuffers(f.get()) != 0;
    // close() is evaluated first so the handle is always closed, even after a failed write, before
    // the temporary file is deleted or moved.
    ok = f.close() && ok;
    if (!ok) {
        win32::debugFailure("settings not written: cannot write " + path + ".tmp", GetLastError());
        DeleteFileW(temp.c_str());
        return false;
    }
    // REPLACE_EXISTING lets the move overwrite the target, and WRITE_THROUGH returns only once the
    // move is on disk. On failure the target stays as it was.
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        win32::debugFailure("settings not written: cannot replace " + path, GetLastError());
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace ql
