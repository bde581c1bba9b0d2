// The services of the scheduler: alarm tunes and the shutdown. They come
// with the alarm clock and the timed shutdown.
#include "platform/win32/win32.h"

namespace ql::win32 {

void Win32System::playMidi(const std::string&) {}
void Win32System::stopMusic() {}
void Win32System::shutdownSystem(int, bool) {}

}  // namespace ql::win32
