#include "platform/program_path.h"

namespace ql {

std::string withoutQuotes(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::size_t utf16Units(const std::string& utf8) {
    std::size_t units = 0;
    for (char c : utf8) {
        unsigned char b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) ++units;  // each character's first byte
        if (b >= 0xF0) ++units;           // beyond the first plane: a surrogate pair
    }
    return units;
}

namespace {
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

bool isStartablePath(const std::string& path) {
    // "C:\..." or "\\server\...": a path that does not depend on the folder
    // this program happens to run in.
    bool drive = path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    bool network = path.size() >= 3 && path[0] == '\\' && path[1] == '\\';
    return (drive || network) && path.find('"') == std::string::npos && utf16Units(path) <= maxProgramPathUnits;
}

}  // namespace ql
