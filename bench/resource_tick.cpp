// Benchmark of the resource panel's tick on the real runtime: the program
// starts as usual (hidden), its main window is shown, and then
// refreshResourceUsage runs tick after tick, each followed by the repaint it
// causes. It reports the median cost of a tick over 1,000 ticks, and the
// process's private memory and GDI objects after 100 and after 10,000 ticks.
// Under Wine GetGuiResources gives 0, so the GDI objects in use are also
// measured by the handles that are left. A separate executable, so that the
// product itself takes no switch.
#include "app/win32/start.h"
#include "bench/measure.h"
#include "platform/win32/system.h"
#include "platform/win32/ui.h"

#include <cstdio>
#include <string>
#include <vector>

#include "shell/names.h"
#include "tools/tools.h"

using namespace ql::bench;

namespace {

int runTicks(ql::win32::Win32System& system, ql::win32::Win32Ui& ui, ql::Program& program) {
    ui.writeInt(ql::names::mainWindow::self, ql::Prop::Visible, 1);  // shown, so every tick is painted
    pump();

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> handler, withPaint;
    Usage at100{}, at10000{};
    for (int tick = 1; tick <= 10000; ++tick) {
        double start = nowMs(frequency);
        ql::refreshResourceUsage(program);
        double afterHandler = nowMs(frequency);
        EnumThreadWindows(GetCurrentThreadId(), repaint, 0);
        double afterPaint = nowMs(frequency);
        if (tick > 100 && tick <= 1100) {
            handler.push_back(afterHandler - start);
            withPaint.push_back(afterPaint - start);
        }
        pump();
        if (tick == 100) at100 = usage();
        if (tick == 10000) at10000 = usage();
    }
    char report[2048];
    std::snprintf(report, sizeof report,
                  "refreshResourceUsage, median of 1000 ticks: %.4f ms (the handler), %.4f ms (with the repaint it causes)\n"
                  "private memory: %.0f KB after 100 ticks, %.0f KB after 10000 ticks (%+.0f KB)\n"
                  "GDI handles still free: %lld after 100 ticks, %lld after 10000 ticks (%+lld in use)\n"
                  "GetGuiResources GDI/USER: %lu/%lu after 100 ticks, %lu/%lu after 10000 ticks\n",
                  median(handler), median(withPaint), at100.privateKb, at10000.privateKb,
                  at10000.privateKb - at100.privateKb,
                  at100.freeGdi, at10000.freeGdi, at100.freeGdi - at10000.freeGdi, at100.gdi, at100.user, at10000.gdi,
                  at10000.user);
    putReport(report, system.runDirectory() + "\\bench-resource-tick.txt");
    ui.destroyWindow(ql::names::mainWindow::window);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ql::startOnWin32(instance, [](const ql::Started& s) { return runTicks(s.system, s.ui, s.program); });
}
