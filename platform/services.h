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

class Services {
public:
    virtual ~Services() = default;
    virtual void enableVisualStyles(int on) = 0;
    virtual void dialConnection(const std::string& connection, const std::string& user,
                                const std::string& password) = 0;
    virtual void addAutostartEntry(const std::string& name, const std::string& command) = 0;
    virtual void removeAutostartEntry(const std::string& name) = 0;
    // Protects a secret for the current user; the result is printable ASCII.
    virtual std::string protectSecret(const std::string& plain) = 0;
    // The secret back; empty when it cannot be unprotected.
    virtual std::string unprotectSecret(const std::string& protectedText) = 0;
    virtual void openControlPanelPage(int code) = 0;
    virtual void deleteJunkFiles(int area) = 0;
    virtual void clearHistory(int trace) = 0;
    virtual void cpuInfo(CpuInfoRecord& record) = 0;
    virtual void diskInfo(DiskInfoRecord& record) = 0;
    virtual int physicalMemoryMb(int which) = 0;  // 0 total, 1 available
    virtual int cpuUsagePercent() = 0;
    virtual void openUrl(const std::string& address) = 0;
    virtual void shutdownSystem(int mode, bool forced) = 0;
    virtual void runProgram(const std::string& program, bool wait) = 0;
};

}  // namespace ql
