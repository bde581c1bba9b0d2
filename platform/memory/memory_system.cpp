/*
 * The system half of the in-memory runtime. File calls work on the real native file system once
 * "\" is mapped to "/", while the registry, autostart entries, secrets and services live as plain
 * data that the test sets. Many calls are recorded on the shared Machine in the order they are
 * made. Machine also holds the virtual clock that now() reads. A file search reads and sorts its
 * whole folder when it opens, then hands out one name per next() through a search object that
 * records each step.
 */
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/memory/memory_runtime.h"

namespace ql::memory {

// Only separators change, so a drive path such as "C:\Temp" becomes the relative native path
// "C:/Temp".
std::string nativePath(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

DateTime Machine::localNow() const {
    std::tm t{};
    t.tm_year = base.year - 1900, t.tm_mon = base.month - 1, t.tm_mday = base.day;
    t.tm_hour = base.hour, t.tm_min = base.minute, t.tm_sec = base.second;
    // The virtual milliseconds are added to the base as whole seconds. timegm and gmtime_r both
    // treat the fields as UTC, so no time zone or daylight shift enters. Example: base 12:00:00
    // with nowMs 90500 gives 12:01:30, and the half second is dropped.
    std::time_t secs = timegm(&t) + static_cast<std::time_t>(nowMs / 1000);
    std::tm n{};
    gmtime_r(&secs, &n);
    return {n.tm_year + 1900, n.tm_mon + 1, n.tm_mday, n.tm_hour, n.tm_min, n.tm_sec};
}

std::string MemorySystem::dateTimeText(const DateTime& w) {
    char buf[64];
    // Month, day and hour are unpadded, while minutes and seconds take two digits. Example:
    // 2026-01-01 12:01:30 gives "2026年1月1日 12:01:30".
    std::snprintf(buf, sizeof buf, "%d年%d月%d日 %d:%02d:%02d", w.year, w.month, w.day, w.hour, w.minute, w.second);
    return buf;
}

bool MemorySystem::folderWritable(const std::string& folder) {
    // A folder on the test's list is refused without touching the disk.
    if (std::find(unwritableFolders_.begin(), unwritableFolders_.end(), folder) != unwritableFolders_.end())
        return false;
    std::string probe = nativePath(folder) + "/.quorlin-probe";
    // O_EXCL makes the open fail when a probe of that name is already there, so a leftover probe
    // reads as unwritable. A missing folder also fails here.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool MemorySystem::makeFolder(const std::string& folder) {
    // The call is recorded before the disk is touched, so it shows even when it fails.
    machine_.record("makeFolder", {folder});
    struct stat st{};
    std::string p = nativePath(folder);
    // An existing entry is accepted here, and stat then decides: a plain file by that name gives
    // false, and a missing parent fails mkdir.
    if (::mkdir(p.c_str(), 0755) != 0 && errno != EEXIST) return false;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {
// Holds the names found at open. Each next() and the search's end are recorded with its number.
class MemoryFileSearch final : public FileSearch {
public:
    MemoryFileSearch(Machine& machine, int number, std::vector<std::string> names)
        : machine_(machine), number_(number), names_(std::move(names)) {}
    ~MemoryFileSearch() override { machine_.record("endFileSearch", {std::to_string(number_)}); }
    std::string next() override {
        machine_.record("nextFile", {std::to_string(number_)});
        // After the last name, each further call gives the empty text and is still recorded.
        return next_ < names_.size() ? names_[next_++] : "";
    }

private:
    Machine& machine_;
    int number_;
    std::vector<std::string> names_;
    size_t next_ = 0;
};
}  // namespace

std::unique_ptr<FileSearch> MemorySystem::findFiles(const std::string& pattern, FileMask mask) {
    machine_.record("findFiles", {pattern, std::to_string(static_cast<int>(mask))});
    std::string p = nativePath(pattern);
    size_t slash = p.rfind('/');
    // With no separator, the search runs in the current folder.
    std::string dir = slash == std::string::npos ? "." : p.substr(0, slash);
    std::string glob = slash == std::string::npos ? p : p.substr(slash + 1);
    // Only the exact "*.*" is widened. Other patterns go to fnmatch unchanged.
    if (glob == "*.*") glob = "*";  // as on Windows, *.* matches names without a dot too
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            // fnmatch without flags matches case-sensitively and lets "*" match a leading dot.
            if (name == "." || name == ".." || fnmatch(glob.c_str(), name.c_str(), 0) != 0) continue;
            struct stat st{}, target{};
            std::string path = dir + "/" + name;
            // An entry whose lstat fails, such as one removed since readdir, is skipped.
            if (lstat(path.c_str(), &st) != 0) continue;
            // A link to a folder counts as a folder, as on Windows, where it
            // carries the directory attribute.
            bool isDir = S_ISDIR(st.st_mode) ||
                         (S_ISLNK(st.st_mode) && stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode));
            const FileMask anyFile = FileMask::ReadOnly | FileMask::Hidden | FileMask::System | FileMask::Archive;
            // Hidden and system bits are not read from native files, so any file bit in the mask
            // admits every file. Example: a mask of ReadOnly gives all files and no folders, while
            // Directory alone gives folders only.
            if (isDir ? !(mask & FileMask::Directory) : !(mask & anyFile)) continue;
            names.push_back(name);
        }
        closedir(d);
    }
    // Sorting fixes the order whatever readdir gives. A folder that cannot be opened yields an
    // empty search.
    std::sort(names.begin(), names.end());
    // Search numbers start at 1 and count per MemorySystem.
    return std::make_unique<MemoryFileSearch>(machine_, ++searchesMade_, std::move(names));
}

