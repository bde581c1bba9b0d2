// A fresh program on the in-memory runtime, with its own temporary directory
// as the executable's directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/start.h"
#include "assets/asset_names.h"
#include "platform/memory/memory_runtime.h"
#include "platform/settings.h"

namespace qltest {
using namespace ql;
using ql::Ref;

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Reads or writes a whole file's bytes.
std::string fileBytes(const std::string& path);
void putFile(const std::string& path, const std::string& bytes);
std::string gbk(const std::string& utf8);

struct App {
    TempDir dir;
    memory::Machine machine;
    memory::MemoryUi ui{machine, programWindows(dir.path())};
    memory::MemorySystem system{machine, {std::begin(asset::all), std::end(asset::all)}};
    Program p{ui, system};

    App() {
        ui.attach(p);
        system.runDirectory_ = dir.path();
        system.windowsFolder_ = dir.path() + "/Windows";
        system.totalMemoryMb_ = 2047;
        system.availableMemoryMb_ = 1024;
    }
    void start() { startProgram(p); }
    // The settings file as it stands on disk.
    std::string ini() const { return fileBytes(dir.file("ql.ini")); }
    void putIni(const std::string& utf8Text) const { putFile(dir.file("ql.ini"), gbk(utf8Text)); }
    // The recorded calls, as "name(args)", of the given names (all when empty).
    std::vector<std::string> calls(const std::vector<std::string>& names = {}) const;
    void clearCalls() { machine.calls.clear(); }
    // Local time of day at which the virtual clock starts.
    void setNow(int year, int month, int day, int hour, int minute, int second) {
        machine.base = {year, month, day, hour, minute, second};
        machine.nowMs = 0;
    }
    int prop(const std::string& window, const std::string& control, Prop prop) {
        return ui.readInt({window, control}, prop);
    }
    std::string text(const std::string& window, const std::string& control, Prop prop = Prop::Text) {
        return ui.readText({window, control}, prop);
    }
};

}  // namespace qltest
