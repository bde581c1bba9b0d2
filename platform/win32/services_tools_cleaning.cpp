// Junk cleaning, the usage traces and the control-panel pages. Deleting is
// the job here, so every deletion stays inside the folder being cleaned:
// - a name is deleted through a handle opened on the name itself (not on what
//   a link points at), and only when the system says that handle's final path
//   is that very name inside the folder: a link or junction is removed as a
//   link, or, where the system cannot open the link itself (Wine, whose Unix
//   links resolve on open), left alone;
// - links and junctions are never entered;
// - a folder is emptied only when, as named and where it really lies, it
//   passes the rules of platform/cleaning_paths.h (no drive root, system,
//   program or known folder of the user's, no other user's profile).
#include "platform/cleaning_paths.h"
#include "platform/win32/handles.h"
#include "platform/win32/libraries.h"
#include "platform/win32/services_tools.h"
#include "platform/win32/text.h"

#include <shellapi.h>
#include <knownfolders.h>
#include <shlobj.h>
#include <wininet.h>

#include <cwctype>
#include <vector>

namespace ql::win32 {

namespace {

// Lower case over the whole of Unicode, for comparing paths.
std::wstring lower(std::wstring s) {
    if (!s.empty()) CharLowerBuffW(&s[0], static_cast<DWORD>(s.size()));
    return s;
}

// The full, long form of a path, without a trailing separator, in lower case
// for comparing.
std::wstring comparable(const std::wstring& path) {
    if (path.empty()) return {};
    wchar_t full[MAX_PATH * 2] = {}, longer[MAX_PATH * 2] = {};
    DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH * 2, full, nullptr);
    if (n == 0 || n >= MAX_PATH * 2) return {};
    std::wstring s = full;
    n = GetLongPathNameW(full, longer, MAX_PATH * 2);
    if (n > 0 && n < MAX_PATH * 2) s = longer;
    return cleaning::comparablePath(lower(s));
}

// The path a handle really refers to, links resolved, as "C:\..." or "\\server\...".
std::wstring finalPathOf(HANDLE h) {
    std::vector<wchar_t> buf(MAX_PATH);
    DWORD n = GetFinalPathNameByHandleW(h, buf.data(), static_cast<DWORD>(buf.size()), FILE_NAME_NORMALIZED);
    if (n >= buf.size()) {
        buf.resize(n + 1);
        n = GetFinalPathNameByHandleW(h, buf.data(), static_cast<DWORD>(buf.size()), FILE_NAME_NORMALIZED);
    }
    if (n == 0 || n >= buf.size()) return {};
    std::wstring s(buf.data(), n);
    if (s.compare(0, 8, L"\\\\?\\UNC\\") == 0) return L"\\\\" + s.substr(8);
    if (s.compare(0, 4, L"\\\\?\\") == 0) return s.substr(4);
    return s;
}

bool samePath(const std::wstring& a, const std::wstring& b) { return !a.empty() && lower(a) == lower(b); }

KernelHandle openItself(const std::wstring& path, DWORD access) {
    return KernelHandle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

DWORD attributesOf(HANDLE h) {
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(h, FileAttributeTagInfo, &info, sizeof info)) return INVALID_FILE_ATTRIBUTES;
    return info.FileAttributes;
}

// The final path of a folder, or empty when it is not one.
std::wstring folderFinalPath(const std::wstring& folder) {
    KernelHandle h(CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h) return {};
    DWORD a = attributesOf(h.get());
    std::wstring path = a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) ? finalPathOf(h.get()) : L"";
    while (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return path;
}


// A known folder of the shell; empty when the system has none of that kind.
// Its text is the shell's, freed through OLE's allocator, loaded only here.
std::wstring knownFolder(REFKNOWNFOLDERID id, loaded::CoTaskMemFree freeTask) {
    FreedBy<PWSTR, loaded::CoTaskMemFree> path(freeTask);
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, path.put())) && path) return path.get();
    return {};
}

