// INI values: real file I/O, UTF-8 inside. On disk GBK, or UTF-8 or UTF-16 LE
// when the file starts with their byte-order mark, and written back as read.
// Names match without regard to case, spaces around names and values are
// trimmed, other lines are kept, any run of CR and LF ends a line, lines are
// written with CR LF, and a write replaces the file atomically.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"

namespace ql {

// Where the program's settings file lies. Beside the executable when its
// folder is writable. Otherwise (a program installed where the user cannot
// write, as under Program Files) in the user's local application-data folder,
// in a folder of the program's own name: read from there when the file is
// there, else from beside the executable; written there, so that the first
// write takes every line of the file beside the executable along.
struct SettingsFolders {
    std::string runDirectory;
    std::string userFolder;  // the empty text when the system gives the user none
};
SettingsFolders settingsFolders(Files& files, const std::string& folderName);
struct SettingsPlace {
    std::string readFrom;
    std::string writeTo;
};
std::string settingsReadPath(Files& files, const SettingsFolders& folders, const std::string& fileName);
SettingsPlace settingsWritePlace(Files& files, const SettingsFolders& folders, const std::string& fileName);

std::string readIniValue(const std::string& file, const std::string& section, const std::string& key,
                         const std::optional<std::string>& defaultValue = std::nullopt);
// False when the file is there but cannot be read (a file that is not there
// reads as empty).
bool iniFileReadable(const std::string& file);
// False when nothing was written: the file is there but cannot be read (it
// is then left as it is), or it cannot be replaced.
bool writeIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);
// The same, with the file read from `from` and written to `to` (a settings
// file that moves to another folder keeps every line it had).
bool writeIniValue(const std::string& from, const std::string& to, const std::string& section,
                   const std::string& key, const std::string& value);

// An INI file held in memory between its changes: it is read again only when
// another file is asked for, or its size or last write time changed (see
// fileStamp). A change that keeps both, such as an edit of the same length
// within the file system's time resolution or by a tool that puts the old
// time back, is not seen until the file changes again; the program's own
// writes call forget().
struct IniText;
class IniFile {
public:
    // True when the file was read now.
    bool load(const std::string& path);
    // The next load reads the file whatever its stamp.
    void forget();
    // As readIniValue, from the file as last loaded.
    std::string value(const std::string& section, const std::string& key,
                      const std::optional<std::string>& defaultValue = std::nullopt) const;
    bool readable() const;  // as iniFileReadable
    bool there() const;     // false also before the first load
    // Counts the reads: a figure that changes whenever the content may have.
    unsigned long generation() const { return generation_; }

private:
    std::string path_;
    FileStamp stamp_;
    std::shared_ptr<const IniText> text_;
    unsigned long generation_ = 0;
};

// Text conversion between the program's UTF-8 and GBK (code page 936).
std::string utf8ToGbk(const std::string& utf8);
std::string gbkToUtf8(const std::string& gbk);

}  // namespace ql
