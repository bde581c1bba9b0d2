// One copy of the program per Windows user: a second start asks the running
// copy to show its main window, as a click on its tray icon would, and ends.
#pragma once

#include <string>

#include "platform/win32/handles.h"

namespace ql::win32 {

// The message (registered for this user) by which a second start asks the
// running copy to show its main window; 0 when it could not be registered.
UINT showRequestMessage();

// Holds this user's instance mutex while it lives.
class SingleInstance {
public:
    SingleInstance();
    // True unless another copy of this user's runs already.
    bool isFirst() const { return first_; }
    // Asks the running copy to show its main window (and lets it come to the
    // front, which Windows allows only to the program the user started last).
    void askRunningCopyToShow() const;

private:
    KernelHandle mutex_;
    bool first_ = true;
};

}  // namespace ql::win32
