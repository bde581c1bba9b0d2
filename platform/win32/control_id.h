// A control's command id (what GetDlgCtrlID gives): 100 plus its place in
// its window's data. Timers use it as their timer id; the end-to-end probe,
// which holds the same data, finds a control by its name through it.
#pragma once

#include <cstddef>

namespace ql::win32 {

inline constexpr int firstControlId = 100;
constexpr int controlId(std::size_t index) { return firstControlId + static_cast<int>(index); }

}  // namespace ql::win32