// The places no job may empty, each as named and where it really lies, but
// for `own` (the known folder the job empties itself, say the favourites).
cleaning::ProtectedPlaces protectedPlaces(const KNOWNFOLDERID* own = nullptr) {
    Library ole(loadSystemLibrary(L"ole32.dll"));
    auto freeTask = find::CoTaskMemFree(ole.get());
    cleaning::ProtectedPlaces places;
    wchar_t buf[MAX_PATH] = {};
    UINT n = GetWindowsDirectoryW(buf, MAX_PATH);
    if (n > 0 && n < MAX_PATH) places.windows = comparable(buf);
    n = GetSystemDirectoryW(buf, MAX_PATH);
    if (n > 0 && n < MAX_PATH) places.system = comparable(buf);
    places.profile = comparable(knownFolder(FOLDERID_Profile, freeTask));
    places.profiles = comparable(knownFolder(FOLDERID_UserProfiles, freeTask));
    for (REFKNOWNFOLDERID id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_ProgramFilesCommon,
                                FOLDERID_ProgramFilesCommonX86, FOLDERID_UserProgramFiles})
        places.programs.push_back(comparable(knownFolder(id, freeTask)));
    // Every known folder of the user's, and the shared ones beside them.
    const KNOWNFOLDERID* users[] = {
        &FOLDERID_Desktop, &FOLDERID_Documents, &FOLDERID_Pictures, &FOLDERID_Music, &FOLDERID_Videos,
        &FOLDERID_Downloads, &FOLDERID_Favorites, &FOLDERID_Contacts, &FOLDERID_Links, &FOLDERID_SavedGames,
        &FOLDERID_SavedSearches, &FOLDERID_SkyDrive, &FOLDERID_CameraRoll, &FOLDERID_SavedPictures,
        &FOLDERID_Screenshots, &FOLDERID_Objects3D, &FOLDERID_RoamingAppData, &FOLDERID_LocalAppData,
        &FOLDERID_LocalAppDataLow, &FOLDERID_StartMenu, &FOLDERID_Programs, &FOLDERID_Startup, &FOLDERID_SendTo,
        &FOLDERID_Recent, &FOLDERID_Templates, &FOLDERID_Cookies, &FOLDERID_History, &FOLDERID_InternetCache,
        &FOLDERID_NetHood, &FOLDERID_PrintHood, &FOLDERID_QuickLaunch, &FOLDERID_Public, &FOLDERID_PublicDesktop,
        &FOLDERID_PublicDocuments, &FOLDERID_PublicDownloads, &FOLDERID_PublicMusic, &FOLDERID_PublicPictures,
        &FOLDERID_PublicVideos, &FOLDERID_ProgramData, &FOLDERID_CommonStartMenu, &FOLDERID_CommonPrograms,
        &FOLDERID_CommonStartup, &FOLDERID_Fonts, &FOLDERID_SystemX86, &FOLDERID_ResourceDir,
    };
    for (const KNOWNFOLDERID* id : users)
        if (!own || *id != *own) places.userFolders.push_back(comparable(knownFolder(*id, freeTask)));
    // Where each really lies, when that is elsewhere (a junction, a moved folder).
    std::vector<std::wstring> named = {places.windows, places.system, places.profile, places.profiles};
    named.insert(named.end(), places.programs.begin(), places.programs.end());
    named.insert(named.end(), places.userFolders.begin(), places.userFolders.end());
    for (const auto& place : named) {
        std::wstring real = place.empty() ? L"" : comparable(folderFinalPath(place));
        if (!real.empty() && real != place) places.userFolders.push_back(real);
    }
    return places;
}

enum class Entry { Missing, Elsewhere, File, Folder, Link };

