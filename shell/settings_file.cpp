/*
 * Reads and writes keys of the ini file ql.ini in the program's run directory. Secret values are
 * written as protectedMarker followed by the text protectSecret returns, and are read back by
 * removing the marker and passing the rest to unprotectSecret; a stored value without the marker
 * comes back unchanged.
 */
#include "shell/settings_file.h"

#include "platform/settings.h"

namespace ql {

const char* const protectedMarker = "{protected}";

std::string settingsFilePath(Program& p) { return p.system.runDirectory() + "\\" + "ql.ini"; }

std::string readSetting(Program& p, const std::string& section, const std::string& key,
                        const std::optional<std::string>& defaultValue) {
    return readIniValue(settingsFilePath(p), section, key, defaultValue);
}

void writeSetting(Program& p, const std::string& section, const std::string& key, const std::string& value) {
    writeIniValue(settingsFilePath(p), section, key, value);
}

std::string readSecretSetting(Program& p, const std::string& section, const std::string& key) {
    std::string stored = readSetting(p, section, key);
    const std::string marker = protectedMarker;
    // A stored value that is shorter than the marker or does not start with it, the empty value
    // included, is returned as it stands.
    if (stored.compare(0, marker.size(), marker) != 0) return stored;
    return p.system.unprotectSecret(stored.substr(marker.size()));
}

void writeSecretSetting(Program& p, const std::string& section, const std::string& key, const std::string& secret) {
    // An empty password needs no protection and stays readable as empty.
    writeSetting(p, section, key, secret.empty() ? "" : protectedMarker + p.system.protectSecret(secret));
}

}  // namespace ql
