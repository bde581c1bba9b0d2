/*
 * Reads and writes the program's settings as named values in ql.ini in the program's run
 * directory, building the file's path again on every call. Secret values are stored as
 * protectedMarker followed by the runtime's protected form of the secret. readSecretSetting
 * unprotects a value only when it begins with that marker. Any other value, such as one typed into
 * the file by hand, is returned exactly as stored.
 */
#include "app/settings_file.h"

#include <optional>

#include "platform/settings.h"

namespace ql {

// The prefix that tells a protected secret from plain text. If it changed, values stored under the
// old prefix would no longer be recognised and would be read back as plain text.
const char* const protectedMarker = "{protected}";

std::string settingsFilePath(Program& p) { return p.system.runDirectory() + "\\" + "ql.ini"; }

std::string readSetting(Program& p, const settings::Key& key) {
    std::optional<std::string> defaultValue;
    // A key without a default passes an empty optional rather than an empty string.
    if (key.defaultValue) defaultValue = key.defaultValue;
    return readIniValue(settingsFilePath(p), key.section, key.name, defaultValue);
}

void writeSetting(Program& p, const settings::Key& key, const std::string& value) {
    writeIniValue(settingsFilePath(p), key.section, key.name, value);
}

std::string readSecretSetting(Program& p, const settings::Key& key) {
    std::string stored = readSetting(p, key);
    const std::string marker = protectedMarker;
    // compare clips its count to the string's length, so an empty or shorter value simply fails to
    // match and is returned unchanged.
    if (stored.compare(0, marker.size(), marker) != 0) return stored;
    return p.system.unprotectSecret(stored.substr(marker.size()));
}

void writeSecretSetting(Program& p, const settings::Key& key, const std::string& secret) {
    // An empty password needs no protection and stays readable as empty.
    writeSetting(p, key, secret.empty() ? "" : protectedMarker + p.system.protectSecret(secret));
}

}  // namespace ql
