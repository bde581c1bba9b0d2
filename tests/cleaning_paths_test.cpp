// The folders a cleaning job may empty, and those it must leave alone.
#include <gtest/gtest.h>

#include "platform/cleaning_paths.h"

namespace qltest {
using namespace ql::cleaning;

namespace {
ProtectedPlaces places() {
    ProtectedPlaces p;
    p.windows = L"C:\\Windows";
    p.system = L"C:\\Windows\\System32";
    p.programs = {L"C:\\Program Files", L"C:\\Program Files (x86)"};
    p.profile = L"C:\\Users\\amy";
    p.profiles = L"C:\\Users";
    p.userFolders = {L"C:\\Users\\amy\\Desktop",   L"C:\\Users\\amy\\Documents", L"C:\\Users\\amy\\Pictures",
                     L"C:\\Users\\amy\\Music",     L"C:\\Users\\amy\\Videos",    L"C:\\Users\\amy\\Downloads",
                     L"C:\\Users\\amy\\AppData\\Roaming", L"C:\\Users\\amy\\AppData\\Local",
                     L"D:\\Photos"};  // a known folder moved to another drive
    return p;
}

struct Case {
    const wchar_t* named;
    const wchar_t* real;  // null: the same as named
    FolderRule rule;
    bool cleaned;
};

std::string show(const wchar_t* path) {
    std::string s;
    for (const wchar_t* c = path; c && *c; ++c) s += *c < 128 ? static_cast<char>(*c) : '?';
    return s;
}
}  // namespace

TEST(CleaningPaths, FoldersRefusedAndCleaned) {
    using R = FolderRule;
    const wchar_t* const temp = L"C:\\Users\\amy\\AppData\\Local\\Temp";
    const Case table[] = {
        // The usual temporary folders.
        {temp, nullptr, R::Temporary, true},
        {L"c:\\users\\AMY\\appdata\\local\\TEMP\\", nullptr, R::Temporary, true},
        {L"C:\\Users\\amy\\AppData\\Local\\Temp\\2", nullptr, R::Temporary, true},
        {L"C:\\Windows\\Temp", nullptr, R::Temporary, true},
        {L"D:\\tmp", nullptr, R::Temporary, true},
        {L"C:/Users/amy/AppData/Local/Temp", nullptr, R::Temporary, true},
        // Drive roots.
        {L"C:\\", nullptr, R::Temporary, false},
        {L"C:", nullptr, R::Plain, false},
        {L"D:\\", nullptr, R::Plain, false},
        {L"c:/", nullptr, R::Plain, false},
        // The Windows, system and program folders, and what holds them.
        {L"C:\\Windows", nullptr, R::Plain, false},
        {L"C:\\WINDOWS\\system32", nullptr, R::Plain, false},
        {L"C:\\Program Files", nullptr, R::Plain, false},
        {L"C:\\Program Files (x86)\\Temp", nullptr, R::Temporary, false},
        {L"C:\\Program Files\\Some App\\tmp", nullptr, R::Temporary, false},
        // The user's own folders, and the profiles.
        {L"C:\\Users\\amy", nullptr, R::Plain, false},
        {L"C:\\Users", nullptr, R::Plain, false},
        {L"C:\\Users\\amy\\Documents", nullptr, R::Plain, false},
        {L"C:\\Users\\amy\\Pictures\\", nullptr, R::Plain, false},
        {L"C:\\Users\\amy\\Music", nullptr, R::Plain, false},
        {L"C:\\Users\\amy\\Videos", nullptr, R::Plain, false},
        {L"C:\\Users\\amy\\Downloads", nullptr, R::Plain, false},
        {L"C:\\Users\\amy\\Desktop", nullptr, R::Plain, false},
        {L"C:\\Users\\amy\\AppData", nullptr, R::Plain, false},      // holds the application data
        {L"C:\\Users\\amy\\AppData\\Local", nullptr, R::Plain, false},
        {L"D:\\Photos", nullptr, R::Plain, false},
        {L"C:\\Users\\amy\\AppData\\Local\\Microsoft\\Internet Explorer\\Recovery", nullptr, R::Plain, true},
        // Other users' profiles and the shared ones.
        {L"C:\\Users\\bob\\AppData\\Local\\Temp", nullptr, R::Temporary, false},
        {L"C:\\Users\\Public\\Temp", nullptr, R::Temporary, false},
        {L"C:\\Users\\amyx\\Temp", nullptr, R::Temporary, false},  // not amy's: only its name starts alike
        // A temporary folder without a Temp or Tmp part.
        {L"C:\\Users\\amy\\AppData\\Local\\Scratch", nullptr, R::Temporary, false},
        {L"D:\\Attempt", nullptr, R::Temporary, false},
        {L"D:\\Temporary", nullptr, R::Temporary, false},
        {L"D:\\Work", nullptr, R::Temporary, false},
        // Network, device and odd paths.
        {L"\\\\server\\share\\Temp", nullptr, R::Temporary, false},
        {L"//server/share/Temp", nullptr, R::Temporary, false},
        {L"\\\\?\\C:\\Temp", nullptr, R::Temporary, false},
        {L"\\\\.\\C:\\Temp", nullptr, R::Temporary, false},
        {L"Temp", nullptr, R::Temporary, false},
        {L"\\Temp", nullptr, R::Temporary, false},
        {L"", nullptr, R::Plain, false},
        {L"C:\\Temp\\..\\Users\\amy\\Documents", nullptr, R::Temporary, false},
        {L"C:\\Temp\\.", nullptr, R::Temporary, false},
        {L"C:\\Temp\\\\x", nullptr, R::Temporary, false},
        {L"C:\\Temp:stream", nullptr, R::Temporary, false},
        {L"C:\\Temp\\x.", nullptr, R::Temporary, false},
        // A folder reached through a link: where it really lies passes the same rules.
        {temp, L"C:\\Users\\amy\\Pictures", R::Temporary, false},
        {temp, L"C:\\Users\\amy\\Documents\\Letters", R::Temporary, false},
        {temp, L"D:\\Photos\\2024", R::Temporary, false},
        {temp, L"E:\\Holiday", R::Temporary, false},
        {temp, L"C:\\", R::Temporary, false},
        {temp, L"\\\\nas\\backup\\tmp", R::Temporary, false},
        {temp, L"C:\\Users\\bob\\Temp", R::Temporary, false},
        {temp, L"E:\\Temp", R::Temporary, true},
        {L"D:\\Scratch", L"D:\\Temp", R::Temporary, false},  // named without a Temp part
        // The Windows folder's own Prefetch, only.
        {L"C:\\Windows\\Prefetch", nullptr, R::Prefetch, true},
        {L"c:\\windows\\prefetch\\", nullptr, R::Prefetch, true},
        {L"C:\\Windows\\Prefetch", L"C:\\Users\\amy\\Pictures", R::Prefetch, false},
        {L"C:\\Windows\\Prefetch", L"E:\\Holiday", R::Prefetch, false},
        {L"C:\\Windows\\Prefetch", L"E:\\Prefetch", R::Prefetch, false},
        {L"C:\\Windows\\Prefetch\\ReadyBoot", nullptr, R::Prefetch, false},
        {L"D:\\Prefetch", nullptr, R::Prefetch, false},
        {L"\\Prefetch", nullptr, R::Prefetch, false},
    };
    const ProtectedPlaces p = places();
    for (const auto& c : table) {
        const wchar_t* real = c.real ? c.real : c.named;
        EXPECT_EQ(mayClean(c.named, real, c.rule, p), c.cleaned) << show(c.named) << " -> " << show(real);
    }
}

// With no Windows folder known, no folder is taken for its Prefetch.
TEST(CleaningPaths, NoPrefetchWithoutWindowsFolder) {
    ProtectedPlaces p = places();
    p.windows.clear();
    EXPECT_FALSE(mayClean(L"\\Prefetch", L"\\Prefetch", FolderRule::Prefetch, p));
    EXPECT_FALSE(mayClean(L"C:\\Prefetch", L"C:\\Prefetch", FolderRule::Prefetch, p));
}

// With no profile known, nothing under the profiles' folder is cleaned.
TEST(CleaningPaths, NoProfileKnownRefusesAllProfiles) {
    ProtectedPlaces p = places();
    p.profile.clear();
    EXPECT_FALSE(mayClean(L"C:\\Users\\amy\\AppData\\Local\\Temp", L"C:\\Users\\amy\\AppData\\Local\\Temp",
                          FolderRule::Temporary, p));
    EXPECT_TRUE(mayClean(L"D:\\Temp", L"D:\\Temp", FolderRule::Temporary, p));
}

}  // namespace qltest
