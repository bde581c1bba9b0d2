// System utility services the program calls but does not implement.
#pragma once

#include <string>

namespace ql {

struct CpuInfoRecord {
    std::string vendor;
    std::string name;
    int clockFrequency = 0;
    std::string description;
    int level1Cache = 0;
    int level2Cache = 0;
    std::string further;
    int dataWidth = 0;
};

struct DiskInfoRecord {
    std::string model;
    std::string version;
    std::string serialNumber;
    int capacityMb = 0;
    int cacheMb = 0;
    int sectorsPerTrack = 0;
    int heads = 0;
    int cylinders = 0;
};

// The pages that openControlPanelPage opens, by their codes.
enum class ControlPanelPage : int {
    SystemProperties = 1,
    Display = 2,
    Programs = 5,  // add or remove programs
    DateTime = 6,
    Mouse = 9,
    Keyboard = 10,
    Sounds = 11,
    InternetOptions = 15,
    UserAccounts = 16,
    SystemInformation = 17,
};

// What deleteJunkFiles cleans.
enum class JunkArea : int {
    TemporaryFiles = 0,
    InternetCache = 1,
    RecycleBin = 2,
};

// The usage traces that clearHistory removes.
enum class HistoryTrace : int {
    BrowsingHistory = 0,
    Cookies = 1,
    FormEntries = 2,
    Favourites = 3,
    Downloads = 4,
    TypedPaths = 5,  // typed into Explorer's address bar
    RecentDocuments = 6,
    SessionRecovery = 7,
    RunHistory = 8,  // typed into the Run box
    TypedUrls = 9,   // typed into the browser's address bar
};

// The figures physicalMemoryMb gives.
enum class MemoryFigure : int {
    Total = 0,
    Available = 1,
};

enum class ShutdownMode : int {
    PowerOff = 1,
};

class Services {
public:
    virtual ~Services() = default;
    virtual void enableVisualStyles(int on) = 0;
    virtual void dialConnection(const std::string& connection, const std::string& user,
                                const std::string& password) = 0;
    virtual void addAutostartEntry(const std::string& name, const std::string& command) = 0;
    virtual void removeAutostartEntry(const std::string& name) = 0;
    // Protects a secret for the current user; the result is printable ASCII,
    // empty when the system cannot protect it.
    virtual std::string protectSecret(const std::string& plain) = 0;
    // The secret back; empty when it cannot be unprotected.
    virtual std::string unprotectSecret(const std::string& protectedText) = 0;
    virtual void openControlPanelPage(ControlPanelPage page) = 0;
    virtual void deleteJunkFiles(JunkArea area) = 0;
    virtual void clearHistory(HistoryTrace trace) = 0;
    virtual void cpuInfo(CpuInfoRecord& record) = 0;
    virtual void diskInfo(DiskInfoRecord& record) = 0;
    virtual int physicalMemoryMb(MemoryFigure which) = 0;
    virtual int cpuUsagePercent() = 0;
    virtual void openUrl(const std::string& address) = 0;
    virtual void shutdownSystem(ShutdownMode mode, bool forced) = 0;
    virtual void runProgram(const std::string& program, bool wait) = 0;
};

}  // namespace ql
