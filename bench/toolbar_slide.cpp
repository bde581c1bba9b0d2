// Benchmark of the toolbar's slide on the real runtime: the program starts as
// usual (the toolbar docked at the right edge of the screen), its two timers
// are stopped, and then stepToolbarSlide runs tick after tick, each followed
// by the repaint it causes, through full slides out (to the 2-pixel strip)
// and back in. It reports the median cost of a tick over slides 2 to 11, and
// the process's private memory and GDI objects after 10 and after 1,000 full
// slides out and in. A separate executable, so that the product itself takes
// no switch.
#include "app/win32/start.h"
#include "bench/measure.h"
#include "platform/win32/system.h"
#include "platform/win32/ui.h"

#include <cstdio>
#include <string>
#include <vector>

#include "shell/names.h"
#include "toolbar/names.h"
#include "toolbar/toolbar.h"

using namespace ql::bench;

namespace {

namespace tb = ql::names::toolbar;

// The watch timer would start slides of its own by the real pointer: only
// the benchmark's own ticks move the toolbar.
void stopTimers(ql::win32::Win32Ui& ui) {
    ui.writeInt(tb::slideTimer, ql::Prop::Interval, 0);
    ui.writeInt(tb::watchTimer, ql::Prop::Interval, 0);
}

// One full slide out and back in, tick by tick; each tick's cost (the
// handler, and the handler with the repaint it causes) goes to the lists.
int slideOutAndIn(ql::win32::Win32Ui& ui, ql::Program& program, LARGE_INTEGER frequency,
                  std::vector<double>* handler, std::vector<double>* withPaint) {
    int ticks = 0;
    for (bool hidden : {false, true}) {
        while (program.values.toolbarHidden == hidden && ticks < 1000) {
            double start = nowMs(frequency);
            ql::stepToolbarSlide(program);
            double afterHandler = nowMs(frequency);
            EnumThreadWindows(GetCurrentThreadId(), repaint, 0);
            double afterPaint = nowMs(frequency);
            if (handler) handler->push_back(afterHandler - start);
            if (withPaint) withPaint->push_back(afterPaint - start);
            ++ticks;
            pump();
        }
        stopTimers(ui);
    }
    return ticks;
}

int runSlides(ql::win32::Win32System& system, ql::win32::Win32Ui& ui, ql::Program& program) {
    if (!ui.isLoaded(tb::window)) {
        std::fputs("the toolbar is not loaded (switched off in ql.ini?)\n", stdout);
        return 1;
    }
    stopTimers(ui);
    ql::dockToolbar(program);
    stopTimers(ui);
    pump();
    int docked = ui.readInt(tb::self, ql::Prop::Left);

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> handler, withPaint;
    Usage at10{}, at1000{};
    int ticksPerSlide = 0;
    for (int slide = 1; slide <= 1000; ++slide) {
        bool timed = slide >= 2 && slide <= 11;
        int ticks = slideOutAndIn(ui, program, frequency, timed ? &handler : nullptr, timed ? &withPaint : nullptr);
        if (slide == 1) ticksPerSlide = ticks;
        if (slide == 10) at10 = usage();
        if (slide == 1000) at1000 = usage();
    }
    int left = ui.readInt(tb::self, ql::Prop::Left);

    char report[2048];
    std::snprintf(report, sizeof report,
                  "toolbar slide: %d ticks a full slide out and in; docked at %d, %d after 1000 slides\n"
                  "stepToolbarSlide, median of %u ticks: %.4f ms (the handler), %.4f ms (with the repaint it causes)\n"
                  "private memory: %.0f KB after 10 slides, %.0f KB after 1000 slides (%+.0f KB)\n"
                  "GDI handles still free: %lld after 10 slides, %lld after 1000 slides (%+lld in use)\n"
                  "GetGuiResources GDI/USER: %lu/%lu after 10 slides, %lu/%lu after 1000 slides\n",
                  ticksPerSlide, docked, left, static_cast<unsigned>(handler.size()), median(handler),
                  median(withPaint), at10.privateKb, at1000.privateKb, at1000.privateKb - at10.privateKb, at10.freeGdi,
                  at1000.freeGdi, at10.freeGdi - at1000.freeGdi, at10.gdi, at10.user, at1000.gdi, at1000.user);
    putReport(report, system.runDirectory() + "\\bench-toolbar-slide.txt");
    ui.destroyWindow(ql::names::mainWindow::window);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ql::startOnWin32(instance, [](const ql::Started& s) { return runSlides(s.system, s.ui, s.program); });
}
