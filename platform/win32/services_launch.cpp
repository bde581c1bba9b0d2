// Registry reads of the local machine, starting programs and opening
// addresses in the default browser.
#include "platform/program_path.h"
#include "platform/win32/handles.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace ql::win32 {

namespace {
HKEY rootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
        case RegistryRoot::CurrentConfig: return HKEY_CURRENT_CONFIG;
        case RegistryRoot::CurrentUser: return HKEY_CURRENT_USER;
        case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
        case RegistryRoot::Users: return HKEY_USERS;
    }
    return nullptr;
}

// A 32-bit program on 64-bit Windows sees only the 32-bit view of
// HKEY_LOCAL_MACHINE\SOFTWARE, where a program installed by a 64-bit
// installer (64-bit Office, say) is not: the 64-bit view is asked first, then
// the 32-bit one. On 32-bit Windows both flags name the one registry there is.
const REGSAM views[] = {KEY_WOW64_64KEY, KEY_WOW64_32KEY};

// The text of the value that the path names (its last part; an empty last part
// the key's default value), from the first view that has the value at all.
// A value that is there but holds no text reads as the empty text.
bool readValue(RegistryRoot root, const std::string& path, std::wstring& text) {
    HKEY base = rootKey(root);
    if (!base) return false;
    std::wstring full = wide(path);
    size_t slash = full.rfind(L'\\');
    std::wstring keyName = slash == std::wstring::npos ? L"" : full.substr(0, slash);
    std::wstring valueName = slash == std::wstring::npos ? full : full.substr(slash + 1);
    const wchar_t* value = valueName.empty() ? nullptr : valueName.c_str();
    for (REGSAM view : views) {
        RegistryKey key;
        if (RegOpenKeyExW(base, keyName.c_str(), 0, KEY_QUERY_VALUE | view, key.put()) != ERROR_SUCCESS) continue;
        DWORD type = 0, bytes = 0;
        if (RegQueryValueExW(key.get(), value, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) continue;
        text.clear();
        if (type != REG_SZ && type != REG_EXPAND_SZ) return true;
        // The value may change between the two calls: read until it fits.
        for (int attempt = 0; attempt < 4; ++attempt) {
            std::wstring buffer(bytes / sizeof(wchar_t) + 1, L'\0');
            DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
            LONG status = RegQueryValueExW(key.get(), value, nullptr, &type, reinterpret_cast<BYTE*>(&buffer[0]), &size);
            if (status == ERROR_MORE_DATA) {
                bytes = size;
                continue;
            }
            if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ))
                text.assign(buffer.c_str());  // up to the first NUL; a missing end NUL is supplied by the buffer
            return true;
        }
        return true;
    }
    return false;
}

// %NAME% references expanded as the shell does for such values; an unknown
// name stays as it is, and so does a text longer than the expansion takes
// (32K characters).
std::wstring expanded(const std::wstring& text) {
    if (text.find(L'%') == std::wstring::npos || text.size() >= 32 * 1024) return text;
    DWORD size = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    for (int attempt = 0; attempt < 4 && size > 0; ++attempt) {
        std::wstring buffer(size, L'\0');
        DWORD got = ExpandEnvironmentStringsW(text.c_str(), &buffer[0], size);
        if (got == 0) break;
        if (got <= size) return buffer.c_str();
        size = got;
    }
    return text;
}

}  // namespace

std::string Win32System::readRegistryText(RegistryRoot root, const std::string& path) {
    std::wstring text;
    return readValue(root, path, text) ? narrow(text) : "";
}

bool Win32System::registryValueExists(RegistryRoot root, const std::string& path) {
    std::wstring text;
    return readValue(root, path, text);
}

// The command is one program path, run as it is: no splitting at spaces, no
// shell, no search along the PATH or in the current folder, so
// "C:\Program Files\..." can never start a "C:\Program.exe". Double quotes
// around it are taken off and %VARIABLES% expanded; it starts in its own
// folder. A path that is not a full path, is longer than a path can be or
// leads to no program starts nothing and says nothing: it never reaches
// CreateProcessW, which does not survive every length it is handed.
void Win32System::runProgram(const std::string& program, bool wait) {
    std::wstring path = expanded(wide(withoutQuotes(program)));
    if (!isStartablePath(narrow(path))) return;
    std::wstring commandLine = L"\"" + path + L"\"";
    std::wstring folder;
    size_t slash = path.find_last_of(L"\\/");
    if (slash != std::wstring::npos && slash > 0) folder = path.substr(0, slash);
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';  // "C:" alone is the drive's current folder
    DWORD attributes = folder.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(folder.c_str());
    const wchar_t* startIn =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? folder.c_str() : nullptr;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, startIn, &si, &pi)) return;
    KernelHandle process(pi.hProcess), thread(pi.hThread);
    if (wait) WaitForSingleObject(process.get(), INFINITE);
}

void Win32System::openUrl(const std::string& address) {
    ShellExecuteW(nullptr, L"open", wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace ql::win32
