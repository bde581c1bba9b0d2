// The rules a program path meets before it is handed to the system to start:
// portable, so that the launchers and both runtimes read a value alike and
// the tests check the rules themselves.
#pragma once

#include <cstddef>
#include <string>

namespace ql {

// The longest program path, in UTF-16 units, that is handed to the system:
// MAX_PATH (260) less its terminating NUL. The program declares no long-path
// awareness, so no longer path names a file it could start; the command line
// built from it (the path in quotes) stays far below its own 32,767 limit.
constexpr std::size_t maxProgramPathUnits = 259;

// The text inside a pair of double quotes that wraps the whole value; any
// other text as it is.
std::string withoutQuotes(const std::string& value);

// The length of a UTF-8 text in UTF-16 units, as the system counts it.
std::size_t utf16Units(const std::string& utf8);

// True when the text (quotes taken off, %VARIABLES% expanded) can name one
// program to start: a full path ("C:\..." or "\\server\..."), no quote left
// in it, no longer than maxProgramPathUnits.
bool isStartablePath(const std::string& path);

}  // namespace ql
