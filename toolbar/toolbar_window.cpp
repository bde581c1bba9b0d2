// ToolbarWindow: a narrow strip of ten picture buttons docked flush at the
// right edge of the screen. While the pointer is left of it, it slides right
// until only its leftmost two pixel columns show; when the pointer touches
// that strip, it slides back. Two timers and the flag `toolbarHidden` drive
// the slide; nothing of it is kept between runs.
#include <cmath>

#include "assets/asset_names.h"
#include "shell/shell.h"
#include "toolbar/names.h"
#include "toolbar/toolbar.h"

namespace ql {

namespace {
using namespace names::toolbar;

constexpr int slideStep = 2;       // pixels per slide tick
constexpr int slideInterval = 10;  // ms
constexpr int dockedWatch = 500;   // ms: the pointer watch while docked or on the way out
constexpr int hiddenWatch = 100;   // ms: the pointer watch once the pointer has touched the strip
constexpr int strip = 2;           // pixel columns left on the screen when hidden
constexpr double tolerance = 1e-7;

// A button's pictures: normal, pointer over it, pressed.
ControlData pictureButton(const Ref& button, int top, const char* const (&pictures)[3], Handler handler) {
    return control(Kind::PictureButton, button.control, "", 4, top, 58, 50)
        .withPictures(pictures)
        .on(Event::Click, handler);
}

// A new left edge goes to the window truncated toward zero.
void moveLeftEdge(Program& p, double left) {
    p.ui.moveAndResize(self, static_cast<int>(std::trunc(left)), std::nullopt);
}
}  // namespace

WindowData toolbarWindow() {
    return windowData(window, 66, 548, Frame::None)
        .withBackground(asset::toolbarBackground)
        .withControls({
            pictureButton(wordButton, 23, asset::toolbarWordStates, launchWord),
            pictureButton(excelButton, 73, asset::toolbarExcelStates, launchExcel),
            pictureButton(internetButton, 123, asset::toolbarInternetStates, launchInternetExplorer),
            pictureButton(qqButton, 174, asset::toolbarQqStates, launchQq),
            pictureButton(musicButton, 232, asset::toolbarMusicStates, launchMusicBox),
            pictureButton(videoButton, 283, asset::toolbarVideoStates, launchVideoPlayer),
            pictureButton(gamesButton, 333, asset::toolbarGamesStates, openGamesWindowFromToolbar),
            pictureButton(alarmButton, 392, asset::toolbarAlarmStates, openAlarmWindowFromToolbar),
            pictureButton(shoppingButton, 444, asset::toolbarShoppingStates, openShoppingWindowFromToolbar),
            pictureButton(moreButton, 496, asset::toolbarMoreStates, openMainWindowFromToolbar),
            control(Kind::Timer, slideTimer.control, "", 0, 0, 0, 0).on(Event::Tick, stepToolbarSlide),
            control(Kind::Timer, watchTimer.control, "", 0, 0, 0, 0).on(Event::Tick, decideToolbarSlide),
        })
        .on(Event::Created, dockToolbar)
        .on(Event::MouseMoved, resumePointerWatch)
        .on(Event::DisplayChanged, keepToolbarInReach)
        // Above other windows without ever taking the focus, and no taskbar button.
        .showWithoutFocus()
        .asToolStrip();
}

void dockToolbar(Program& p) {
    double docked = static_cast<double>(p.ui.screenWidth()) - p.ui.readInt(self, Prop::Width);
    moveLeftEdge(p, docked);
    p.ui.writeInt(watchTimer, Prop::Interval, dockedWatch);
    p.values.toolbarHidden = false;
}

// Only the pointer's x counts: left of the toolbar it slides (on) out, in its
// columns or right of them it slides (on) in; the other way it stops.
void decideToolbarSlide(Program& p) {
    int x = p.ui.pointerX();
    int left = p.ui.readInt(self, Prop::Left);
    bool slide = x < left ? !p.values.toolbarHidden : p.values.toolbarHidden;
    p.ui.writeInt(slideTimer, Prop::Interval, slide ? slideInterval : 0);
}

// One 2-pixel move toward the target, or, once there (or beyond it), the end
// of the slide. The moves are not clamped: an odd distance ends 1 pixel past.
void stepToolbarSlide(Program& p) {
    if (p.values.toolbarHidden) {
        double target = static_cast<double>(p.ui.screenWidth()) - p.ui.readInt(self, Prop::Width);
        double left = p.ui.readInt(self, Prop::Left);
        if (left - target > tolerance) {
            moveLeftEdge(p, left - slideStep);
            p.ui.writeInt(watchTimer, Prop::Interval, 0);
        } else {
            p.values.toolbarHidden = false;
            p.ui.writeInt(slideTimer, Prop::Interval, 0);
            p.ui.writeInt(watchTimer, Prop::Interval, dockedWatch);
        }
    } else {
        double target = static_cast<double>(p.ui.screenWidth()) - strip;
        double left = p.ui.readInt(self, Prop::Left);
        if (left - target < -tolerance) {
            moveLeftEdge(p, left + slideStep);
        } else {
            p.values.toolbarHidden = true;
            p.ui.writeInt(slideTimer, Prop::Interval, 0);
            p.ui.writeInt(watchTimer, Prop::Interval, 0);
        }
    }
}

// The pointer moved over the toolbar: a stopped watch starts again, quickly.
void resumePointerWatch(Program& p) {
    if (p.ui.readInt(watchTimer, Prop::Interval) == 0) p.ui.writeInt(watchTimer, Prop::Interval, hiddenWatch);
}

// The display changed (a narrower screen, a projector). A toolbar left
// wholly or partly off the new screen would be out of the pointer's reach
// (a slide tick would mark it hidden there, with nothing left to touch):
// shown, it docks again at the new right edge; hidden, it shows its strip
// there. Where it stays within the screen, as on a wider one, nothing moves.
void keepToolbarInReach(Program& p) {
    double screen = p.ui.screenWidth();
    double left = p.ui.readInt(self, Prop::Left);
    double width = p.ui.readInt(self, Prop::Width);
    if (!p.values.toolbarHidden) {
        if (left + width - screen <= tolerance) return;
        p.ui.writeInt(slideTimer, Prop::Interval, 0);
        dockToolbar(p);
    } else {
        if (left - (screen - strip) <= tolerance) return;
        moveLeftEdge(p, screen - strip);
        p.ui.writeInt(slideTimer, Prop::Interval, 0);
        p.ui.writeInt(watchTimer, Prop::Interval, 0);
    }
}

// Of the windows the toolbar opens, only the games window is its own; the
// alarm and shopping windows belong to the main window, as from its side buttons.
void openGamesWindowFromToolbar(Program& p) { p.ui.loadWindow(names::games::window, window, false); }
void openAlarmWindowFromToolbar(Program& p) { p.ui.loadWindow(names::alarm::window, names::mainWindow::window, false); }
void openShoppingWindowFromToolbar(Program& p) {
    p.ui.loadWindow(names::shopping::window, names::mainWindow::window, false);
}

void openMainWindowFromToolbar(Program& p) { restoreFromTray(p); }

}  // namespace ql
