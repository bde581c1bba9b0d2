// Which folders a cleaning job may empty. A job deletes what lies inside one
// folder; these decisions keep it there: never a drive root, a network path,
// the system, the programs, the user's own folders or another user's profile,
// and, for a folder that is a link or junction, never where the link leads
// unless that place passes the same rules. Paths are Windows paths ("C:\...")
// compared without regard to case; the Win32 runtime gives each folder both
// as named and where it really lies (links resolved).
#pragma once

#include <string>
#include <vector>

namespace ql::cleaning {

// The places no job may empty, nor any folder that holds one of them.
struct ProtectedPlaces {
    std::wstring windows;                  // the Windows folder (empty when unknown)
    std::wstring system;                   // the system folder
    std::vector<std::wstring> programs;    // the program folders; nothing inside them is cleaned either
    std::wstring profile;                  // the user's profile
    std::wstring profiles;                 // the folder of all profiles: other users' are refused whole
    std::vector<std::wstring> userFolders; // every known folder of the user (documents, pictures, ...)
};

// What the folder must be besides being clear of the protected places.
enum class FolderRule {
    Temporary,  // a path with a part named "Temp" or "Tmp"
    Prefetch,   // the Windows folder's own "Prefetch"
    Plain,      // nothing more (a folder of the user's that the job names, say the favourites)
};

// True when the inside of the folder may be emptied: the folder as named and
// where it really lies both pass the rules.
bool mayClean(const std::wstring& named, const std::wstring& real, FolderRule rule, const ProtectedPlaces& places);

// A path in the form the rules compare: "\" separators, no trailing one, in
// lower case (ASCII letters; the Win32 runtime lowers the rest itself).
std::wstring comparablePath(const std::wstring& path);

}  // namespace ql::cleaning