// What the name `name` in `folder` (a final path) is, judged by a handle on
// the name itself; Elsewhere when that handle leads out of the folder.
Entry entryKind(const std::wstring& folder, const std::wstring& name) {
    std::wstring path = folder + L"\\" + name;
    KernelHandle h = openItself(path, FILE_READ_ATTRIBUTES);
    if (!h) return Entry::Missing;
    DWORD a = samePath(finalPathOf(h.get()), path) ? attributesOf(h.get()) : INVALID_FILE_ATTRIBUTES;
    if (a == INVALID_FILE_ATTRIBUTES) return Entry::Elsewhere;
    if (a & FILE_ATTRIBUTE_REPARSE_POINT) return Entry::Link;
    return a & FILE_ATTRIBUTE_DIRECTORY ? Entry::Folder : Entry::File;
}

// Deletes the name `name` in `folder` (a final path) itself: a file, an empty
// folder, or a link as a link. Nothing when the name leads elsewhere, or is
// a folder and `filesOnly` is set.
bool deleteEntry(const std::wstring& folder, const std::wstring& name, bool filesOnly) {
    std::wstring path = folder + L"\\" + name;
    KernelHandle h = openItself(path, DELETE | FILE_READ_ATTRIBUTES);
    if (!h) return false;  // in use, or gone
    bool ok = false;
    DWORD a = samePath(finalPathOf(h.get()), path) ? attributesOf(h.get()) : INVALID_FILE_ATTRIBUTES;
    if (a != INVALID_FILE_ATTRIBUTES && !(filesOnly && (a & FILE_ATTRIBUTE_DIRECTORY))) {
        FILE_DISPOSITION_INFO dispose{TRUE};
        ok = SetFileInformationByHandle(h.get(), FileDispositionInfo, &dispose, sizeof dispose) != 0;
    }
    return ok;  // the name goes when its last handle is closed, as `h` goes
}

void deleteInside(const std::wstring& folder, int depth) {
    WIN32_FIND_DATAW d;
    FindHandle h(FindFirstFileW((folder + L"\\*").c_str(), &d));
    if (!h) return;
    do {
        std::wstring name = d.cFileName;
        if (name == L"." || name == L"..") continue;
        switch (entryKind(folder, name)) {
            case Entry::Folder:
                if (depth < 32) deleteInside(folder + L"\\" + name, depth + 1);
                deleteEntry(folder, name, false);  // stays when something in it stayed
                break;
            case Entry::File:
            case Entry::Link: deleteEntry(folder, name, false); break;  // a file in use stays
            case Entry::Missing:
            case Entry::Elsewhere: break;
        }
    } while (FindNextFileW(h.get(), &d));
}

// WinINet, loaded when needed: the cache, history and cookie entries.
void deleteUrlCacheEntries(const wchar_t* pattern) {
    Library library(loadSystemLibrary(L"wininet.dll"));
    HMODULE wininet = library.get();
    if (!wininet) return;
    auto first = find::FindFirstUrlCacheEntryW(wininet);
    auto next = find::FindNextUrlCacheEntryW(wininet);
    auto remove = find::DeleteUrlCacheEntryW(wininet);
    auto close = find::FindCloseUrlCache(wininet);
    if (first && next && remove && close) {
        std::vector<char> buf(4096);
        auto entry = [&] { return reinterpret_cast<LPINTERNET_CACHE_ENTRY_INFOW>(buf.data()); };
        DWORD size = static_cast<DWORD>(buf.size());
        FreedBy<HANDLE, loaded::FindCloseUrlCache> search(close, first(pattern, entry(), &size));
        if (!search && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
            buf.resize(size);
            search.reset(first(pattern, entry(), &size));
        }
        if (search) {
            for (;;) {
                if (entry()->lpszSourceUrlName) remove(entry()->lpszSourceUrlName);
                size = static_cast<DWORD>(buf.size());
                if (next(search.get(), entry(), &size)) continue;
                if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
                buf.resize(size);
                size = static_cast<DWORD>(buf.size());
                if (!next(search.get(), entry(), &size)) break;
            }
        }
    }
}

