// INI values: real file I/O, GBK on disk, UTF-8 inside. Names match without
// regard to case, spaces around names and values are trimmed, other lines are
// kept, lines end in CR LF, and a write replaces the file atomically.
#pragma once

#include <optional>
#include <string>

namespace ql {

std::string readIniValue(const std::string& file, const std::string& section, const std::string& key,
                         const std::optional<std::string>& defaultValue = std::nullopt);
bool writeIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);

// Text conversion between the program's UTF-8 and GBK (code page 936).
std::string utf8ToGbk(const std::string& utf8);
std::string gbkToUtf8(const std::string& gbk);

}  // namespace ql
