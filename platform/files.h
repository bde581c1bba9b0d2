// Files: the executable's place, whole-file reads and atomic replacement
// (used by the settings file), and the file search of the cleaning jobs.
#pragma once

#include <memory>
#include <string>

namespace ql {

// What a whole-file read found: the bytes, no file (nor folder) by that
// name, or a file that is there but could not be read (no access, in use, a
// read error part-way).
enum class FileRead { Done, Missing, Failed };
// Reads a whole file. Paths use "\" as on Windows; the native runtime maps
// it to "/".
FileRead readFileBytes(const std::string& path, std::string& bytes);
// Replaces a file as a whole: writes a temporary file beside it, then renames
// it over the old one, so a failed write leaves the old file whole.
bool replaceFileBytes(const std::string& path, const std::string& bytes);

// What tells that a file changed without reading it: its size and last write
// time (in the system's own units), or that there is no file by that name. A
// file that is there but whose figures cannot be had shows as there with
// both zero.
struct FileStamp {
    bool there = false;
    unsigned long long size = 0;
    long long writeTime = 0;
};
inline bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.there == b.there && a.size == b.size && a.writeTime == b.writeTime;
}
inline bool operator!=(const FileStamp& a, const FileStamp& b) { return !(a == b); }
FileStamp fileStamp(const std::string& path);

// File attribute bits, as a search mask: a file matches when each of its
// hidden, system and directory bits is in the mask.
enum class FileMask : int {
    ReadOnly = 0x01,
    Hidden = 0x02,
    System = 0x04,
    Directory = 0x10,
    Archive = 0x20,
};

constexpr FileMask operator|(FileMask a, FileMask b) {
    return static_cast<FileMask>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool operator&(FileMask mask, FileMask bit) { return (static_cast<int>(mask) & static_cast<int>(bit)) != 0; }

// An open search of a folder's names; it is closed when it goes.
class FileSearch {
public:
    virtual ~FileSearch() = default;
    // The next name found; the empty text when none is left.
    virtual std::string next() = 0;
};

class Files {
public:
    virtual ~Files() = default;
    virtual std::string runDirectory() = 0;  // no trailing separator
    // True when a file can be made in the folder (a folder that is not there
    // is not writable).
    virtual bool folderWritable(const std::string& folder) = 0;
    // The current user's local application-data folder, no trailing
    // separator; the empty text when the system gives none.
    virtual std::string localAppDataDirectory() = 0;
    // Makes the folder when it is not there (its parent must be); true when
    // it is there afterwards.
    virtual bool makeFolder(const std::string& folder) = 0;
    virtual std::string exeFileName() = 0;
    // Opens a search of the names that match `pattern` (a folder and a
    // wildcard name, C:\Windows\Prefetch\*.*) and whose attributes fit
    // `mask` (no directories unless Directory is in the mask). Never null.
    virtual std::unique_ptr<FileSearch> findFiles(const std::string& pattern, FileMask mask) = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    // The Windows folder, no trailing separator; the empty text when it
    // cannot be had.
    virtual std::string windowsFolder() = 0;
};

}  // namespace ql