// Deletes every value of a key of the current user (the key itself stays).
void deleteRegistryValues(const wchar_t* key) {
    RegistryKey k;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, k.put()) != ERROR_SUCCESS) return;
    for (DWORD index = 0;;) {
        wchar_t name[16384];
        DWORD length = 16384;
        if (RegEnumValueW(k.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        if (RegDeleteValueW(k.get(), name) != ERROR_SUCCESS) ++index;  // one that cannot go is passed over
    }
}

// Deletes what lies inside `folder` (files and sub-folders), never the folder
// itself; links and junctions are removed as links and never entered. The
// folder, as named and where it really lies, must pass the rules; `own` is
// the known folder the job empties itself, not protected from it.
bool cleanFolderContents(const std::wstring& folder, cleaning::FolderRule rule, const KNOWNFOLDERID* own = nullptr) {
    std::wstring named = comparable(folder), real = folderFinalPath(folder);
    // Both the folder as named and where it really lies must be fit to clean.
    if (named.empty() || real.empty() || !cleaning::mayClean(named, comparable(real), rule, protectedPlaces(own)))
        return false;
    deleteInside(real, 0);
    return true;
}

// Empties a known folder of the user's (or a folder below it), which must
// pass the rules as named and where it really lies.
void cleanKnownFolderContents(REFKNOWNFOLDERID id, const wchar_t* below = L"") {
    Library ole(loadSystemLibrary(L"ole32.dll"));
    std::wstring folder = knownFolder(id, find::CoTaskMemFree(ole.get()));
    // The job's own folder is not protected from itself; one below it is
    // covered by the rules as any other.
    if (!folder.empty()) cleanFolderContents(folder + below, cleaning::FolderRule::Plain, *below ? nullptr : &id);
}

// The temporary folder comes from the environment: it is emptied only when it
// is plainly a temporary folder, as named and where it really lies.
void deleteTemporaryFiles() {
    wchar_t temp[MAX_PATH + 1] = {};
    DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    if (n == 0 || n > MAX_PATH) return;
    cleanFolderContents(temp, cleaning::FolderRule::Temporary);
}

void run(const std::wstring& program, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        KernelHandle process(pi.hProcess), thread(pi.hThread);  // not waited for: let go at once
    }
}

}  // namespace

// A file is deleted only from a folder that may be emptied as a whole; the
// Windows folder's Prefetch only where it really is that folder.
bool deleteFileItself(const std::wstring& path) {
    wchar_t full[MAX_PATH * 2] = {};
    DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH * 2, full, nullptr);
    if (n == 0 || n >= MAX_PATH * 2) return false;
    std::wstring p = full;
    size_t slash = p.find_last_of(L'\\');
    if (slash == std::wstring::npos || slash + 1 == p.size()) return false;
    std::wstring named = comparable(p.substr(0, slash)), folder = folderFinalPath(p.substr(0, slash));
    if (named.empty() || folder.empty()) return false;
    cleaning::ProtectedPlaces places = protectedPlaces();
    auto rule = named == places.windows + L"\\prefetch" ? cleaning::FolderRule::Prefetch : cleaning::FolderRule::Plain;
    return cleaning::mayClean(named, comparable(folder), rule, places) && deleteEntry(folder, p.substr(slash + 1), true);
}

void deleteJunkFiles(int area) {
    switch (area) {
        case 0: deleteTemporaryFiles(); break;
        case 1: deleteUrlCacheEntries(nullptr); break;  // the temporary internet files
        case 2: SHEmptyRecycleBinW(nullptr, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND); break;
        default: break;
    }
}

