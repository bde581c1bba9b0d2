// The scheduler's system services: alarm tunes played from memory and the
// forced shutdown.
#include "platform/win32/handles.h"
#include "platform/win32/libraries.h"
#include "platform/win32/system.h"
#include "platform/win32/system_state.h"
#include "platform/win32/text.h"

#include <mmsystem.h>

namespace ql::win32 {

// Tries again on each call while send is null: reset frees any winmm.dll kept by an earlier try
// whose function lookup failed, then loads it afresh.
bool Win32System::SchedulerState::loadMci() {
    if (!send) {
        winmm.reset(loadSystemLibrary(L"winmm.dll"));
        send = find::mciSendStringW(winmm.get());
    }
    return send != nullptr;
}

// Runs also when nothing is open: the close result is ignored, and an empty tuneFile skips the
// delete. The alias is closed first, so the sequencer lets go of the file before it is deleted.
void Win32System::SchedulerState::closeTune() {
    if (send) send(L"close quorlin_tune", nullptr, 0, nullptr);
    if (!tuneFile.empty()) DeleteFileW(tuneFile.c_str());
    tuneFile.clear();
}

Win32System::SchedulerState::~SchedulerState() { closeTune(); }

namespace {
// Made on first use; stopMusic does not make it, so stopping before any tune does nothing.
Win32System::SchedulerState& schedulerState(Win32System& system) {
    if (!system.scheduler) system.scheduler = std::make_unique<Win32System::SchedulerState>();
    return *system.scheduler;
}
}  // namespace

void Win32System::playMidi(const std::string& midiFile) {
    SchedulerState& state = schedulerState(*this);
    // This also deletes the previous tune's temporary file.
    state.closeTune();  // one tune at a time
    if (midiFile.empty()) return debugFailure("tune not played: no tune", 0);
    if (!state.loadMci()) return debugFailure("tune not played: no MCI in winmm.dll", GetLastError());
    wchar_t directory[MAX_PATH + 1], path[MAX_PATH + 1];
    if (!GetTempPathW(MAX_PATH + 1, directory) || !GetTempFileNameW(directory, L"qlt", 0, path))
        return debugFailure("tune not played: no temporary file", GetLastError());
    // Kept before writing because GetTempFileNameW with 0 has already created the file, so each
    // failure below deletes it through closeTune.
    state.tuneFile = path;
    KernelHandle file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (!file) {
        debugFailure("tune not played: cannot create its file", GetLastError());
        return state.closeTune();
    }
    DWORD written = 0;
    bool ok = WriteFile(file.get(), midiFile.data(), static_cast<DWORD>(midiFile.size()), &written, nullptr) &&
              written == midiFile.size();
    // close() comes first in the expression, so it runs even after a failed write, and the file is
    // shut before MCI opens the path.
    ok = file.close() && ok;
    if (!ok) {
        debugFailure("tune not played: cannot write its file", GetLastError());
        return state.closeTune();
    }
    // Where the machine has no MIDI output these fail: no sound, no message
    // to the user, a line for the developer.
    std::wstring open = L"open \"" + state.tuneFile + L"\" type sequencer alias quorlin_tune";
    if (MCIERROR error = state.send(open.c_str(), nullptr, 0, nullptr)) {
        debugFailure("tune not played: the sequencer did not open it", error);
        return state.closeTune();
    }
    // On a failed play the alias and file stay until the next closeTune.
    if (MCIERROR error = state.send(L"play quorlin_tune", nullptr, 0, nullptr))
        debugFailure("tune not played: the sequencer did not play it", error);
}

void Win32System::stopMusic() {
    if (scheduler) scheduler->closeTune();
}

void Win32System::shutdownSystem(ShutdownMode mode, bool forced) {
    // Every other mode returns without doing anything.
    if (mode != ShutdownMode::PowerOff) return;
    KernelHandle token;
    // ExitWindowsEx needs SeShutdownPrivilege enabled in the token; the adjustment's result is not
    // checked.
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) {
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        if (LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid))
            AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
    }
    UINT how = EWX_POWEROFF | (forced ? EWX_FORCE : 0);
    ExitWindowsEx(how, SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED);
}

}  // namespace ql::win32
