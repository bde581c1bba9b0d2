// The hardware and resource panel on the right of "常用设置": the CPU and disk
// facts, written once at start, and the memory chart, CPU bar and percentage,
// refreshed every 500 ms while MainWindow is shown. In the tray nobody sees
// them, so nothing ticks there; showing the window refreshes them at once.
#include "assets/asset_names.h"
#include "tools/names.h"
#include "tools/tools.h"

namespace ql {

using namespace names::mainWindow;

namespace {
ControlData onPage(ControlData c) { return c.onPage(commonSettingsPage); }
}  // namespace

std::vector<ControlData> hardwarePanelControls() {
    return {
        onPage(control(Kind::Label, hardwareLabel.control, tabs.control, 272, 44, 346, 24, "电脑配置及系统资源占用")),
        onPage(control(Kind::MultiLineEdit, hardwareText.control, tabs.control, 272, 67, 346, 129).withFont("宋体")),
        onPage(control(Kind::TransparentLabel, cpuUsageLabel.control, tabs.control, 274, 198, 56, 16, "CPU占用：")),
        onPage(control(Kind::UsageBar, cpuUsageBar.control, tabs.control, 336, 195, 233, 24)
                   .withPictures({asset::usageBarEmpty, asset::usageBarFull})),
        onPage(control(Kind::TransparentLabel, cpuPercentLabel.control, tabs.control, 582, 202, 32, 13)),
        onPage(control(Kind::Chart, memoryChart.control, tabs.control, 272, 220, 346, 136, "物理内存占用情况")
                   .withItems({"已使用：", "可用内存："})
                   .withFont("宋体")),
        control(Kind::Timer, resourceTimer.control, "", 0, 0, 0, 0).withInterval(0).on(Event::Tick, refreshResourceUsage),
    };
}

std::string cpuInfoText(const CpuInfoRecord& cpu) {
    return "CPU信息：\r\n"
           "  CPU.制造商 :" + cpu.vendor + "\r\n"
           "  CPU.名称 :" + cpu.name + "\r\n"
           "  CPU.时钟频率 :" + std::to_string(cpu.clockFrequency) + " khz\r\n"
           "  CPU.描述 :" + cpu.description + "\r\n"
           "  CPU.一级缓存大小 :" + std::to_string(cpu.level1Cache) + "\r\n"
           "  CPU.二级缓存大小 :" + std::to_string(cpu.level2Cache) + "\r\n"
           "  CPU.数据宽度 :" + std::to_string(cpu.dataWidth) + " 位";
}

// Between the disk lines stands, besides the CR LF, an LF CR pair: before the
// CR LF after most fields, after it following the serial number and the capacity.
std::string diskInfoText(const DiskInfoRecord& disk) {
    return "\r\n"
           "\r\n"
           "硬盘信息：\r\n"
           "  型号  :" + disk.model + "\n\r\r\n"
           "  版本号  :" + disk.version + "\n\r\r\n"
           "  序列号 " + disk.serialNumber + "\r\n\n\r"
           "  容量  :" + std::to_string(disk.capacityMb) + "(M)\r\n\n\r"
           "  缓存大小  :" + std::to_string(disk.cacheMb) + "(M)\n\r\r\n"
           "  每磁道扇区数  :" + std::to_string(disk.sectorsPerTrack) + "\n\r\r\n"
           "  磁头数  :" + std::to_string(disk.heads) + "\n\r\r\n"
           "  柱面数  :" + std::to_string(disk.cylinders);
}

void fillHardwarePanel(Program& p) {
    CpuInfoRecord cpu;
    DiskInfoRecord disk;
    p.system.cpuInfo(cpu);
    p.ui.writeText(hardwareText, Prop::Text, cpuInfoText(cpu));
    p.system.diskInfo(disk);
    std::string text = p.ui.readText(hardwareText, Prop::Text);
    p.ui.writeText(hardwareText, Prop::Text, text + diskInfoText(disk));
    int total = p.system.physicalMemoryMb(MemoryFigure::Total);
    p.ui.writeText(memoryChart, Prop::Title, "物理内存占用情况(总量：" + std::to_string(total) + "M)");
    refreshResourceUsage(p);
}

void startResourceTicks(Program& p) {
    refreshResourceUsage(p);
    p.ui.writeInt(resourceTimer, Prop::Interval, 500);
}

void stopResourceTicks(Program& p) { p.ui.writeInt(resourceTimer, Prop::Interval, 0); }

void refreshResourceUsage(Program& p) {
    int total = p.system.physicalMemoryMb(MemoryFigure::Total);
    int available = p.system.physicalMemoryMb(MemoryFigure::Available);
    p.ui.writeInt(memoryChart, Prop::CurrentItem, 0);
    p.ui.writeReal(memoryChart, Prop::ItemValue, static_cast<double>(total) - available);
    p.ui.writeInt(memoryChart, Prop::CurrentItem, 1);
    p.ui.writeReal(memoryChart, Prop::ItemValue, available);
    int usage = p.system.cpuUsagePercent();
    p.ui.writeInt(cpuUsageBar, Prop::BarPosition, usage);
    p.ui.writeText(cpuPercentLabel, Prop::Caption, std::to_string(usage) + "%");
}

}  // namespace ql
