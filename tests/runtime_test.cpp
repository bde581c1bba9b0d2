// Both runtimes run events in the order of the real message loop (the rules
// are the event dispatcher's, tested here through the in-memory runtime): a
// user event raised while a handler runs waits until that handler returns;
// `created` and `destroyed` run at once, inside the call that causes them;
// while a handler waits in a message box, the box's loop runs the others.
#include "tests/harness.h"

namespace qltest {
namespace {

const char* const window = "OrderWindow";
const char* const popup = "PopupWindow";

void note(Program& p, const std::string& what) { p.ui.messageBox(what, ""); }

void onFirstLostFocus(Program& p) { note(p, "lostFocus of first"); }
void onSecondLostFocus(Program& p) { note(p, "lostFocus of second"); }
void onPopupCreated(Program& p) { note(p, "created of popup"); }
void onPopupDestroyed(Program& p) { note(p, "destroyed of popup"); }

// A timer tick that moves the focus and opens and closes a window.
void onTick(Program& p) {
    note(p, "tick begins");
    p.ui.setFocus({window, "second"});
    note(p, "focus moved");
    p.ui.loadWindow(popup, window, false);
    note(p, "popup loaded");
    p.ui.setFocus({window, "first"});
    p.ui.destroyWindow(popup);
    note(p, "tick ends");
}

std::vector<WindowData> orderWindows() {
    WindowData w = windowData(window, 200, 100, Frame::None).withControls({
        control(Kind::Edit, "first", "", 0, 0, 50, 20).on(Event::LostFocus, onFirstLostFocus),
        control(Kind::Edit, "second", "", 0, 30, 50, 20).on(Event::LostFocus, onSecondLostFocus),
        control(Kind::Timer, "timer", "", 0, 0, 0, 0).withInterval(1000).on(Event::Tick, onTick),
    });
    WindowData p = windowData(popup, 100, 50, Frame::None)
                       .on(Event::Created, onPopupCreated)
                       .on(Event::Destroyed, onPopupDestroyed);
    return {w, p};
}

// The windows on a fresh in-memory runtime (the first above unless said),
// the focus in its `first`; `notes` gives what the handlers noted since.
struct OrderApp {
    memory::Machine machine;
    memory::MemoryUi ui;
    memory::MemorySystem system{machine, {}};
    Program program{ui, system};

