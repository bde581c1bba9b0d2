#include "core/settings_file.h"

#include <optional>

#include "core/names.h"
#include "platform/settings.h"

namespace ql {

const char* const protectedMarker = "{protected}";

namespace {
// The user's own folder bears the program's name.
const char* const settingsFolderName = names::productName;
const char* const settingsFileName = "ql.ini";
}  // namespace

std::string settingsFilePath(Program& p) { return settingsReadPath(p.system, settingsFolderName, settingsFileName); }

std::string readSetting(Program& p, const settings::Key& key) {
    std::optional<std::string> defaultValue;
    if (key.defaultValue) defaultValue = key.defaultValue;
    return readIniValue(settingsFilePath(p), key.section, key.name, defaultValue);
}

void writeSetting(Program& p, const settings::Key& key, const std::string& value) {
    SettingsPlace place = settingsWritePlace(p.system, settingsFolderName, settingsFileName);
    writeIniValue(place.readFrom, place.writeTo, key.section, key.name, value);
}

StoredSecret readStoredSecret(Program& p, const settings::Key& key) {
    StoredSecret secret;
    std::string stored = readSetting(p, key);
    const std::string marker = protectedMarker;
    if (stored.compare(0, marker.size(), marker) != 0) {
        secret.plain = stored;
        secret.isClearText = !stored.empty();
        return secret;
    }
    // An empty secret is stored as the empty text, never protected, so a
    // protected value that gives nothing back is one this user cannot open.
    secret.plain = p.system.unprotectSecret(stored.substr(marker.size()));
    secret.isUnreadable = secret.plain.empty();
    return secret;
}

bool settingsFileReadable(Program& p) { return iniFileReadable(settingsFilePath(p)); }

std::string readSecretSetting(Program& p, const settings::Key& key) { return readStoredSecret(p, key).plain; }

void writeSecretSetting(Program& p, const settings::Key& key, const std::string& secret) {
    if (secret.empty()) {
        // An empty password needs no protection and stays readable as empty.
        if (!readStoredSecret(p, key).isUnreadable) writeSetting(p, key, "");
        return;
    }
    std::string protectedText = p.system.protectSecret(secret);
    if (protectedText.empty()) return;  // never an empty protected value in place of the old one
    writeSetting(p, key, protectedMarker + protectedText);
}

void protectClearTextSecret(Program& p, const settings::Key& key) {
    StoredSecret stored = readStoredSecret(p, key);
    if (stored.isClearText) writeSecretSetting(p, key, stored.plain);
}

}  // namespace ql
