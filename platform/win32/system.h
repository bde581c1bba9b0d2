// The system services on Windows: clock, files, registry, sound, the
// services of the tool pages, and the assets built into the executable.
#pragma once

#include <memory>
#include <string>

#include "platform/system.h"
#include "platform/win32/api.h"

namespace ql::win32 {

class Win32System : public System {
public:
    Win32System();
    ~Win32System() override;

    // Clock
    DateTime now() override;
    std::string dateTimeText(const DateTime& when) override;
    // Files
    std::string runDirectory() override;
    std::string exeFileName() override;
    bool folderWritable(const std::string& folder) override;
    std::string localAppDataDirectory() override;
    bool makeFolder(const std::string& folder) override;
    std::unique_ptr<FileSearch> findFiles(const std::string& pattern, FileMask mask) override;
    bool deleteFile(const std::string& path) override;
    std::string windowsFolder() override;
    // Registry
    std::string readRegistryText(RegistryRoot root, const std::string& path) override;
    bool registryValueExists(RegistryRoot root, const std::string& path) override;
    // Sound
    void playMidi(const std::string& midiFile) override;
    void stopMusic() override;
    // Services
    void enableVisualStyles(int on) override;
    void dialConnection(const std::string& connection, const std::string& user, const std::string& password) override;
    void addAutostartEntry(const std::string& name, const std::string& command) override;
    void removeAutostartEntry(const std::string& name) override;
    std::string protectSecret(const std::string& plain) override;
    std::string unprotectSecret(const std::string& protectedText) override;
    void openControlPanelPage(ControlPanelPage page) override;
    void deleteJunkFiles(JunkArea area) override;
    void clearHistory(HistoryTrace trace) override;
    void cpuInfo(CpuInfoRecord& record) override;
    void diskInfo(DiskInfoRecord& record) override;
    int physicalMemoryMb(MemoryFigure which) override;
    int cpuUsagePercent() override;
    void openUrl(const std::string& address) override;
    void shutdownSystem(ShutdownMode mode, bool forced) override;
    void runProgram(const std::string& program, bool wait) override;
    // Assets: RCDATA resources by name.
    std::string assetBytes(const std::string& name) override;

    // State of a family of services (system_state.h), made when the family
    // first needs it.
    struct ToolsState;
    struct SchedulerState;
    std::unique_ptr<ToolsState> tools;
    std::unique_ptr<SchedulerState> scheduler;
};

}  // namespace ql::win32
