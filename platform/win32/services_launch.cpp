// Registry reads of the local machine, starting programs and opening
// addresses in the default browser.
#include "platform/win32/handles.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace ql::win32 {

namespace {
HKEY rootKey(int root) {
    switch (root) {
        case 1: return HKEY_CLASSES_ROOT;
        case 2: return HKEY_CURRENT_CONFIG;
        case 3: return HKEY_CURRENT_USER;
        case 4: return HKEY_LOCAL_MACHINE;
        case 5: return HKEY_USERS;
        default: return nullptr;
    }
}

// The path's last part names the value; an empty last part the default value.
bool readValue(int root, const std::string& path, std::wstring& text) {
    HKEY base = rootKey(root);
    if (!base) return false;
    std::wstring full = wide(path);
    size_t slash = full.rfind(L'\\');
    std::wstring key = slash == std::wstring::npos ? L"" : full.substr(0, slash);
    std::wstring value = slash == std::wstring::npos ? full : full.substr(slash + 1);
    DWORD bytes = 0;
    const DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    if (RegGetValueW(base, key.c_str(), value.empty() ? nullptr : value.c_str(), flags, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS)
        return false;
    std::wstring buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (RegGetValueW(base, key.c_str(), value.empty() ? nullptr : value.c_str(), flags, nullptr, &buffer[0], &bytes) !=
        ERROR_SUCCESS)
        return false;
    text = buffer.c_str();
    return true;
}
}  // namespace

std::string Win32System::readRegistryText(RegistryRoot root, const std::string& path) {
    std::wstring text;
    return readValue(static_cast<int>(root), path, text) ? narrow(text) : "";
}

bool Win32System::registryValueExists(RegistryRoot root, const std::string& path) {
    std::wstring text;
    return readValue(static_cast<int>(root), path, text);
}

// The command is one program path: not split at spaces, no shell.
void Win32System::runProgram(const std::string& program, bool wait) {
    std::wstring path = wide(program);
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
    KernelHandle process(pi.hProcess), thread(pi.hThread);
    if (wait) WaitForSingleObject(process.get(), INFINITE);
}

void Win32System::openUrl(const std::string& address) {
    ShellExecuteW(nullptr, L"open", wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace ql::win32
