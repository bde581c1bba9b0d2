// The quick-launch toolbar: its slide, its window buttons, the program
// launchers and the download prompt.
#include <iterator>
#include <optional>

#include "core/addresses.h"
#include "core/texts.h"
#include "platform/program_path.h"
#include "tests/harness.h"
#include "shell/names.h"
#include "toolbar/names.h"
#include "toolbar/toolbar.h"

namespace qltest {

namespace {
namespace tb = ql::names::toolbar;
namespace dp = ql::names::downloadPrompt;
// This is the main window's name as the ui lookups and the call log spell it. The owner and
// recorded-call checks below compare against it.
const char* const M = "MainWindow";

// On a 1280 pixel wide screen the 66 pixel toolbar docks at 1214 and hides at 1278.
constexpr int screen = 1280, docked = 1214, hidden = 1278;

// The fixture loads the toolbar on a 1280 by 800 screen and reads back the four values that make
// up its slide state: the left edge, the hidden flag, and the slide and watch timer intervals. An
// interval of 0 means that timer is stopped.
struct Toolbar : App {
    // The screen and pointer are set before start(), so loading docks against the 1280 pixel
    // width. The first watch tick then finds the pointer on the toolbar and leaves it docked.
    Toolbar() {
        ui.setScreen(screen, 800);
        ui.setPointerX(screen - 1);  // at the right edge, where the toolbar stays docked
        start();
    }
    int left() { return ui.readInt(tb::self, Prop::Left); }
    int slide() { return ui.readInt(tb::slideTimer, Prop::Interval); }
    int watch() { return ui.readInt(tb::watchTimer, Prop::Interval); }
    // The hidden flag lives outside the window, which is why it outlasts an unloaded toolbar in
    // the switch-off test.
    int flag() const { return p.values.toolbarHidden; }
    // Ticks are raised directly rather than by advancing the clock, so a table row runs exactly
    // one handler.
    void watchTick() { ui.raise(tb::window, std::string(tb::watchTimer.control), Event::Tick); }
    void slideTick() { ui.raise(tb::window, std::string(tb::slideTimer.control), Event::Tick); }
    // This reports the pointer over the toolbar. While the hidden flag is set, that restarts the
    // watch at 100 ms; while docked, the table shows the watch left at 500.
    void mouseMoved() { ui.mouseMoved(tb::window); }
    // Puts the toolbar into a state: its left edge, the flag and both intervals.
    void put(int leftEdge, int flagValue, int slideMs, int watchMs) {
        // Only the left edge moves; nullopt leaves the top, width and height as loading set them.
        ui.moveAndResize(tb::self, leftEdge, std::nullopt, std::nullopt, std::nullopt);
        // The flag is stored as a bool, so any nonzero flagValue counts as hidden.
        p.values.toolbarHidden = flagValue != 0;
        ui.writeInt(tb::slideTimer, Prop::Interval, slideMs);
        ui.writeInt(tb::watchTimer, Prop::Interval, watchMs);
    }
    // Lets a watch period pass, then any slide run to its end (bounded).
    void settle() {
        ui.advance(500);
        // At 2 pixels every 10 ms, a slide across the 64 pixel gap ends in about 330 ms. The
        // 10,000 ms bound only matters for a slide that never stops, and the caller's state check
        // then fails instead of the test hanging.
        for (int ms = 0; ms < 10000 && slide() != 0; ms += 10) ui.advance(10);
    }
};

// A plain value type, so whole states compare in one EXPECT_EQ. The flag is an int so table rows
// read it as 0 or 1.
struct State {
    int left, flag, slide, watch;
    bool operator==(const State& o) const {
        return left == o.left && flag == o.flag && slide == o.slide && watch == o.watch;
    }
};
// Lets the harness print a State when a comparison fails, with all four fields shown.
std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "{left " << s.left << ", hidden " << s.flag << ", 时钟1 " << s.slide << ", 时钟2 " << s.watch << "}";
}
State stateOf(Toolbar& t) { return {t.left(), t.flag(), t.slide(), t.watch()}; }
}  // namespace

// Checks the window data without loading it: a borderless, visible tool-strip window that takes no
// focus, ten picture buttons in order, and every timer stored stopped.
TEST(Toolbar, WindowDataHasTheTenButtonsAndStoppedTimers) {
    WindowData w = toolbarWindow();
    EXPECT_EQ(w.name, "ToolbarWindow");
    EXPECT_EQ(w.width, 66);
    EXPECT_EQ(w.height, 548);
    EXPECT_EQ(w.frame, Frame::None);
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.withoutFocus);
    EXPECT_TRUE(w.toolStrip);
    EXPECT_FALSE(w.background.empty());
    const std::vector<std::pair<std::string, int>> buttons = {
        {"Word按钮", 23}, {"Excel按钮", 73}, {"上网按钮", 123}, {"QQ按钮", 174}, {"音乐按钮", 232},
        {"电影按钮", 283}, {"游戏按钮", 333}, {"闹钟按钮", 392}, {"购物按钮", 444}, {"更多按钮", 496}};
    // Only buttons are counted, so timers may sit anywhere among the controls without shifting
    // which expected button a control is compared with.
    size_t seen = 0;
    for (const ControlData& c : w.controls) {
        if (c.kind == Kind::Timer) {
            EXPECT_EQ(c.interval, 0) << c.name;
            continue;
        }
        // The ASSERT ends the loop before it indexes past the table if the window holds more
        // buttons than listed.
        ASSERT_LT(seen, buttons.size());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, buttons[seen].first);
        EXPECT_EQ(c.kind, Kind::PictureButton);
        // All buttons share left 4, width 58 and height 50. Their tops are 50 to 59 pixels apart,
        // unevenly, so each top is listed rather than computed.
        EXPECT_EQ(std::vector<int>({c.left, c.top, c.width, c.height}), std::vector<int>({4, buttons[seen].second, 58, 50}));
        EXPECT_EQ(c.pictures.size(), 3u);
        EXPECT_TRUE(c.caption.empty());
        ++seen;
    }
    EXPECT_EQ(seen, buttons.size());
    EXPECT_EQ(buttons.back().second + 50, 548 - 2);  // the buttons fill it down to 2 pixels above its bottom
}