// Which trace each code clears; the cleaning page calls 9, 0, 1, 2, 4, 5, 7, 8
// for "上网记录", 6 for "打开文档记录" and 3 for "收藏夹".
void clearHistory(int trace) {
    switch (trace) {
        case 9:  // the addresses typed into Internet Explorer's address bar
            deleteRegistryValues(L"Software\\Microsoft\\Internet Explorer\\TypedURLs");
            deleteRegistryValues(L"Software\\Microsoft\\Internet Explorer\\TypedURLsTime");
            break;
        case 0: deleteUrlCacheEntries(L"visited:"); break;  // the browsing history
        case 1: deleteUrlCacheEntries(L"cookie:"); break;   // cookies
        case 2:  // the words remembered for web forms (not the saved passwords)
            deleteRegistryValues(L"Software\\Microsoft\\Internet Explorer\\IntelliForms\\Storage1");
            break;
        case 4: deleteUrlCacheEntries(L"iedownload:"); break;  // the list of downloads
        case 5:  // the addresses typed into Explorer's address bar
            deleteRegistryValues(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\TypedPaths");
            break;
        case 7:  // the pages of the last browser session, kept for recovery
            cleanKnownFolderContents(FOLDERID_LocalAppData, L"\\Microsoft\\Internet Explorer\\Recovery");
            break;
        case 8:  // what was typed into the Run box
            deleteRegistryValues(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU");
            break;
        case 6: SHAddToRecentDocs(SHARD_PIDL, nullptr); break;  // the recently opened documents
        case 3: cleanKnownFolderContents(FOLDERID_Favorites); break;  // the favourites
        default: break;
    }
}

// Each code opens one page of the system's own; nothing from outside goes
// into the command.
void openControlPanelPage(int code) {
    const wchar_t* page = nullptr;
    switch (code) {
        case 1: page = L"sysdm.cpl"; break;      // system properties
        case 2: page = L"desk.cpl"; break;       // display
        case 11: page = L"mmsys.cpl"; break;     // sounds and audio devices
        case 10: page = L"main.cpl @1"; break;   // keyboard
        case 9: page = L"main.cpl"; break;       // mouse
        case 6: page = L"timedate.cpl"; break;   // date and time
        case 15: page = L"inetcpl.cpl"; break;   // internet options
        case 16: page = L"userpasswords"; break; // user accounts
        case 5: page = L"appwiz.cpl"; break;     // programs
        case 17: {                               // system information, a program of its own
            // By its full path: a bare name is looked up in the working folder first.
            std::wstring program = systemFilePath(L"msinfo32.exe");
            if (!program.empty()) ShellExecuteW(nullptr, L"open", program.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
            return;
        }
        default: return;
    }
    std::wstring control = systemFilePath(L"control.exe");
    if (!control.empty()) run(control, page);
}

namespace {
bool fits(const WIN32_FIND_DATAW& d, int mask) {
    std::wstring name = d.cFileName;
    if (name == L"." || name == L"..") return false;
    DWORD a = d.dwFileAttributes;
    if ((a & FILE_ATTRIBUTE_DIRECTORY) && !(mask & 0x10)) return false;
    if ((a & FILE_ATTRIBUTE_HIDDEN) && !(mask & 0x02)) return false;
    if ((a & FILE_ATTRIBUTE_SYSTEM) && !(mask & 0x04)) return false;
    return true;
}

class WindowsFileSearch final : public FileSearch {
public:
    WindowsFileSearch(const std::wstring& pattern, int mask) : mask_(mask) {
        handle_.reset(FindFirstFileW(pattern.c_str(), &data_));
        pending_ = static_cast<bool>(handle_);
    }
    std::string next() override {
        if (!handle_) return {};
        for (;;) {
            if (!pending_ && !FindNextFileW(handle_.get(), &data_)) return {};
            pending_ = false;
            if (fits(data_, mask_)) return narrow(data_.cFileName);
        }
    }

private:
    FindHandle handle_;
    int mask_;
    bool pending_ = false;  // `data_` holds a match not yet looked at
    WIN32_FIND_DATAW data_{};
};
}  // namespace

std::unique_ptr<FileSearch> openFileSearch(const std::wstring& pattern, int mask) {
    return std::make_unique<WindowsFileSearch>(pattern, mask);
}

}  // namespace ql::win32
