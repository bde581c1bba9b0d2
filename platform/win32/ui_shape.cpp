// Window shapes from a bitmap.
#include "platform/win32/win32.h"

namespace ql::win32 {

// Comes with the alarm window, the one window that takes a shape.
void Win32Ui::setWindowShape(const std::string&, const std::string&, unsigned) {}

}  // namespace ql::win32
