// Text is UTF-8 in the program and UTF-16 at the Windows API; these convert.
#pragma once

#include <string>

#include "platform/win32/api.h"

namespace ql::win32 {

std::wstring wide(const std::string& utf8);
std::string narrow(const std::wstring& text);
std::string narrow(const wchar_t* text, int length);
// The text of a window (its caption, or an edit's contents) in UTF-8.
std::string windowText(HWND hwnd);

// Tells a developer why something failed: one line "quorlin: WHAT (error N)"
// to the debugger's output, and appended (UTF-8, CR LF) to the file that the
// environment variable QUORLIN_LOG names, when it names one. The user is
// told nothing. Take `error` from
// GetLastError (or the failing call's result) before anything else runs.
void debugFailure(const std::string& what, unsigned long error);

}  // namespace ql::win32
