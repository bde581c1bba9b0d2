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

namespace {
SettingsFolders& folders(Program& p) {
    if (!p.settings.folders) p.settings.folders = settingsFolders(p.system, settingsFolderName);
    return *p.settings.folders;
}

// The file as it stands on disk now: one look at its stamp, unless its place
// is still to be found.
IniFile& currentFile(Program& p) {
    SettingsMemory& s = p.settings;
    if (s.readPath.empty()) s.readPath = settingsReadPath(p.system, folders(p), settingsFileName);
    s.file.load(s.readPath);
    if (!s.file.there()) {  // gone, perhaps from the user's folder: found again
        std::string again = settingsReadPath(p.system, folders(p), settingsFileName);
        if (again != s.readPath) s.file.load(s.readPath = again);
    }
    return s.file;
}
}  // namespace

std::string settingsFilePath(Program& p) {
    currentFile(p);
    return p.settings.readPath;
}

unsigned long settingsGeneration(Program& p) { return currentFile(p).generation(); }

std::string readSetting(Program& p, const settings::Key& key) {
    std::optional<std::string> defaultValue;
    if (key.defaultValue) defaultValue = key.defaultValue;
    return currentFile(p).value(key.section, key.name, defaultValue);
}

void writeSetting(Program& p, const settings::Key& key, const std::string& value) {
    SettingsPlace place = settingsWritePlace(p.system, folders(p), settingsFileName);
    if (!writeIniValue(place.readFrom, place.writeTo, key.section, key.name, value))
        p.settings.folders.reset();  // perhaps the user's folder moved: found again
    // What it now holds is read at the next look, from wherever it now lies.
    p.settings.readPath.clear();
    p.settings.file.forget();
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

bool settingsFileReadable(Program& p) { return currentFile(p).readable(); }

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
