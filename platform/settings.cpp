// INI values, shared by both runtimes: real file I/O through readFileBytes
// and replaceFileBytes; GBK on disk unless the file starts with a UTF-8 or
// UTF-16 LE byte-order mark; UTF-8 inside.
#include "platform/settings.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <cctype>
#include <vector>

#include "platform/files.h"

namespace ql {
namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x < 0x80 && y < 0x80 ? std::tolower(x) != std::tolower(y) : x != y) return false;
    }
    return true;
}

}  // namespace

// How the file is encoded on disk: GBK without a mark (the program's own
// files), or UTF-8 or UTF-16 LE with their byte-order marks, as an editor or
// the system's profile functions may leave it. A file is written back in the
// encoding it was read in.
enum class Encoding { Gbk, Utf8Bom, Utf16LeBom };

// The file as lines of text without their line ends: GBK bytes as on disk
// for a GBK file, UTF-8 for the others.
struct IniText {
    FileRead read = FileRead::Missing;
    Encoding encoding = Encoding::Gbk;
    std::vector<std::string> lines;

    // A name or value of the program (UTF-8) as the lines hold it, and back.
    std::string fromProgram(const std::string& utf8) const { return encoding == Encoding::Gbk ? utf8ToGbk(utf8) : utf8; }
    std::string toProgram(const std::string& text) const { return encoding == Encoding::Gbk ? gbkToUtf8(text) : text; }
};

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LeMark = "\xFF\xFE";

// UTF-16 LE bytes to UTF-8. A lone surrogate is kept in the three-byte form
// that utf8ToUtf16Le turns back into it, so no unit is lost on the way.
std::string utf16LeToUtf8(const std::string& bytes) {
    std::string out;
    auto unit = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) |
                                       static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8; };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        unsigned c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string utf8ToUtf16Le(const std::string& text) {
    std::string out;
    auto put = [&](unsigned u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (i + n > text.size()) n = 1;
        unsigned c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (size_t k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
        i += n;
    }
    return out;
}

// Any run of CR and LF ends a line, so lone CRs and CR CR LF (an editor's or
// a transfer's doing) leave no CR in a name or value. A run that holds
// several LFs also holds empty lines, which are kept.
IniText readIniText(const std::string& file) {
    IniText ini;
    std::string bytes;
    ini.read = readFileBytes(file, bytes);
    if (ini.read != FileRead::Done) return ini;
    std::string text;
    if (bytes.compare(0, utf8Mark.size(), utf8Mark) == 0) {
        ini.encoding = Encoding::Utf8Bom;
        text = bytes.substr(utf8Mark.size());
    } else if (bytes.compare(0, utf16LeMark.size(), utf16LeMark) == 0) {
        ini.encoding = Encoding::Utf16LeBom;
        text = utf16LeToUtf8(bytes.substr(utf16LeMark.size()));
    } else {
        text = std::move(bytes);
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        ini.lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        size_t next = text.find_first_not_of("\r\n", end);
        if (next == std::string::npos) next = text.size();
        size_t feeds = static_cast<size_t>(std::count(text.begin() + static_cast<long>(end),
                                                      text.begin() + static_cast<long>(next), '\n'));
        for (size_t k = 1; k < feeds && next < text.size(); ++k) ini.lines.emplace_back();
        start = next;
    }
    return ini;
}

std::string iniBytes(const IniText& ini) {
    std::string text;
    for (const auto& line : ini.lines) text += line + "\r\n";
    switch (ini.encoding) {
    case Encoding::Utf8Bom: return std::string(utf8Mark) + text;
    case Encoding::Utf16LeBom: return std::string(utf16LeMark) + utf8ToUtf16Le(text);
    case Encoding::Gbk: break;
    }
    return text;
}

// A section line "[name]": its trimmed name.
bool sectionName(const std::string& line, std::string& name) {
    std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

// A key line "key=value" (not a comment): its trimmed key and value.
bool keyLine(const std::string& line, std::string& key, std::string& value) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return false;
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return true;
}

}  // namespace

