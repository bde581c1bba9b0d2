// The program's settings file, ql.ini beside the executable, or in the
// user's own folder when the executable's folder is not writable (see
// settingsReadPath). Its place is found once (see SettingsMemory) and its
// content held in memory, read again when the file changes on disk, so a hand
// edit while the program runs is seen at the next read; each key is written
// the moment its value changes.
#pragma once

#include <string>

#include "core/program.h"
#include "core/settings_keys.h"

namespace ql {

std::string settingsFilePath(Program& p);
// A figure that changes whenever the file's content may have changed since
// it was last asked (a hand edit, or a write of the program's own).
unsigned long settingsGeneration(Program& p);
// The key's value, or its default when it is missing.
std::string readSetting(Program& p, const settings::Key& key);
void writeSetting(Program& p, const settings::Key& key, const std::string& value);
// False when the file is there but cannot be read: its keys are unknown, and
// nothing is written to it.
bool settingsFileReadable(Program& p);

// The dial-up password is kept protected for the current user: a stored value
// that starts with the marker is protected; any other is clear text written
// by an older version, still read as it stands.
extern const char* const protectedMarker;
struct StoredSecret {
    std::string plain;           // the secret; empty when none or unreadable
    bool isClearText = false;    // a non-empty value stored without protection
    bool isUnreadable = false;   // protected, but not for this user or machine
};
StoredSecret readStoredSecret(Program& p, const settings::Key& key);
std::string readSecretSetting(Program& p, const settings::Key& key);
// Stores the secret protected. A stored value that cannot be unprotected here
// is somebody's password: an empty secret (all such a value shows as) does
// not replace it. When protection fails nothing is written, and the stored
// value stays as it was.
void writeSecretSetting(Program& p, const settings::Key& key, const std::string& secret);
// Rewrites a clear-text value protected (nothing when it is not clear text).
void protectClearTextSecret(Program& p, const settings::Key& key);

}  // namespace ql
