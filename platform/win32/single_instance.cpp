#include "platform/win32/single_instance.h"

#include <sddl.h>

#include <vector>

#include "platform/win32/text.h"

namespace ql::win32 {

namespace {

// This Windows user's mark: the SID of the process's user as text, or the
// user name where the SID cannot be had. Two users on one machine (fast user
// switching, "run as") each run their own copy.
std::wstring userMark() {
    KernelHandle token;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put())) {
        DWORD size = 0;
        GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
        std::vector<unsigned char> buffer(size ? size : 1);
        LocalMemory<wchar_t> text;
        if (size && GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size) &&
            ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, text.put()))
            return text.get();
    }
    wchar_t name[256] = L"";
    DWORD length = 256;
    return GetUserNameW(name, &length) ? std::wstring(name) : std::wstring(L"user");
}

std::wstring instanceName() { return L"Quorlin电脑助手-" + userMark(); }

}  // namespace

UINT showRequestMessage() { return RegisterWindowMessageW((instanceName() + L"-show").c_str()); }

// The mutex lives in the session's own namespace ("Local\"), named for the
// user, so that it neither crosses sessions nor users.
SingleInstance::SingleInstance() {
    mutex_.reset(CreateMutexW(nullptr, FALSE, (L"Local\\" + instanceName()).c_str()));
    if (!mutex_) {
        debugFailure("single-instance mutex not made", GetLastError());
        return;  // run rather than refuse to start
    }
    first_ = GetLastError() != ERROR_ALREADY_EXISTS;
}

void SingleInstance::askRunningCopyToShow() const {
    UINT message = showRequestMessage();
    if (!message) return;
    AllowSetForegroundWindow(ASFW_ANY);
    // The running copy's main window is hidden and top-level, unowned: a
    // broadcast reaches it, and only this user's copies know the message.
    PostMessageW(HWND_BROADCAST, message, 0, 0);
}

}  // namespace ql::win32
