// INI values, shared by both runtimes: real file I/O through readFileBytes
// and replaceFileBytes, GBK on disk, UTF-8 inside.
#include "platform/settings.h"

#include <algorithm>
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

// The lines of the file, GBK as on disk, without their line ends.
std::vector<std::string> fileLines(const std::string& file, bool& exists) {
    std::string bytes;
    exists = readFileBytes(file, bytes);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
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

std::string readIniValue(const std::string& file, const std::string& section, const std::string& key,
                         const std::optional<std::string>& defaultValue) {
    bool exists = false;
    const std::string wantSection = utf8ToGbk(section), wantKey = utf8ToGbk(key);
    bool inSection = false;
    for (const auto& line : fileLines(file, exists)) {
        std::string name, k, v;
        if (sectionName(line, name)) {
            inSection = sameName(name, wantSection);
        } else if (inSection && keyLine(line, k, v) && sameName(k, wantKey)) {
            return gbkToUtf8(v);
        }
    }
    return defaultValue.value_or("");
}

bool writeIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    bool exists = false;
    std::vector<std::string> lines = fileLines(file, exists);
    const std::string s = utf8ToGbk(section), k = utf8ToGbk(key), entry = k + "=" + utf8ToGbk(value);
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
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return replaceFileBytes(file, bytes);
}

}  // namespace ql
