// The services of the application shell: visual styles, dial-up at start,
// the autostart entry, and secrets protected for the current user.
#include <ras.h>
#include <raserror.h>
#include <wincrypt.h>

#include "platform/win32/controls.h"
#include "platform/win32/libraries.h"
#include "platform/win32/handles.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace ql::win32 {

// The manifest asks for common controls 6; the classes were registered
// before the first window, and registering again does no harm.
void Win32System::enableVisualStyles(int) { registerCommonControls(); }

namespace {
// The dial's outcome is only told to a developer.
VOID WINAPI dialProgress(UINT, RASCONNSTATE, DWORD error) {
    if (error != 0) debugFailure("dial failed", error);
}
}  // namespace

// "@0" is the first entry of the phone book. RAS is loaded only here, so a
// system without it simply does not dial. The dial runs asynchronously (its
// outcome is not looked at) and the password is wiped from memory after.
void Win32System::dialConnection(const std::string& connection, const std::string& user, const std::string& password) {
    // RAS stays loaded once it is: the dial goes on, and calls its notifier,
    // after this returns.
    HMODULE ras = loadSystemLibrary(L"rasapi32.dll");
    if (!ras) return debugFailure("dial: no rasapi32.dll", GetLastError());
    auto enumEntries = find::RasEnumEntriesW(ras);
    auto dial = find::RasDialW(ras);
    std::wstring entry;
    if (connection.size() > 1 && connection[0] == '@') {
        if (connection != "@0" || !enumEntries) return debugFailure("dial: no phone book for " + connection, 0);
        std::vector<RASENTRYNAMEW> names(1);
        names[0].dwSize = sizeof(RASENTRYNAMEW);
        DWORD bytes = sizeof(RASENTRYNAMEW), count = 0;
        DWORD r = enumEntries(nullptr, nullptr, names.data(), &bytes, &count);
        if (r == ERROR_BUFFER_TOO_SMALL) {
            names.resize(bytes / sizeof(RASENTRYNAMEW) + 1);
            names[0].dwSize = sizeof(RASENTRYNAMEW);
            r = enumEntries(nullptr, nullptr, names.data(), &bytes, &count);
        }
        if (r != 0 || count == 0) return debugFailure("dial: no phone-book entry", r);  // nothing to dial
        entry = names[0].szEntryName;
    } else {
        entry = wide(connection);
    }
    if (!dial || entry.empty()) return debugFailure("dial: no RasDialW or no entry", 0);
    RASDIALPARAMSW params{};
    params.dwSize = sizeof params;
    wcsncpy(params.szEntryName, entry.c_str(), RAS_MaxEntryName);
    wcsncpy(params.szUserName, wide(user).c_str(), UNLEN);
    std::wstring secret = wide(password);
    wcsncpy(params.szPassword, secret.c_str(), PWLEN);
    SecureZeroMemory(&secret[0], secret.size() * sizeof(wchar_t));
    HRASCONN connectionHandle = nullptr;
    // A notifier makes the dial asynchronous, so the start does not wait.
    DWORD result = dial(nullptr, nullptr, &params, 0, reinterpret_cast<LPVOID>(dialProgress), &connectionHandle);
    SecureZeroMemory(&params, sizeof params);
    if (result != 0) debugFailure("dial failed to start", result);
}

namespace {
const wchar_t* const runKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
}

void Win32System::addAutostartEntry(const std::string& name, const std::string& command) {
    RegistryKey key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, runKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.put(), nullptr) != ERROR_SUCCESS)
        return;
    std::wstring value = wide(command);
    RegSetValueExW(key.get(), wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void Win32System::removeAutostartEntry(const std::string& name) {
    RegistryKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, runKey, 0, KEY_SET_VALUE, key.put()) != ERROR_SUCCESS) return;
    RegDeleteValueW(key.get(), wide(name).c_str());
}

// The data-protection API, for the current user, the result in hex. The
// library is loaded only while a secret is handled: it is rarely needed and
// brings a TLS library along under Wine.
std::string Win32System::protectSecret(const std::string& plain) {
    Library crypt(loadSystemLibrary(L"crypt32.dll"));
    auto protect = find::CryptProtectData(crypt.get());
    DATA_BLOB in{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE*>(const_cast<char*>(plain.data()))};
    DATA_BLOB out{};
    std::string text;
    if (protect && protect(&in, L"quorlin", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        LocalMemory<BYTE> owned(out.pbData);
        static const char digits[] = "0123456789abcdef";
        for (DWORD i = 0; i < out.cbData; ++i) {
            text += digits[out.pbData[i] >> 4];
            text += digits[out.pbData[i] & 15];
        }
    }
    return text;
}

std::string Win32System::unprotectSecret(const std::string& text) {
    if (text.empty() || text.size() % 2 != 0) return "";
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        auto nibble = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
        int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return "";
        bytes += static_cast<char>((hi << 4) | lo);
    }
    Library crypt(loadSystemLibrary(L"crypt32.dll"));
    auto unprotect = find::CryptUnprotectData(crypt.get());
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(&bytes[0])};
    DATA_BLOB out{};
    std::string plain;
    if (unprotect && unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        LocalMemory<BYTE> owned(out.pbData);
        plain.assign(reinterpret_cast<const char*>(out.pbData), out.cbData);
        SecureZeroMemory(out.pbData, out.cbData);
    }
    return plain;
}

}  // namespace ql::win32
