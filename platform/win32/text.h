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

}  // namespace ql::win32