// Loading alone must dock it: 1280 minus its width of 66 gives left 1214, with the flag clear, the
// slide stopped and the watch at 500 ms.
TEST(Toolbar, LoadingDocksItFlushAtTheRightEdge) {
    Toolbar t;
    EXPECT_EQ(stateOf(t), (State{docked, 0, 0, 500}));
    EXPECT_EQ(t.ui.readInt(tb::self, Prop::Top), 50);  // loading's place; no handler sets the top
}

// (state, event, pointer x) -> state. Hidden-strip columns are 1278 and 1279.
TEST(Toolbar, StateTable) {
    // Watch and Slide raise one timer tick; Moved reports the pointer over the toolbar. While
    // shown, a watch tick starts the outward slide when the pointer is left of the toolbar's left
    // edge and stops it otherwise. While hidden, it starts the inward slide when the pointer is at
    // or right of that edge and stops it otherwise. Outward ticks add 2 pixels until the edge is
    // at or past 1278; inward ticks subtract 2, stop the watch, and end at or past 1214.
    enum Ev { Watch, Slide, Moved };
    struct Row {
        const char* what;
        State before;
        Ev event;
        int x;
        State after;
    } rows[] = {
        {"docked, pointer left of it: slides out", {docked, 0, 0, 500}, Watch, 100, {docked, 0, 10, 500}},
        {"docked, pointer one column left", {docked, 0, 0, 500}, Watch, docked - 1, {docked, 0, 10, 500}},
        {"docked, pointer on its left edge: stays", {docked, 0, 0, 500}, Watch, docked, {docked, 0, 0, 500}},
        {"docked, pointer right of it: stays", {docked, 0, 0, 500}, Watch, 5000, {docked, 0, 0, 500}},
        {"docked, mouseMoved: the watch stays 500", {docked, 0, 0, 500}, Moved, 1250, {docked, 0, 0, 500}},
        {"sliding out: moves 2 pixels", {1240, 0, 10, 500}, Slide, 100, {1242, 0, 10, 500}},
        {"sliding out, pointer onto it: stops", {1240, 0, 10, 500}, Watch, 1240, {1240, 0, 0, 500}},
        {"sliding out, pointer still left: goes on", {1240, 0, 10, 500}, Watch, 1239, {1240, 0, 10, 500}},
        {"sliding out, at the hidden position: hidden", {hidden, 0, 10, 500}, Slide, 100, {hidden, 1, 0, 0}},
        {"sliding out, beyond it: hidden where it is", {1279, 0, 10, 500}, Slide, 100, {1279, 1, 0, 0}},
        {"stopped out, pointer left: slides on out", {1240, 0, 0, 500}, Watch, 1239, {1240, 0, 10, 500}},
        {"stopped out, pointer on it: stays", {1240, 0, 0, 500}, Watch, 1260, {1240, 0, 0, 500}},
        {"hidden, mouseMoved: watching", {hidden, 1, 0, 0}, Moved, hidden, {hidden, 1, 0, 100}},
        {"watching, pointer left of the strip: nothing", {hidden, 1, 0, 100}, Watch, hidden - 1, {hidden, 1, 0, 100}},
        {"watching, pointer on the strip: slides in", {hidden, 1, 0, 100}, Watch, hidden, {hidden, 1, 10, 100}},
        {"watching, pointer right of the strip: slides in", {hidden, 1, 0, 100}, Watch, 9000, {hidden, 1, 10, 100}},
        {"watching, mouseMoved: the watch stays 100", {hidden, 1, 0, 100}, Moved, hidden, {hidden, 1, 0, 100}},
        {"sliding in: moves 2 pixels and stops the watch", {hidden, 1, 10, 100}, Slide, hidden, {1276, 1, 10, 0}},
        {"sliding in, mouseMoved: the watch again", {1250, 1, 10, 0}, Moved, 1250, {1250, 1, 10, 100}},
        {"sliding in, pointer left: stops", {1250, 1, 10, 100}, Watch, 1249, {1250, 1, 0, 100}},
        {"sliding in, pointer on it: goes on", {1250, 1, 10, 100}, Watch, 1250, {1250, 1, 10, 100}},
        {"stopped in, pointer on it: slides in again", {1250, 1, 0, 100}, Watch, 1260, {1250, 1, 10, 100}},
        {"stopped in, pointer left: stays", {1250, 1, 0, 100}, Watch, 10, {1250, 1, 0, 100}},
        {"sliding in, at the docked position: docked", {docked, 1, 10, 0}, Slide, docked, {docked, 0, 0, 500}},
        {"sliding in, beyond it: docked where it is", {docked - 1, 1, 10, 0}, Slide, docked, {docked - 1, 0, 0, 500}},
    };
    // Each row gets a fresh fixture, so nothing carries over. put then overwrites the docked state
    // that loading left.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Toolbar t;
        t.put(row.before.left, row.before.flag, row.before.slide, row.before.watch);
        // The pointer is placed after put, so only the single event raised below reads it.
        t.ui.setPointerX(row.x);
        if (row.event == Watch) t.watchTick();
        if (row.event == Slide) t.slideTick();
        if (row.event == Moved) t.mouseMoved();
        EXPECT_EQ(stateOf(t), row.after);
    }
}

