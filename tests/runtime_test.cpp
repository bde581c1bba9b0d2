// Both runtimes run events in the order of the real message loop (the rules
// are the event dispatcher's, tested here through the in-memory runtime): a
// user event raised while a handler runs waits until that handler returns;
// `created` and `destroyed` run at once, inside the call that causes them.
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

// The two windows above on a fresh in-memory runtime, the focus in `first`;
// `notes` gives what the handlers noted since.
struct OrderApp {
    memory::Machine machine;
    memory::MemoryUi ui;
    memory::MemorySystem system{machine, {}};
    Program program{ui, system};

    explicit OrderApp(std::vector<WindowData> windows) : ui(machine, std::move(windows)) {
        ui.attach(program);
        ui.loadStartWindow(window);
        EXPECT_TRUE(ui.focus(window, "first"));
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

}  // namespace
}  // namespace qltest
