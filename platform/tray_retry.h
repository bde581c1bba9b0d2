// How long a runtime keeps trying to put up a tray icon that the shell
// refused (at log-on the shell may be busy or not started yet): every two
// seconds for five minutes, then it gives up until the shell announces
// itself again (TaskbarCreated).
#pragma once

namespace ql {

inline constexpr int trayRetryIntervalMs = 2000;
inline constexpr int trayRetryAttempts = 150;

}  // namespace ql