namespace {
std::string lookUp(const IniText& ini, const std::string& section, const std::string& key,
                   const std::optional<std::string>& defaultValue) {
    const std::string wantSection = ini.fromProgram(section), wantKey = ini.fromProgram(key);
    bool inSection = false;
    for (const auto& line : ini.lines) {
        std::string name, k, v;
        if (sectionName(line, name)) {
            inSection = sameName(name, wantSection);
        } else if (inSection && keyLine(line, k, v) && sameName(k, wantKey)) {
            return ini.toProgram(v);
        }
    }
    return defaultValue.value_or("");
}
}  // namespace

std::string readIniValue(const std::string& file, const std::string& section, const std::string& key,
                         const std::optional<std::string>& defaultValue) {
    return lookUp(readIniText(file), section, key, defaultValue);
}

bool IniFile::load(const std::string& path) {
    const FileStamp stamp = fileStamp(path);
    if (text_ && path == path_ && stamp == stamp_) return false;
    path_ = path;
    stamp_ = stamp;
    // A file that is not there reads as empty without being opened.
    text_ = std::make_shared<const IniText>(stamp.there ? readIniText(path) : IniText{});
    ++generation_;
    return true;
}

void IniFile::forget() { text_.reset(); }

std::string IniFile::value(const std::string& section, const std::string& key,
                           const std::optional<std::string>& defaultValue) const {
    return text_ ? lookUp(*text_, section, key, defaultValue) : defaultValue.value_or("");
}

bool IniFile::readable() const { return !text_ || text_->read != FileRead::Failed; }
bool IniFile::there() const { return text_ && text_->read != FileRead::Missing; }

SettingsFolders settingsFolders(Files& files, const std::string& folderName) {
    std::string base = files.localAppDataDirectory();
    return {files.runDirectory(), base.empty() ? "" : base + "\\" + folderName};
}

std::string settingsReadPath(Files& files, const SettingsFolders& folders, const std::string& fileName) {
    const std::string besideExe = folders.runDirectory + "\\" + fileName;
    // Looked at in this order so that the common case (no file in the user's
    // folder) costs no test of the executable's folder.
    if (folders.userFolder.empty()) return besideExe;
    const std::string own = folders.userFolder + "\\" + fileName;
    if (!fileStamp(own).there || files.folderWritable(folders.runDirectory)) return besideExe;
    return own;
}

SettingsPlace settingsWritePlace(Files& files, const SettingsFolders& folders, const std::string& fileName) {
    const std::string besideExe = folders.runDirectory + "\\" + fileName;
    if (folders.userFolder.empty() || files.folderWritable(folders.runDirectory)) return {besideExe, besideExe};
    const std::string own = folders.userFolder + "\\" + fileName;
    if (!files.makeFolder(folders.userFolder)) return {besideExe, besideExe};  // the write fails as it would have
    return {fileStamp(own).there ? own : besideExe, own};
}

bool iniFileReadable(const std::string& file) {
    std::string bytes;
    return readFileBytes(file, bytes) != FileRead::Failed;
}

bool writeIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    return writeIniValue(file, file, section, key, value);
}

bool writeIniValue(const std::string& from, const std::string& to, const std::string& section,
                   const std::string& key, const std::string& value) {
    IniText ini = readIniText(from);
    // Only a file that is not there reads as empty. One that is there but
    // cannot be read (no access, in use, a read error part-way) would be
    // replaced by a file of the one key: the write is abandoned instead.
    if (ini.read == FileRead::Failed) return false;
    std::vector<std::string>& lines = ini.lines;
    const std::string s = ini.fromProgram(section), k = ini.fromProgram(key), entry = k + "=" + ini.fromProgram(value);
    bool inSection = false, found = false;
    size_t insertAt = std::string::npos;  // after the section's last key line
    for (size_t i = 0; i < lines.size() && !found; ++i) {
        std::string name, lineKey, v;
        if (sectionName(lines[i], name)) {
            if (inSection) break;
            inSection = sameName(name, s);
            if (inSection) insertAt = i + 1;
        } else if (inSection && keyLine(lines[i], lineKey, v)) {
            if (sameName(lineKey, k)) {
                lines[i] = entry;
                found = true;
            }
            insertAt = i + 1;
        }
    }
    if (!found) {
        if (insertAt == std::string::npos) {
            lines.push_back("[" + s + "]");
            lines.push_back(entry);
        } else {
            lines.insert(lines.begin() + static_cast<long>(insertAt), entry);
        }
    }
    return replaceFileBytes(to, iniBytes(ini));
}

}  // namespace ql