    explicit OrderApp(std::vector<WindowData> windows, const char* start = window) : ui(machine, std::move(windows)) {
        ui.attach(program);
        ui.loadStartWindow(start);
        EXPECT_TRUE(ui.focus(start, "first"));
        machine.calls.clear();
    }
    std::vector<std::string> notes() const {
        std::vector<std::string> order;
        for (const auto& c : machine.calls)
            if (c.name == "messageBox") order.push_back(c.args[0]);
        return order;
    }
};

TEST(RuntimeOrder, AnEventRaisedByAHandlerRunsAfterItCreatedAndDestroyedAtOnce) {
    OrderApp a(orderWindows());
    a.ui.advance(1000);
    EXPECT_EQ(a.notes(), (std::vector<std::string>{"tick begins", "focus moved", "created of popup", "popup loaded",
                                                   "destroyed of popup", "tick ends", "lostFocus of first",
                                                   "lostFocus of second"}));
    EXPECT_EQ(a.ui.focused(), std::string(window) + "/first");
}

// A user action outside any handler runs its events at once and in its own
// order: the edit loses the focus before the click on the button is handled.
void onButtonClick(Program& p) { note(p, "click"); }

TEST(RuntimeOrder, AUserClickRunsLostFocusFirstThenTheClick) {
    std::vector<WindowData> windows = orderWindows();
    windows[0].controls.push_back(control(Kind::Button, "button", "", 0, 60, 50, 20).on(Event::Click, onButtonClick));
    OrderApp a(windows);
    ASSERT_TRUE(a.ui.click(window, "button"));
    EXPECT_EQ(a.notes(), (std::vector<std::string>{"lostFocus of first", "click"}));
}

// ---- while a handler waits in a message box ----

const char* const boxWindow = "BoxWindow";

// 盒子's tick opens a box (the first box a test keeps open); the second
// handler also stops the timer once the box has closed.
void onBoxTick(Program& p) {
    p.ui.setFocus({boxWindow, "second"});  // its lostFocus is this handler's own: it waits
    note(p, "box");
    note(p, "box tick ends");
}
void onBoxTickThenStop(Program& p) {
    onBoxTick(p);
    p.ui.writeInt({boxWindow, "盒子"}, Prop::Interval, 0);
}
void onClockTick(Program& p) { note(p, "clock tick"); }

std::vector<WindowData> boxWindows(Handler boxTick) {
    WindowData w = windowData(boxWindow, 200, 100, Frame::None).withControls({
        control(Kind::Edit, "first", "", 0, 0, 50, 20).on(Event::LostFocus, onFirstLostFocus),
        control(Kind::Edit, "second", "", 0, 30, 50, 20),
        control(Kind::Timer, "盒子", "", 0, 0, 0, 0).withInterval(1000).on(Event::Tick, boxTick),
        control(Kind::Timer, "钟", "", 0, 0, 0, 0).withInterval(1000).on(Event::Tick, onClockTick),
    });
    WindowData other =
        windowData(popup, 100, 50, Frame::None).withControls({control(Kind::Edit, "edit", "", 0, 0, 50, 20)});
    return {w, other};
}

// The box of 盒子's first tick stays open for three seconds. Inside it the
// other timer of the same window ticks each second and another window takes
// input, but the box's owner takes none; 盒子's own ticks wait, merged into
// one, and so does the lostFocus its handler's own code raised. After the
// handler returns they run in order, unless the handler stopped its timer:
// then the tick that waited is dropped.
TEST(RuntimeBoxes, OtherTimersTickInsideABoxTheWaitingHandlersOwnEventsWait) {
    for (bool stops : {false, true}) {
        SCOPED_TRACE(stops ? "the handler stops its timer" : "its timer runs on");
        OrderApp a(boxWindows(stops ? onBoxTickThenStop : onBoxTick), boxWindow);
        a.ui.loadWindow(popup, "", false);
        ASSERT_TRUE(a.ui.focus(boxWindow, "first"));
        a.machine.calls.clear();
        bool ranInside = false;
        a.machine.whileBoxOpen = [&] {
            ranInside = true;
            a.ui.advance(3000);
            EXPECT_FALSE(a.ui.focus(boxWindow, "first"));  // the owner takes no input
            EXPECT_TRUE(a.ui.type(popup, "edit", "typed"));  // another window does
        };
        a.ui.advance(1000);
        ASSERT_TRUE(ranInside);
        EXPECT_EQ(a.machine.nowMs, 4000);
        std::vector<std::string> expected{"box", "clock tick", "clock tick", "clock tick", "clock tick",
                                          "box tick ends", "lostFocus of first"};
        if (!stops) expected.insert(expected.end(), {"box", "box tick ends"});
        EXPECT_EQ(a.notes(), expected);
        EXPECT_TRUE(a.ui.focus(boxWindow, "first"));  // the box closed: input again
    }
}

// A handler still waiting in its box is never entered again: the same event
// raised three times meanwhile (a click, the mouse moving over the window)
// waits, merged into one, and enters it once more after it returned.
void onEntered(Program& p) {
    note(p, "entered");
    note(p, "returns");
}

TEST(RuntimeBoxes, AHandlerWaitingInItsBoxIsEnteredOnceMoreAfterItReturns) {
    for (const char* target : {"button", ""}) {
        SCOPED_TRACE(*target ? "a click" : "the mouse moving");
        std::vector<WindowData> windows = orderWindows();
        windows[0].controls.push_back(control(Kind::Button, "button", "", 0, 60, 50, 20).on(Event::Click, onEntered));
        windows[0].events.push_back({Event::MouseMoved, onEntered});
        OrderApp a(windows);
        const Event event = *target ? Event::Click : Event::MouseMoved;
        a.machine.whileBoxOpen = [&] {  // the box "entered"
            for (int i = 0; i < 3; ++i) a.ui.raise(window, target, event);
            EXPECT_EQ(a.notes(), std::vector<std::string>{"entered"});
        };
        a.ui.raise(window, target, event);
        EXPECT_EQ(a.notes(), (std::vector<std::string>{"entered", "returns", "entered", "returns"}));
    }
}

}  // namespace
}  // namespace qltest