// 1278 minus 1214 is 64 pixels, or 32 moves of 2. One more slide tick sees the edge at 1278, ends
// the slide, sets the flag and stops both timers.
TEST(Toolbar, FullSlideOutAndInTakes32MovesAndAThirtyThirdTick) {
    Toolbar t;
    t.ui.setPointerX(100);
    t.ui.advance(500);  // the first watch tick
    EXPECT_EQ(stateOf(t), (State{docked, 0, 10, 500}));
    for (int move = 1; move <= 32; ++move) {
        t.ui.advance(10);
        // The ASSERT ends the loop at the first wrong move, so a bad run reports once instead of
        // up to 32 times.
        ASSERT_EQ(stateOf(t), (State{docked + 2 * move, 0, 10, 500})) << "move " << move;
    }
    t.ui.advance(10);  // the 33rd tick moves nothing and ends the slide
    EXPECT_EQ(stateOf(t), (State{hidden, 1, 0, 0}));
    // With both timers stopped, a minute passes with no handler running. Only a pointer report
    // over the strip wakes it.
    t.ui.advance(60000);  // hidden: nothing runs
    EXPECT_EQ(stateOf(t), (State{hidden, 1, 0, 0}));

    // 1279 is the last column of the 2 pixel strip. The report starts the 100 ms watch, whose tick
    // sees the pointer on the strip and starts the inward slide.
    t.ui.setPointerX(1279);
    t.mouseMoved();
    t.ui.advance(100);
    EXPECT_EQ(stateOf(t), (State{hidden, 1, 10, 100}));
    for (int move = 1; move <= 32; ++move) {
        t.ui.advance(10);
        // Each inward move also holds the watch at 0, so the pointer can stop this slide only
        // after being reported over the window again.
        ASSERT_EQ(stateOf(t), (State{hidden - 2 * move, 1, 10, 0})) << "move " << move;
    }
    t.ui.advance(10);
    EXPECT_EQ(stateOf(t), (State{docked, 0, 0, 500}));
    // The pointer at 1279 lies on the docked toolbar, which spans 1214 to 1279, so each 500 ms
    // watch tick leaves it in place.
    t.ui.advance(5000);  // the pointer at the right edge keeps it docked
    EXPECT_EQ(stateOf(t), (State{docked, 0, 0, 500}));
}

// A pointer report only starts the watch. The inward slide begins only when a watch tick finds the
// pointer on the strip, and a miss leaves the watch running at 100 ms, so a later return is caught
// without a new report.
TEST(Toolbar, PointerTouchingTheStripAndLeavingAgainSlidesNothingButKeepsWatching) {
    Toolbar t;
    t.ui.setPointerX(0);
    t.settle();
    ASSERT_EQ(stateOf(t), (State{hidden, 1, 0, 0}));
    t.ui.setPointerX(1279);
    t.mouseMoved();
    t.ui.setPointerX(900);  // gone again before the watch ticks
    t.ui.advance(1000);
    EXPECT_EQ(stateOf(t), (State{hidden, 1, 0, 100}));
    t.ui.setPointerX(hidden);
    t.ui.advance(100);
    EXPECT_EQ(t.slide(), 10);
    t.settle();
    EXPECT_EQ(stateOf(t), (State{docked, 0, 0, 500}));
}

TEST(Toolbar, StoppedOnTheWayOutItSlidesOnOutNeverBackIn) {
    Toolbar t;
    t.ui.setPointerX(100);
    // 500 ms brings the first watch tick; then 10 slide ticks of 2 pixels take the edge from 1214
    // to 1234.
    t.ui.advance(500 + 10 * 10);  // the watch tick, then 10 moves
    ASSERT_EQ(t.left(), docked + 20);
    // 1244 is right of the edge at 1234, so this watch tick stops the slide; with the flag still
    // 0, nothing turns it back in.
    t.ui.setPointerX(docked + 30);  // onto the toolbar: the watch stops the slide
    t.watchTick();
    EXPECT_EQ(stateOf(t), (State{docked + 20, 0, 0, 500}));
    t.ui.advance(3000);
    EXPECT_EQ(stateOf(t), (State{docked + 20, 0, 0, 500}));
    // One column left of the edge at 1234, the pointer restarts the outward slide on the next 500
    // ms watch tick.
    t.ui.setPointerX(docked + 19);
    int last = t.left();
    // Bounded at 2000 ms, the loop checks that the edge never decreases on the way out and stops
    // once the flag shows hidden.
    for (int ms = 0; ms < 2000 && t.flag() == 0; ms += 10) {
        t.ui.advance(10);
        ASSERT_GE(t.left(), last);
        last = t.left();
    }
    EXPECT_EQ(stateOf(t), (State{hidden, 1, 0, 0}));
}

TEST(Toolbar, LeavingToTheLeftWhileSlidingInStopsItPartwayHidden) {
    Toolbar t;
    t.ui.setPointerX(0);
    t.settle();
    t.ui.setPointerX(hidden);
    t.mouseMoved();
    // After the report, the 100 ms watch tick starts the slide. Five moves bring the edge from
    // 1278 to 1268, and the first of them stops the watch.
    t.ui.advance(100 + 5 * 10);  // the watch tick, then 5 moves
    ASSERT_EQ(stateOf(t), (State{hidden - 10, 1, 10, 0}));
    // A new report is the only thing that restarts the watch, and that is what lets the pointer
    // stop the inward slide below.
    t.mouseMoved();  // the window moved under the pointer
    EXPECT_EQ(t.watch(), 100);
    // 1267 is one column left of the edge at 1268, so the watch tick stops the slide. The toolbar
    // is left partly shown with the flag still set.
    t.ui.setPointerX(hidden - 11);  // the pointer leaves it to the left
    t.watchTick();
    EXPECT_EQ(stateOf(t), (State{hidden - 10, 1, 0, 100}));
    t.ui.advance(1000);
    EXPECT_EQ(stateOf(t), (State{hidden - 10, 1, 0, 100}));
    // While the flag is set, a watch tick restarts the inward slide once the pointer is at or
    // right of the left edge.
    t.ui.setPointerX(hidden - 10);  // back at its left edge: on in
    t.ui.advance(100);
    EXPECT_EQ(t.slide(), 10);
    t.settle();
    EXPECT_EQ(stateOf(t), (State{docked, 0, 0, 500}));
}

