// The window data itself: a name typed wrong, a parent that comes too late or
// a handler bound to an event its control never raises would compile and
// silently do nothing on the real runtime.
#include <map>
#include <set>

#include "platform/tab_order.h"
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
           event == Event::MouseMoved || event == Event::DisplayChanged;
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

// Tab in each window as the user reads it. A new window or control that
// takes the focus must be placed here by hand, where the eye expects it.
TEST(WindowData, TabGoesThroughEveryWindowInReadingOrder) {
    const std::map<std::string, std::vector<std::string>> expected = {
        {"MainWindow",
         {"最小化按钮", "关闭图形按钮",                                      // the title strip
          "购物按钮", "闹钟按钮", "游戏按钮", "万年历按钮", "高级选择夹1",  // the side, the tabs
          // 常用设置: the column of shortcuts, then the facts box beside it
          "系统属性按钮", "显示属性按钮", "声音属性按钮", "键盘属性按钮", "鼠标属性按钮", "日期属性按钮",
          "上网属性按钮", "帐号设置按钮", "程序设置按钮", "系统信息按钮", "CPU信息框",
          "清理树型框", "清除按钮",  // 清除垃圾; 装机必备 has nothing to focus
          // 设置选项: the shutdown group on the left, the dial-up group on the right
          "启动选择框", "工具栏选择框", "关机组合框", "关机时编辑框", "关机分编辑框", "拨号名编辑框",
          "拨号密编辑框", "拨号选择框", "编辑框1"}},
        {"ToolbarWindow",
         {"Word按钮", "Excel按钮", "上网按钮", "QQ按钮", "音乐按钮", "电影按钮", "游戏按钮", "闹钟按钮",
          "购物按钮", "更多按钮"}},
        {"DownloadPromptWindow", {"图形按钮1", "是按钮", "否按钮"}},
        {"GamesWindow", {"游戏选择夹", "关闭按钮"}},
        {"AlarmWindow",
         {"设定组合框", "时编辑框", "分编辑框", "增加按钮", "删除按钮", "闹钟列表框", "确定按钮"}},
        {"ShoppingWindow", {"购物选择夹"}},
        {"CalendarWindow", {"关闭图形按钮"}},
        {"ShutdownCountdownWindow", {"立即关机按钮", "取消按钮"}},
        {"AlarmReminderWindow", {"关闭图形按钮", "知道按钮"}},
    };
    std::set<std::string> seen;
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        seen.insert(w.name);
        auto want = expected.find(w.name);
        ASSERT_NE(want, expected.end()) << w.name << " has no Tab order written here";
        EXPECT_EQ(tabOrder(w), want->second) << w.name;
    }
    EXPECT_EQ(seen.size(), expected.size());
}

// The reading-order rule on small made-up surfaces (left, top, width, height).
TEST(TabOrderRule, RowsWhereControlsShareABandColumnsWhereAGapDividesThem) {
    struct Box {
        std::string name;
        int left, top, width, height;
    };
    struct Case {
        const char* what;
        std::vector<Box> boxes;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"a column of buttons beside a tall box that starts a little higher",
         {{"box", 120, 20, 200, 130}, {"b1", 5, 24, 100, 24}, {"b2", 5, 52, 100, 24}, {"b3", 5, 80, 100, 24},
          {"b4", 5, 108, 100, 24}, {"under", 120, 160, 200, 24}},
         {"b1", "b2", "b3", "b4", "box", "under"}},
        {"a form whose second column sits a few pixels lower: row by row",
         {{"e1", 10, 10, 50, 24}, {"e2", 70, 13, 50, 24}, {"e3", 10, 40, 50, 24}, {"e4", 70, 43, 50, 24}},
         {"e1", "e2", "e3", "e4"}},
        {"rows whose edges overlap by a pixel or two are still rows",
         {{"list", 0, 0, 100, 100}, {"beside", 110, 0, 60, 24}, {"below", 0, 98, 60, 24},
          {"belowRight", 110, 98, 60, 24}},
         {"list", "beside", "below", "belowRight"}},
        {"controls over a sibling that covers them all: rows by their tops",
         {{"back", 0, 0, 200, 100}, {"r1a", 20, 10, 60, 24}, {"r1b", 100, 8, 60, 24}, {"r2a", 20, 50, 60, 24},
          {"r2b", 100, 52, 60, 24}},
         {"back", "r1a", "r1b", "r2a", "r2b"}},
    };
    for (const Case& c : cases) {
        WindowData w;
        w.name = "TestWindow";
        for (const Box& b : c.boxes) w.controls.push_back(control(Kind::Button, b.name, "", b.left, b.top, b.width, b.height));
        EXPECT_EQ(tabOrder(w), c.order) << c.what;
    }
}

// A tab control's pages are read one after the other, and a group box is
// read where it stands, its own controls before the next beside it.
TEST(TabOrderRule, PagesInTurnAndGroupsWhereTheyStand) {
    WindowData w;
    w.name = "TestWindow";
    w.controls = {
        control(Kind::TabControl, "tabs", "", 0, 0, 400, 300).withItems({"one", "two"}),
        control(Kind::Button, "two.top", "tabs", 10, 10, 60, 24).onPage(1),
        control(Kind::Button, "one.low", "tabs", 10, 200, 60, 24).onPage(0),
        control(Kind::GroupBox, "group", "tabs", 10, 40, 150, 100).onPage(0),
        control(Kind::Button, "one.right", "tabs", 200, 40, 60, 24).onPage(0),
        control(Kind::Edit, "group.b", "group", 10, 60, 60, 24),
        control(Kind::Edit, "group.a", "group", 10, 20, 60, 24),
    };
    EXPECT_EQ(tabOrder(w), (std::vector<std::string>{"tabs", "group.a", "group.b", "one.right", "one.low", "two.top"}));
}

// Enter's, Esc's and a close request's buttons are buttons of the window;
// every window without a frame but the toolbar has a close control, so that
// Alt+F4 does what the user would click.
TEST(WindowData, KeyButtonsAreButtonsAndEveryFramelessWindowHasItsClose) {
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        for (const std::string* button : {&w.defaultButton, &w.cancelButton, &w.closeControl}) {
            if (button->empty()) continue;
            const ControlData* found = nullptr;
            for (const ControlData& c : w.controls)
                if (c.name == *button) found = &c;
            ASSERT_NE(found, nullptr) << w.name << ": no " << *button;
            EXPECT_TRUE(found->kind == Kind::Button || found->kind == Kind::PictureButton) << w.name << ": " << *button;
        }
        if (w.frame == Frame::None) {
            EXPECT_EQ(closeRequestControl(w).empty(), w.toolStrip) << w.name;
        }
    }
}

}  // namespace
}  // namespace qltest