bool MemorySystem::deleteFile(const std::string& path) {
    machine_.record("deleteFile", {path});
    struct stat st{};
    std::string p = nativePath(path);
    // Folders are refused. A link is removed itself, since lstat does not follow it.
    if (lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return unlink(p.c_str()) == 0;
}

// Registry names match without regard to (ASCII) case, as on Windows.
std::string MemorySystem::registryKey(RegistryRoot root, const std::string& path) {
    // Example: root 1 with "Software\Foo" gives "1|software\foo". Only ASCII letters fold, so
    // other bytes must match exactly.
    std::string key = std::to_string(static_cast<int>(root)) + "|" + path;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

void MemorySystem::setRegistryText(RegistryRoot root, const std::string& path, const std::string& value) {
    // Replaces any earlier value whose path differs only in case.
    registry_[registryKey(root, path)] = value;
}

std::string MemorySystem::readRegistryText(RegistryRoot root, const std::string& path) {
    machine_.record("readRegistryText", {std::to_string(static_cast<int>(root)), path});
    auto it = registry_.find(registryKey(root, path));
    // A missing value and an empty one read alike, and registryValueExists tells them apart.
    return it == registry_.end() ? "" : it->second;
}

bool MemorySystem::registryValueExists(RegistryRoot root, const std::string& path) {
    machine_.record("registryValueExists", {std::to_string(static_cast<int>(root)), path});
    return registry_.count(registryKey(root, path)) != 0;
}

void MemorySystem::playMidi(const std::string& midiFile) { machine_.record("playMidi", {midiFile}); }
void MemorySystem::stopMusic() { machine_.record("stopMusic"); }
void MemorySystem::enableVisualStyles(int on) { machine_.record("enableVisualStyles", {std::to_string(on)}); }

void MemorySystem::dialConnection(const std::string& connection, const std::string& user,
                                  const std::string& password) {
    machine_.record("dialConnection", {connection, user, password});
}

void MemorySystem::addAutostartEntry(const std::string& name, const std::string& command) {
    machine_.record("addAutostartEntry", {name, command});
    // Adding an existing name replaces its command. Removing an absent name changes nothing.
    autostart_[name] = command;
}

void MemorySystem::removeAutostartEntry(const std::string& name) {
    machine_.record("removeAutostartEntry", {name});
    autostart_.erase(name);
}

// A reversible stand-in for the system's data protection: the owner's number,
// then each byte xor 0x5A, in hex. Another owner cannot unprotect it.
std::string MemorySystem::protectSecret(const std::string& plain) {
    if (protectFails_) return "";
    static const char digits[] = "0123456789abcdef";
    // Example: owner 1 with plain "A" (0x41) gives 0x41^0x5A=0x1B, so "x1x1b".
    std::string out = "x" + std::to_string(secretOwner_) + "x";
    for (unsigned char ch : plain) {
        unsigned char x = ch ^ 0x5A;
        out += digits[x >> 4];
        out += digits[x & 15];
    }
    return out;
}

std::string MemorySystem::unprotectSecret(const std::string& text) {
    const std::string owner = "x" + std::to_string(secretOwner_) + "x";
    // A wrong owner prefix, an empty text or an odd digit count gives the empty text, the same as
    // an empty secret.
    if (text.compare(0, owner.size(), owner) != 0 || (text.size() - owner.size()) % 2 != 0) return "";
    std::string out;
    for (size_t i = owner.size(); i < text.size(); i += 2) {
        // Only lower-case hex digits are accepted. Any other character fails the whole text.
        auto nibble = [](char c) { return c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= '0' && c <= '9' ? c - '0' : -1; };
        int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return "";
        out += static_cast<char>(((hi << 4) | lo) ^ 0x5A);
    }
    return out;
}

void MemorySystem::openControlPanelPage(ControlPanelPage page) {
    machine_.record("openControlPanelPage", {std::to_string(static_cast<int>(page))});
}
void MemorySystem::deleteJunkFiles(JunkArea area) {
    machine_.record("deleteJunkFiles", {std::to_string(static_cast<int>(area))});
}
void MemorySystem::clearHistory(HistoryTrace trace) {
    machine_.record("clearHistory", {std::to_string(static_cast<int>(trace))});
}
// Copies the records the test set, with no call recorded.
void MemorySystem::cpuInfo(CpuInfoRecord& record) { record = cpu_; }
void MemorySystem::diskInfo(DiskInfoRecord& record) { record = disk_; }
int MemorySystem::physicalMemoryMb(MemoryFigure which) {
    // Reads are counted instead of recorded, so a test checks how often the figures were asked
    // through factReads_.
    ++factReads_;
    return which == MemoryFigure::Total ? totalMemoryMb_ : availableMemoryMb_;
}
int MemorySystem::cpuUsagePercent() {
    ++factReads_;
    return cpuUsage_;
}
void MemorySystem::openUrl(const std::string& address) { machine_.record("openUrl", {address}); }

void MemorySystem::shutdownSystem(ShutdownMode mode, bool forced) {
    machine_.record("shutdownSystem", {std::to_string(static_cast<int>(mode)), forced ? "forced" : "normal"});
}

void MemorySystem::runProgram(const std::string& program, bool wait) {
    machine_.record("runProgram", {program, wait ? "wait" : "nowait"});
}

std::string MemorySystem::assetBytes(const std::string& name) {
    // Names must match exactly, case included.
    if (std::find(assetNames_.begin(), assetNames_.end(), name) == assetNames_.end()) return "";
    return "<asset:" + name + ">";
}

}  // namespace ql::memory