// A slide moves 2 pixels at a time and ends on the first tick at or past its target. An odd
// distance therefore ends one pixel past the target, and no later tick moves it back.
TEST(Toolbar, OddDistancesOvershootByOnePixelAndNothingCorrectsIt) {
    {
        SCOPED_TRACE("the screen one pixel wider while hidden: in to 1 pixel left of docked");
        Toolbar t;
        t.ui.setPointerX(0);
        t.settle();
        t.ui.setScreen(screen + 1, 800);
        t.ui.setPointerX(screen);
        t.mouseMoved();
        t.settle();
        // On 1281 pixels the docked target is 1215. From 1278 the moves reach 1216 and then 1214,
        // which is past 1215, so it docks at 1214.
        EXPECT_EQ(stateOf(t), (State{screen + 1 - 66 - 1, 0, 0, 500}));
        t.ui.advance(5000);
        EXPECT_EQ(t.left(), screen + 1 - 66 - 1);
    }
    {
        SCOPED_TRACE("the screen one pixel wider while docked: out to 1 pixel on the screen");
        Toolbar t;
        t.ui.setScreen(screen + 1, 800);
        t.ui.advance(2000);
        // setScreen alone moves nothing; the wider screen only shifts the targets that the next
        // slide aims for.
        EXPECT_EQ(t.left(), docked);  // a change while docked moves nothing
        t.ui.setPointerX(0);
        t.settle();
        // The hidden target is now 1279. Moves of 2 from 1214 reach 1278, still short, then 1280,
        // which equals the screen width.
        EXPECT_EQ(stateOf(t), (State{screen, 1, 0, 0}));
    }
    {
        SCOPED_TRACE("a window of odd width");
        Toolbar t;
        // With a 65 pixel window at 1215, moves of 2 reach 1277 and then 1279, one past the hidden
        // target of 1278.
        t.ui.moveAndResize(tb::self, screen - 65, std::nullopt, 65, std::nullopt);
        t.ui.setPointerX(0);
        t.settle();
        EXPECT_EQ(stateOf(t), (State{screen - 1, 1, 0, 0}));
    }
}

TEST(Toolbar, ScreenWidenedWhileHiddenTheSlideInMovesNothing) {
    Toolbar t;
    t.ui.setPointerX(0);
    t.settle();
    t.ui.setScreen(1600, 900);
    t.ui.setPointerX(hidden);
    t.mouseMoved();
    t.ui.advance(100);
    ASSERT_EQ(t.slide(), 10);
    t.ui.advance(10);
    // On the first inward tick, 1278 is already left of the new docked target 1534. It docks at
    // once without moving, and the watch returns to 500.
    EXPECT_EQ(stateOf(t), (State{hidden, 0, 0, 500}));
    // Docked where it stands: the pointer left of it sends it out toward the new edge.
    t.ui.setPointerX(0);
    t.settle();
    // From 1278 the outward target on 1600 is 1598: 320 pixels, exactly 160 moves.
    EXPECT_EQ(stateOf(t), (State{1598, 1, 0, 0}));
}

