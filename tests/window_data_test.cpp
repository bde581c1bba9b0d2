// The window data itself: a name typed wrong, a parent that comes too late or
// a handler bound to an event its control never raises would compile and
// silently do nothing on the real runtime.
#include <map>
#include <set>

#include "tests/harness.h"

namespace qltest {
namespace {

bool isContainer(Kind kind) {
    return kind == Kind::PictureBox || kind == Kind::TabControl || kind == Kind::GroupBox || kind == Kind::Menu;
}

// The events each kind of control raises.
bool raises(Kind kind, Event event) {
    switch (event) {
        case Event::Click:
            return kind == Kind::Button || kind == Kind::PictureButton || kind == Kind::CheckBox ||
                   kind == Kind::MenuItem;
        case Event::Tick: return kind == Kind::Timer;
        case Event::LostFocus: return kind == Kind::Edit || kind == Kind::PasswordEdit;
        case Event::SelectionChanged: return kind == Kind::ComboBox;
        case Event::TabChanged: return kind == Kind::TabControl;
        case Event::StatusTextChanged: return kind == Kind::Browser;
        default: return false;  // the window's own events
    }
}

bool isWindowEvent(Event event) {
    return event == Event::Created || event == Event::Destroyed || event == Event::Resized ||
           event == Event::MouseMoved;
}

TEST(WindowData, WindowNamesAreUniqueAndEndInWindow) {
    std::set<std::string> names;
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        EXPECT_TRUE(names.insert(w.name).second) << w.name;
        EXPECT_GT(w.name.size(), 6u);
        EXPECT_EQ(w.name.substr(w.name.size() - 6), "Window") << w.name;
    }
    EXPECT_EQ(names.size(), 9u);
}

TEST(WindowData, ControlNamesAreUniqueWithinAWindow) {
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        std::set<std::string> names;
        for (const ControlData& c : w.controls) {
            EXPECT_FALSE(c.name.empty()) << w.name;
            EXPECT_TRUE(names.insert(c.name).second) << w.name << ": " << c.name << " twice";
        }
    }
}

TEST(WindowData, EveryParentExistsHoldsControlsAndComesFirst) {
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        std::map<std::string, const ControlData*> before;
        for (const ControlData& c : w.controls) {
            const std::string where = w.name + ": " + c.name;
            if (!c.parent.empty()) {
                auto parent = before.find(c.parent);
                ASSERT_NE(parent, before.end()) << where << " comes before its parent " << c.parent;
                const ControlData& p = *parent->second;
                EXPECT_TRUE(isContainer(p.kind)) << where << " in " << c.parent;
                EXPECT_EQ(c.kind == Kind::MenuItem, p.kind == Kind::Menu) << where;
                if (p.kind == Kind::TabControl) {
                    EXPECT_GE(c.page, 0) << where << " on no page";
                    EXPECT_LT(c.page, static_cast<int>(p.items.size())) << where;
                } else {
                    EXPECT_EQ(c.page, -1) << where << " on a page of no tab control";
                }
            } else {
                EXPECT_NE(c.kind, Kind::MenuItem) << where;
                EXPECT_EQ(c.page, -1) << where;
            }
            before[c.name] = &c;
        }
    }
}

TEST(WindowData, EveryHandlerIsBoundToAnEventItsOwnerRaises) {
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        for (const Binding& b : w.events) {
            EXPECT_NE(b.handler, nullptr) << w.name;
            EXPECT_TRUE(isWindowEvent(b.event)) << w.name << " event " << static_cast<int>(b.event);
        }
        for (const ControlData& c : w.controls) {
            const std::string where = w.name + ": " + c.name;
            for (const Binding& b : c.events) {
                EXPECT_NE(b.handler, nullptr) << where;
                EXPECT_TRUE(raises(c.kind, b.event)) << where << " event " << static_cast<int>(b.event);
            }
            auto bound = [&](Event event) {
                for (const Binding& b : c.events)
                    if (b.event == event && b.handler) return true;
                return false;
            };
            // A button or menu item that does nothing, or a timer that ticks
            // into nothing, is a name or a binding gone missing.
            if (c.kind == Kind::Button || c.kind == Kind::PictureButton || c.kind == Kind::MenuItem) {
                EXPECT_TRUE(bound(Event::Click)) << where << " has no click handler";
            }
            if (c.kind == Kind::Timer) {
                EXPECT_TRUE(bound(Event::Tick)) << where << " has no tick handler";
            }
        }
    }
}

// A picture button may have a third picture, shown while it is held down.
TEST(WindowData, PictureButtonsHaveANormalAndAHighlightedPicture) {
    for (const WindowData& w : programWindows("C:\\Quorlin"))
        for (const ControlData& c : w.controls) {
            if (c.kind == Kind::PictureButton) {
                EXPECT_TRUE(c.pictures.size() == 2u || c.pictures.size() == 3u) << w.name << ": " << c.name;
            }
            if (c.kind == Kind::PictureBox && !c.pictures.empty()) {
                EXPECT_EQ(c.pictures.size(), 1u) << w.name << ": " << c.name;
            }
        }
}

// A window without a system frame can still be moved by the user, by a
// title band or a control that drags it; the toolbar docks itself and a
// framed window has its caption, so neither has one.
TEST(WindowData, EveryFramelessWindowButTheToolbarCanBeDragged) {
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        bool dragControl = false;
        for (const ControlData& c : w.controls) dragControl = dragControl || c.dragsWindow;
        bool draggable = w.titleBand > 0 || dragControl;
        EXPECT_EQ(draggable, w.frame == Frame::None && !w.toolStrip) << w.name;
        EXPECT_LT(w.titleBand, w.height) << w.name;
    }
}

}  // namespace
}  // namespace qltest