// (state, new screen width) -> state after the display change. Docked at
// 1214 or hidden at 1278 on 1280, the toolbar lies off a narrower screen.
TEST(Toolbar, ADisplayChangeBringsItBackWithinReachAndAWiderScreenMovesNothing) {
    // On a narrower screen the flag decides where it goes. With flag 0 it docks at the new width
    // minus 66 (958 on 1024, 1184 on 1250) with the watch at 500. With flag 1 it goes to the width
    // minus 2 (1022) with both timers stopped. Any running slide stops either way, while the same
    // or a wider width changes nothing, a running slide included.
    struct Row {
        const char* what;
        State before;
        int width;
        State after;
    } rows[] = {
        {"docked, 1024 wide: wholly off, docks again", {docked, 0, 0, 500}, 1024, {958, 0, 0, 500}},
        {"docked, 1250 wide: partly off, docks again", {docked, 0, 0, 500}, 1250, {1184, 0, 0, 500}},
        {"sliding out, 1024 wide: docks again", {1240, 0, 10, 500}, 1024, {958, 0, 0, 500}},
        {"hidden, 1024 wide: its strip at the new edge", {hidden, 1, 0, 0}, 1024, {1022, 1, 0, 0}},
        {"watching, 1024 wide: its strip", {hidden, 1, 0, 100}, 1024, {1022, 1, 0, 0}},
        {"sliding in, 1024 wide: its strip", {1250, 1, 10, 0}, 1024, {1022, 1, 0, 0}},
        {"docked, same width: stays", {docked, 0, 0, 500}, screen, {docked, 0, 0, 500}},
        {"docked, 1600 wide: stays", {docked, 0, 0, 500}, 1600, {docked, 0, 0, 500}},
        {"sliding out, 1600 wide: goes on", {1240, 0, 10, 500}, 1600, {1240, 0, 10, 500}},
        {"hidden, same width: stays", {hidden, 1, 0, 0}, screen, {hidden, 1, 0, 0}},
        {"hidden, 1600 wide: stays", {hidden, 1, 0, 0}, 1600, {hidden, 1, 0, 0}},
        {"stopped in, 1600 wide: stays", {1250, 1, 0, 100}, 1600, {1250, 1, 0, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Toolbar t;
        t.put(row.before.left, row.before.flag, row.before.slide, row.before.watch);
        t.ui.changeDisplay(row.width, 768);
        EXPECT_EQ(stateOf(t), row.after);
    }
}

// The projector case: docked on 1280, the screen becomes 1024 wide. The
// toolbar works on the new screen: it slides away from the pointer and
// comes back when the pointer touches its strip.
TEST(Toolbar, AfterTheScreenNarrowsItSlidesOutAndBackOnTheNewScreen) {
    // The same steps run from docked and from hidden, since the rows above put it back differently
    // for each flag value.
    for (bool hiddenBefore : {false, true}) {
        SCOPED_TRACE(hiddenBefore ? "hidden before" : "docked before");
        Toolbar t;
        if (hiddenBefore) {
            t.ui.setPointerX(0);
            t.settle();
            ASSERT_EQ(stateOf(t), (State{hidden, 1, 0, 0}));
        }
        t.ui.changeDisplay(1024, 768);
        t.ui.setPointerX(0);
        t.settle();
        // On 1024 pixels the outward slide ends at 1022, leaving columns 1022 and 1023 visible.
        EXPECT_EQ(stateOf(t), (State{1022, 1, 0, 0}));
        // 1023 is the new screen's last column, on the strip, so the report and the watch tick
        // bring it in to 958, which is 1024 minus 66.
        t.ui.setPointerX(1023);
        t.mouseMoved();
        t.settle();
        EXPECT_EQ(stateOf(t), (State{958, 0, 0, 500}));
    }
}

// Unloading the toolbar through the main window's check box and loading it again resets the slide
// state. The flag stays set while the window is gone, and the next load clears it and docks the
// toolbar at 1214.
TEST(Toolbar, SwitchingItOffAndOnDocksItFlushWhateverTheStateBefore) {
    Toolbar t;
    t.ui.setPointerX(0);
    t.settle();
    ASSERT_EQ(t.flag(), 1);
    // The main window is shown through its tray event and a tab is selected before the check box
    // is clicked.
    t.ui.trayEvent(M, 1);
    t.ui.selectTab(M, "高级选择夹1", 3);
    ASSERT_TRUE(t.ui.click(M, "工具栏选择框"));
    EXPECT_FALSE(t.ui.isLoaded(tb::window));
    EXPECT_EQ(t.flag(), 1);  // the flag outlives the window until the next load
    ASSERT_TRUE(t.ui.click(M, "工具栏选择框"));
    ASSERT_TRUE(t.ui.isLoaded(tb::window));
    EXPECT_EQ(stateOf(t), (State{docked, 0, 0, 500}));
}

// Each row expects exactly one modeless loadWindow call naming its owner. The games window is
// owned by the toolbar, the other two by the main window.
TEST(Toolbar, WindowButtonsOpenTheirWindowsWithTheirOwners) {
    struct Row {
        Ref button;
        const char* window;
        const char* owner;
    } rows[] = {
        {tb::gamesButton, "GamesWindow", "ToolbarWindow"},
        {tb::alarmButton, "AlarmWindow", M},
        {tb::shoppingButton, "ShoppingWindow", M},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        Toolbar t;
        t.clearCalls();
        // click returns false when the control takes no click, so the ASSERT keeps a refused click
        // from looking like a missing call.
        ASSERT_TRUE(t.ui.click(std::string(row.button.window), std::string(row.button.control)));
        EXPECT_EQ(t.calls({"loadWindow"}),
                  std::vector<std::string>{std::string("loadWindow(") + row.window + "," + row.owner + ",modeless)"});
        EXPECT_EQ(t.ui.ownerOf(row.window), row.owner);
    }
}

// The main window starts hidden. Each of the two clicks shows it and records one removeTrayIcon
// call, so the second click removes the icon even though the window is already shown.
TEST(Toolbar, MoreButtonShowsTheMainWindowAndTakesTheTrayIconDownEvenWhenShown) {
    Toolbar t;
    ASSERT_EQ(t.prop(M, "", Prop::Visible), 0);
    for (int click = 0; click < 2; ++click) {
        t.clearCalls();
        ASSERT_TRUE(t.ui.click(std::string(tb::moreButton.window), std::string(tb::moreButton.control)));
        EXPECT_EQ(t.prop(M, "", Prop::Visible), 1);
        EXPECT_FALSE(t.ui.trayIcon());
        EXPECT_EQ(t.calls({"removeTrayIcon"}), std::vector<std::string>{"removeTrayIcon(MainWindow)"});
    }
}

// --- launchers ---

namespace {
// These are the registry paths the launchers read under the local-machine root. One path ends in a
// backslash and names no value, and the last two lie outside the app-paths key.
const std::string appPaths = "software\\microsoft\\windows\\currentversion\\app paths\\";
const std::string wordPath = appPaths + "Winword.exe\\Path";
const std::string excelPath = appPaths + "excel.exe\\Path";
const std::string iePath = appPaths + "IEXPLORE.EXE\\Path";
const std::string qqPath = appPaths + "QQ.EXE\\";
const std::string musicPath = "SOFTWARE\\KWMUSIC\\KWMUSIC_HOME";
const std::string videoPath = "SOFTWARE\\CCKm\\Kamun Player\\ExePath";
}  // namespace

// A click checks whether its value exists and reads it only if it does. Folder values have
// surrounding quotes taken off and the program file added after a backslash; one launcher also
// removes every semicolon, while the others keep them. Two launchers run the value as it stands. A
// missing value shows a message box for the first three launchers and opens the download prompt
// for the last three.
TEST(Launchers, EachReadsItsOwnValueAndRunsOrReports) {
    struct Row {
        const char* what;
        Ref button;
        std::string path;
        std::optional<std::string> value;  // nothing: the value is missing
        std::string expected;              // the recorded run, message box or prompt
    } rows[] = {
        {"Word", tb::wordButton, wordPath, "C:\\Program Files\\Microsoft Office\\Office12",
         "runProgram(C:\\Program Files\\Microsoft Office\\Office12\\winword.exe,nowait)"},
        {"Word with ;", tb::wordButton, wordPath, "C:\\Office;", "runProgram(C:\\Office;\\winword.exe,nowait)"},
        {"Word empty", tb::wordButton, wordPath, "", "runProgram(\\winword.exe,nowait)"},
        {"Word in a quoted folder", tb::wordButton, wordPath, "\"C:\\Apps\"", "runProgram(C:\\Apps\\winword.exe,nowait)"},
        {"Word missing", tb::wordButton, wordPath, std::nullopt, "messageBox(Word没有安装！,提示)"},
        {"Excel", tb::excelButton, excelPath, "D:\\Office 2010\\Office14;D:\\x",
         "runProgram(D:\\Office 2010\\Office14;D:\\x\\excel.exe,nowait)"},
        {"Excel missing", tb::excelButton, excelPath, std::nullopt, "messageBox(Excel没有安装！,提示)"},
        {"IE", tb::internetButton, iePath, "C:\\Program Files\\Internet Explorer;",
         "runProgram(C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE,nowait)"},
        {"IE, every ; removed", tb::internetButton, iePath, ";C:\\Internet;; Explorer;",
         "runProgram(C:\\Internet Explorer\\IEXPLORE.EXE,nowait)"},
        {"IE in a quoted folder", tb::internetButton, iePath, "\"C:\\IE\";",
         "runProgram(C:\\IE\\IEXPLORE.EXE,nowait)"},
        {"IE missing", tb::internetButton, iePath, std::nullopt, "messageBox(没有发现IE浏览器！,提示)"},
        {"QQ as it stands", tb::qqButton, qqPath, "\"C:\\Program Files\\Tencent\\QQ\\Bin\\QQ.exe\"",
         "runProgram(\"C:\\Program Files\\Tencent\\QQ\\Bin\\QQ.exe\",nowait)"},
        {"QQ empty", tb::qqButton, qqPath, "", "runProgram(,nowait)"},
        {"QQ missing", tb::qqButton, qqPath, std::nullopt, "loadWindow(DownloadPromptWindow,ToolbarWindow,modal)"},
        {"music box", tb::musicButton, musicPath, "D:\\Program Files\\KuWo", "runProgram(D:\\Program Files\\KuWo\\KwMusic.exe,nowait)"},
        {"music box in a quoted folder", tb::musicButton, musicPath, "\"D:\\KuWo Music\"",
         "runProgram(D:\\KuWo Music\\KwMusic.exe,nowait)"},
        {"music box missing", tb::musicButton, musicPath, std::nullopt,
         "loadWindow(DownloadPromptWindow,ToolbarWindow,modal)"},
        {"video player as it stands", tb::videoButton, videoPath, "C:\\Kamun\\Kamun Player.exe;",
         "runProgram(C:\\Kamun\\Kamun Player.exe;,nowait)"},
        {"video player missing", tb::videoButton, videoPath, std::nullopt,
         "loadWindow(DownloadPromptWindow,ToolbarWindow,modal)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Toolbar t;
        // A row without a value leaves the registry without it, so the existence check fails and
        // no read is recorded.
        if (row.value) t.system.setRegistryText(RegistryRoot::LocalMachine, row.path, *row.value);
        t.clearCalls();
        ASSERT_TRUE(t.ui.click(std::string(row.button.window), std::string(row.button.control)));
        // The expected log follows call order: the existence check, the read only when the value
        // exists, then the row's outcome. The filter drops all other calls.
        std::vector<std::string> expected = {"registryValueExists(4," + row.path + ")"};
        if (row.value) expected.push_back("readRegistryText(4," + row.path + ")");
        expected.push_back(row.expected);
        EXPECT_EQ(t.calls({"registryValueExists", "readRegistryText", "runProgram", "messageBox", "loadWindow", "openUrl"}),
                  expected);
    }
}

// What may be handed to the system as one program to start, after the
// value's quotes are taken off and its %VARIABLES% expanded.
TEST(Launchers, OnlyAFullPathNoLongerThanAWindowsPathIsStarted) {
    // "C:\" is 3 characters, then 245 x's and a backslash, making 249. A 10 character file name
    // therefore reaches 259 and an 11 character one 260.
    const std::string folder = "C:\\" + std::string(245, 'x') + "\\";  // 249 characters
    struct Row {
        const char* what;
        std::string path;
        bool startable;
    } rows[] = {
        {"a drive path", "C:\\Apps\\winword.exe", true},
        {"a drive path with forward slash", "c:/Apps/winword.exe", true},
        {"a network path", "\\\\server\\share\\a.exe", true},
        {"empty", "", false},
        {"relative", "Apps\\winword.exe", false},
        {"the drive's current folder", "C:winword.exe", false},
        {"a quote left inside", "C:\\Apps\\\"x\".exe", false},
        {"259 characters: the longest path", folder + "abcdef.exe", true},
        {"260 characters", folder + "abcdefg.exe", false},
        {"259 characters, Chinese ones among them", folder + "音乐盒子播放.exe", true},
        {"a character beyond the first plane counts twice", folder + "🎵🎵abcd.exe", false},
        {"3,000 characters", "C:\\" + std::string(3000, 'x') + "\\KwMusic.exe", false},
    };
    // Accepted here are drive paths with either slash and network paths of up to 259 UTF-16 units.
    // Rejected are empty, relative and drive-relative paths, paths with a quote inside, and
    // anything longer.
    for (const Row& row : rows) EXPECT_EQ(isStartablePath(row.path), row.startable) << row.what;
    // The six characters and ".exe" are 10 UTF-16 units, making 259. Each of the two characters
    // outside the first plane takes 2 units, so that row comes to 261.
    EXPECT_EQ(utf16Units(folder + "音乐盒子播放.exe"), 259u);
    EXPECT_EQ(withoutQuotes("\"C:\\Apps\""), "C:\\Apps");
    // Quotes come off only as a pair at both ends. A lone quote can't be both ends and stays,
    // while two quotes leave an empty text.
    EXPECT_EQ(withoutQuotes("\"C:\\Apps"), "\"C:\\Apps");  // a quote on one side only stays
    EXPECT_EQ(withoutQuotes("\""), "\"");
    EXPECT_EQ(withoutQuotes("\"\""), "");
}

// Only one launcher's value is set, so in one fixture one click runs its program and the other
// reports its value missing. isWordInstalled follows only its own path.
TEST(Launchers, EachTestsOnlyItsOwnValue) {
    Toolbar t;
    t.system.setRegistryText(RegistryRoot::LocalMachine, excelPath, "C:\\Office");
    t.clearCalls();
    ASSERT_TRUE(t.ui.click(std::string(tb::excelButton.window), std::string(tb::excelButton.control)));
    ASSERT_TRUE(t.ui.click(std::string(tb::wordButton.window), std::string(tb::wordButton.control)));
    EXPECT_EQ(t.calls({"runProgram", "messageBox"}),
              (std::vector<std::string>{"runProgram(C:\\Office\\excel.exe,nowait)", "messageBox(Word没有安装！,提示)"}));
    EXPECT_FALSE(isWordInstalled(t.p));
    t.system.setRegistryText(RegistryRoot::LocalMachine, wordPath, "C:\\Word");
    EXPECT_TRUE(isWordInstalled(t.p));
}

// A missing program first stores its kind, then opens the prompt modal and owned by the toolbar,
// with that kind's sentence in the label.
TEST(Launchers, AMissingProgramOpensTheModalPromptOwnedByTheToolbarWithItsSentence) {
    struct Row {
        Ref button;
        MissingProgram kind;
    } rows[] = {{tb::qqButton, MissingProgram::Qq},
                {tb::musicButton, MissingProgram::MusicBox},
                {tb::videoButton, MissingProgram::VideoPlayer}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button.control);
        Toolbar t;
        ASSERT_TRUE(t.ui.click(std::string(row.button.window), std::string(row.button.control)));
        EXPECT_EQ(t.p.values.missingProgramKind, row.kind);
        ASSERT_TRUE(t.ui.isLoaded(dp::window));
        EXPECT_EQ(t.ui.ownerOf(dp::window), tb::window);
        EXPECT_TRUE(t.ui.isModal(dp::window));
        EXPECT_EQ(t.ui.readText(dp::promptLabel, Prop::Caption), downloadPromptText(row.kind));
        // The toolbar takes no clicks while the prompt is open.
        EXPECT_FALSE(t.ui.click(std::string(tb::wordButton.window), std::string(tb::wordButton.control)));
        // Declining closes the prompt, after which the same toolbar click is accepted again.
        ASSERT_TRUE(t.ui.click(std::string(dp::noButton.window), std::string(dp::noButton.control)));
        EXPECT_TRUE(t.ui.click(std::string(tb::wordButton.window), std::string(tb::wordButton.control)));
    }
}

// Closing the prompt leaves the stored kind as it was, and clicking the same launcher again
// reopens the prompt.
TEST(Launchers, TheKindStaysAfterThePromptClosesAndASecondClickOpensItAgain) {
    Toolbar t;
    ASSERT_TRUE(t.ui.click(std::string(tb::musicButton.window), std::string(tb::musicButton.control)));
    ASSERT_TRUE(t.ui.click(std::string(dp::closeButton.window), std::string(dp::closeButton.control)));
    EXPECT_FALSE(t.ui.isLoaded(dp::window));
    EXPECT_EQ(t.p.values.missingProgramKind, MissingProgram::MusicBox);
    ASSERT_TRUE(t.ui.click(std::string(tb::musicButton.window), std::string(tb::musicButton.control)));
    EXPECT_TRUE(t.ui.isLoaded(dp::window));
    ASSERT_TRUE(t.ui.click(std::string(dp::noButton.window), std::string(dp::noButton.control)));
    ASSERT_TRUE(t.ui.click(std::string(tb::qqButton.window), std::string(tb::qqButton.control)));  // another launcher sets its own kind first
    EXPECT_EQ(t.ui.readText(dp::promptLabel, Prop::Caption), downloadPromptText(MissingProgram::Qq));
}

TEST(Launchers, ReplaceText) {
    // Every occurrence is removed, or replaced by the third argument when one is given.
    EXPECT_EQ(replaceText("a;b;;c;", ";"), "abc");
    EXPECT_EQ(replaceText(";;", ";"), "");
    EXPECT_EQ(replaceText("no semicolon", ";"), "no semicolon");
    EXPECT_EQ(replaceText("a--b--", "--", "+"), "a+b+");
    // An empty pattern leaves the text as it was.
    EXPECT_EQ(replaceText("abc", ""), "abc");
}

// --- the download prompt ---

TEST(DownloadPrompt, WindowData) {
    // The prompt's window data is checked control by control in stored order. The label's stored
    // caption is also the sentence for the first kind, which is what kind None leaves showing.
    WindowData w = downloadPromptWindow();
    EXPECT_EQ(w.name, "DownloadPromptWindow");
    EXPECT_EQ(std::vector<int>({w.width, w.height}), std::vector<int>({375, 190}));
    EXPECT_EQ(w.frame, Frame::None);
    EXPECT_FALSE(w.background.empty());
    struct Row {
        const char* name;
        Kind kind;
        std::vector<int> place;
        std::string caption;
    } rows[] = {
        {"透明标签1", Kind::TransparentLabel, {11, 3, 34, 16}, "提示"},
        {"图形按钮1", Kind::PictureButton, {341, 0, 24, 22}, ""},
        {"提示标签", Kind::Label, {4, 23, 366, 121}, "\r\n    没有在你的电脑上发现QQ程序，是否现在下载？"},
        {"是按钮", Kind::Button, {112, 154, 56, 24}, "是"},
        {"否按钮", Kind::Button, {208, 154, 56, 24}, "否"},
    };
    // The control count is asserted first, so the loop can index the rows by the same position.
    ASSERT_EQ(w.controls.size(), std::size(rows));
    for (size_t i = 0; i < w.controls.size(); ++i) {
        const ControlData& c = w.controls[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(c.name, rows[i].name);
        EXPECT_EQ(c.kind, rows[i].kind);
        EXPECT_EQ(std::vector<int>({c.left, c.top, c.width, c.height}), rows[i].place);
        EXPECT_EQ(c.caption, rows[i].caption);
    }
    // The picture button, second in order, carries three pictures.
    EXPECT_EQ(w.controls[1].pictures.size(), 3u);
}

// Loads the prompt directly with a kind already stored, so no launcher runs first. Yes opens that
// kind's page, closes the prompt and leaves the kind unchanged.
TEST(DownloadPrompt, EachKindShowsItsSentenceAndYesOpensExactlyItsPage) {
    struct Row {
        MissingProgram kind;
        std::string sentence;
        std::vector<std::string> opened;
    } rows[] = {
        {MissingProgram::Qq, "\r\n    没有在你的电脑上发现QQ程序，是否现在下载？", {"openUrl(https://www.quorlin.net/soft/4934.html)"}},
        {MissingProgram::MusicBox, "\r\n    酷我音乐盒是一款免费的，歌曲相当全面的音乐播放器，听歌不用到处找，是否现在下载？",
         {"openUrl(https://www.kuwo.cn/)"}},
        {MissingProgram::VideoPlayer,
         "\r\n    皮皮电影网，是一个免费的、不用注册、网速超快的电影网站，没有病毒，没有外挂。我们只需要下载皮皮播放器即可观看电影，是否现在下载？",
         {"openUrl(https://www.pipi.cn/)"}},
        // None: the window data's sentence (QQ's) and no page.
        {MissingProgram::None, "\r\n    没有在你的电脑上发现QQ程序，是否现在下载？", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        Toolbar t;
        t.p.values.missingProgramKind = row.kind;
        t.ui.loadWindow(dp::window, tb::window, true);
        EXPECT_EQ(t.ui.readText(dp::promptLabel, Prop::Caption), row.sentence);
        t.clearCalls();
        ASSERT_TRUE(t.ui.click(std::string(dp::yesButton.window), std::string(dp::yesButton.control)));
        // For kind None the filter finds no openUrl call, so the expected list is empty.
        EXPECT_EQ(t.calls({"openUrl"}), row.opened);
        EXPECT_FALSE(t.ui.isLoaded(dp::window));
        EXPECT_EQ(t.p.values.missingProgramKind, row.kind);  // no handler changes it
    }
}

// Both ways of declining close the prompt without opening a page and leave the toolbar loaded.
TEST(DownloadPrompt, NoAndTheCloseButtonOpenNoPage) {
    for (const Ref& button : {dp::noButton, dp::closeButton}) {
        SCOPED_TRACE(button.control);
        Toolbar t;
        ASSERT_TRUE(t.ui.click(std::string(tb::qqButton.window), std::string(tb::qqButton.control)));
        t.clearCalls();
        ASSERT_TRUE(t.ui.click(std::string(button.window), std::string(button.control)));
        EXPECT_TRUE(t.calls({"openUrl"}).empty());
        EXPECT_FALSE(t.ui.isLoaded(dp::window));
        EXPECT_TRUE(t.ui.isLoaded(tb::window));
    }
}

TEST(DownloadPrompt, EnterAcceptsAndEscDeclines) {
    for (auto key : {memory::MemoryUi::Key::Enter, memory::MemoryUi::Key::Escape}) {
        Toolbar t;
        ASSERT_TRUE(t.ui.click(std::string(tb::videoButton.window), std::string(tb::videoButton.control)));
        // The prompt is the active window once it opens, so the keys go to it. Enter acts as Yes
        // and opens the third kind's page; Escape acts as No and opens nothing.
        ASSERT_EQ(t.ui.activeWindow(), dp::window);
        t.clearCalls();
        ASSERT_TRUE(t.ui.press(key));
        EXPECT_FALSE(t.ui.isLoaded(dp::window));
        EXPECT_EQ(t.calls({"openUrl"}), key == memory::MemoryUi::Key::Enter
                                            ? std::vector<std::string>{"openUrl(https://www.pipi.cn/)"}
                                            : std::vector<std::string>{});
    }
}

// The toolbar is loaded again, owned by the main window, while that window has the focus. The
// load, a button click and a full slide out all leave the main window active, and the toolbar
// stays topmost.
TEST(Toolbar, NeverTakesTheFocusFromTheWindowTheUserWorksIn) {
    Toolbar t;
    t.ui.trayEvent(M, 1);  // the main window shown, and the user at work in it
    ASSERT_TRUE(t.ui.focus(M, std::string(ql::names::mainWindow::tabs.control)));
    ASSERT_EQ(t.ui.activeWindow(), M);
    t.ui.destroyWindow(tb::window);  // loaded again while the user works in the main window
    t.ui.loadWindow(tb::window, M, false);
    EXPECT_EQ(t.ui.activeWindow(), M);
    EXPECT_TRUE(t.ui.isTopmost(tb::window));
    ASSERT_TRUE(t.ui.click(std::string(tb::wordButton.window), std::string(tb::wordButton.control)));  // a click on it neither
    EXPECT_EQ(t.ui.activeWindow(), M);
    t.ui.setPointerX(0);
    t.settle();  // nor its slide
    EXPECT_EQ(t.ui.activeWindow(), M);
}

TEST(DownloadPrompt, PagesAreHttpsWithTheirPaths) {
    for (MissingProgram kind : {MissingProgram::Qq, MissingProgram::MusicBox, MissingProgram::VideoPlayer}) {
        std::string page = downloadPage(kind);
        EXPECT_EQ(page.rfind("https://", 0), 0u) << page;
        std::string path = page.substr(page.find('/', 8));
        EXPECT_EQ(path, kind == MissingProgram::Qq ? "/soft/4934.html" : "/") << page;
    }
    // None has no page and maps to the empty text.
    EXPECT_EQ(downloadPage(MissingProgram::None), "");
}

}  // namespace qltest
