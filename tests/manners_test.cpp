// Desktop manners: the warning before the shutdown in front with safe keys,
// the reminder above the taskbar and out of the user's way, labels and the
// main window painted when shown, the title strip that moves the window,
// message boxes over their window, Tab in reading order, and the tray icon
// retried when the shell refuses it.
#include <algorithm>

#include "platform/settings.h"
#include "portals/names.h"
#include "scheduler/names.h"
#include "scheduler/scheduler.h"
#include "shell/shell.h"
#include "toolbar/names.h"
#include "tests/harness.h"

namespace qltest {
namespace {

const char* const main = "MainWindow";
const char* const countdown = "ShutdownCountdownWindow";
const char* const reminder = "AlarmReminderWindow";
const char* const alarms = "AlarmWindow";
using Key = memory::MemoryUi::Key;

// A started program whose main window shows, at 08:04:59 on a March day.
struct Shown : App {
    Shown() {
        setNow(2026, 3, 10, 8, 4, 59);
        start();
        ui.trayEvent(main, 1);
    }
    // A daily shutdown at 08:05, set on the options page; the countdown opens
    // at the next tick.
    void openCountdown() {
        ASSERT_TRUE(ui.selectTab(main, "高级选择夹1", 3));
        ASSERT_TRUE(ui.select(main, "关机组合框", 2));
        ASSERT_TRUE(ui.type(main, "关机时编辑框", "8"));
        ASSERT_TRUE(ui.type(main, "关机分编辑框", "5"));
        ui.advance(1000);
        ASSERT_TRUE(ui.isLoaded(countdown));
    }
    std::vector<std::string> shutdowns() { return calls({"shutdownSystem"}); }
    // The focus after each of `count` presses of the key.
    std::vector<std::string> tabs(Key key, int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(ui.press(key));
            std::string f = ui.focused();
            seen.push_back(f.substr(f.find('/') + 1));
        }
        return seen;
    }
};

}  // namespace

// ---- the countdown before a forced shutdown ----

TEST(CountdownManners, OpensInFrontWithTheFocusOnCancel) {
    Shown a;
    a.openCountdown();
    EXPECT_TRUE(a.ui.isTopmost(countdown));
    EXPECT_EQ(a.ui.activeWindow(), countdown);
    EXPECT_EQ(a.ui.focused(), std::string(countdown) + "/取消按钮");
}

TEST(CountdownManners, EnterAndEscBothCancelAndNothingShutsDown) {
    for (Key key : {Key::Enter, Key::Escape}) {
        Shown a;
        a.openCountdown();
        a.ui.advance(5000);
        ASSERT_TRUE(a.ui.press(key));
        EXPECT_FALSE(a.ui.isLoaded(countdown));
        a.ui.advance(120000);
        EXPECT_TRUE(a.shutdowns().empty());
        EXPECT_FALSE(a.ui.isLoaded(countdown));
    }
}

TEST(CountdownManners, EnterOnShutDownNowIsADeliberateChoice) {
    Shown a;
    a.openCountdown();
    ASSERT_TRUE(a.ui.press(Key::ShiftTab));  // back from 取消关机 to 立即关机
    EXPECT_EQ(a.ui.focused(), std::string(countdown) + "/立即关机按钮");
    ASSERT_TRUE(a.ui.press(Key::Enter));
    EXPECT_EQ(a.shutdowns(), std::vector<std::string>{"shutdownSystem(1,forced)"});
    ASSERT_TRUE(a.ui.press(Key::Escape));  // Esc still cancels
    EXPECT_FALSE(a.ui.isLoaded(countdown));
}

// ---- the alarm reminder ----

TEST(ReminderManners, RestsAtTheBottomRightOfTheWorkAreaWhereverTheTaskbarLies) {
    const struct {
        const char* taskbar;
        ScreenArea work;
        int left, startTop, restTop;
    } cases[] = {
        {"none (Wine)", {0, 0, 1024, 768}, 1024 - 210, 768, 768 - 176},
        {"bottom", {0, 0, 1024, 728}, 1024 - 210, 728, 728 - 176},
        {"top", {0, 40, 1024, 768}, 1024 - 210, 768, 768 - 176},
        {"left", {62, 0, 1024, 768}, 1024 - 210, 768, 768 - 176},
        {"right", {0, 0, 962, 768}, 962 - 210, 768, 768 - 176},
    };
    for (const auto& c : cases) {
        App a;
        a.putIni("[naozhong]\r\nlx=2\r\nzdy=12:00\r\n");
        a.setNow(2026, 3, 10, 11, 59, 59);
        a.ui.setWorkArea(c.work);
        a.start();
        a.ui.advance(1000);
        ASSERT_TRUE(a.ui.isLoaded(reminder)) << c.taskbar;
        EXPECT_EQ(a.prop(reminder, "", Prop::Left), c.left) << c.taskbar;
        EXPECT_EQ(a.prop(reminder, "", Prop::Top), c.startTop) << c.taskbar;
        a.ui.advance(2000);
        EXPECT_EQ(a.prop(reminder, "", Prop::Left), c.left) << c.taskbar;
        EXPECT_EQ(a.prop(reminder, "", Prop::Top), c.restTop) << c.taskbar;
        EXPECT_EQ(a.prop(reminder, "移动窗口时钟", Prop::Interval), 0) << c.taskbar;
    }
}

TEST(ReminderManners, AppearsWithoutTakingTheFocus) {
    Shown a;
    a.putIni("[naozhong]\r\nlx=2\r\nzdy=08:05\r\n");
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 3));
    ASSERT_TRUE(a.ui.select(main, "关机组合框", 2));
    ASSERT_TRUE(a.ui.type(main, "关机时编辑框", "23"));  // typing, not yet done
    a.ui.advance(1000);
    ASSERT_TRUE(a.ui.isLoaded(reminder));
    EXPECT_TRUE(a.ui.isTopmost(reminder));
    EXPECT_EQ(a.ui.focused(), std::string(main) + "/关机时编辑框");
    EXPECT_EQ(a.ui.activeWindow(), main);
    // The box never lost the focus, so the hour typed is not saved yet.
    EXPECT_NE(readIniValue(a.dir.file("ql.ini"), "gj", "mr", "<missing>").substr(0, 2), "23");
}

TEST(ReminderManners, TheDateAndTimeFitTheLabelOnOneLine) {
    Shown a;
    a.putIni("[naozhong]\r\nlx=2\r\nzdy=08:05\r\n");
    a.ui.advance(1000);
    ASSERT_TRUE(a.ui.isLoaded(reminder));
    const Ref label{reminder, "提示标签"};
    std::string text = a.text(reminder, "提示标签", Prop::Caption);
    std::string line = text.substr(text.rfind('\n') + 1);
    EXPECT_EQ(line, "    现在时间：2026-03-10 08:05");
    EXPECT_LE(a.ui.textWidth(label, line), a.prop(reminder, "提示标签", Prop::Width));
    // The system's long form would not fit.
    EXPECT_GT(a.ui.textWidth(label, "    现在时间：" + a.system.dateTimeText({2026, 3, 10, 8, 5, 0})),
              a.prop(reminder, "提示标签", Prop::Width));
}

TEST(ReminderManners, AWiderFontFallsBackToAShorterForm) {
    // With the label's room smaller than the full date, the month, day and
    // time remain, still on one line.
    Shown a;
    a.putIni("[naozhong]\r\nlx=2\r\nzdy=08:05\r\n");
    a.ui.advance(1000);
    ASSERT_TRUE(a.ui.isLoaded(reminder));
    a.ui.moveAndResize({reminder, "提示标签"}, std::nullopt, std::nullopt, 160, std::nullopt);
    EXPECT_EQ(reminderDateTime(a.p, {2026, 3, 10, 8, 5, 0}), "03-10 08:05");
}

// ---- painting while a handler runs ----

TEST(PaintManners, EachCleaningTextIsOnTheScreenWhileItsJobRuns) {
    Shown a;
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 1));
    std::vector<std::string> seen;
    a.machine.onRecord = [&](const memory::Call& c) {
        if (c.name == "deleteJunkFiles" || c.name == "clearHistory")
            seen.push_back(c.str() + " @" + a.ui.paintedCaption({main, "提示透明标签"}));
    };
    ASSERT_TRUE(a.ui.click(main, "清除按钮"));
    a.machine.onRecord = nullptr;
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "deleteJunkFiles(0) @正在删除系统临时文件……");
    EXPECT_EQ(seen[1], "deleteJunkFiles(1) @正在删除上网临时文件……");
    EXPECT_EQ(seen[2], "deleteJunkFiles(2) @正在清空回收站……");
    EXPECT_EQ(a.ui.paintedCaption({main, "提示透明标签"}), "");
}

TEST(PaintManners, TheMainWindowIsPaintedBeforeTheTrayIconGoes) {
    for (bool fromMenu : {false, true}) {
        App a;
        a.start();
        bool paintedThen = false;
        a.machine.onRecord = [&](const memory::Call& c) {
            if (c.name == "removeTrayIcon") paintedThen = a.ui.painted(main);
        };
        if (fromMenu) {
            a.ui.trayEvent(main, 3);
            ASSERT_TRUE(a.ui.chooseMenuItem(main, "主窗口"));
        } else {
            a.ui.trayEvent(main, 1);
        }
        a.machine.onRecord = nullptr;
        EXPECT_TRUE(paintedThen) << fromMenu;
        EXPECT_FALSE(a.ui.trayIcon().has_value());
    }
}

// ---- the title strip ----

TEST(DragManners, TheTitleStripMovesTheMainWindowItsButtonsDoNot) {
    Shown a;
    int left = a.prop(main, "", Prop::Left), top = a.prop(main, "", Prop::Top);
    EXPECT_TRUE(a.ui.drag(main, "图片框3", 120, 45));
    EXPECT_EQ(a.prop(main, "", Prop::Left), left + 120);
    EXPECT_EQ(a.prop(main, "", Prop::Top), top + 45);
    EXPECT_TRUE(a.ui.drag(main, "透明标签1", -20, -5));  // the title text lies on the strip
    EXPECT_EQ(a.prop(main, "", Prop::Left), left + 100);
    EXPECT_EQ(a.prop(main, "", Prop::Top), top + 40);
    for (const char* control : {"最小化按钮", "图片框1", "高级选择夹1"}) {
        EXPECT_FALSE(a.ui.drag(main, control, 10, 10)) << control;
        EXPECT_EQ(a.prop(main, "", Prop::Left), left + 100) << control;
    }
}

// The other frameless windows move by their title band: its background and
// the labels on it drag, the buttons and tabs on it keep their clicks, and
// nothing below it drags. The toolbar docks by itself and never drags.
TEST(DragManners, EachFramelessWindowMovesByItsTitleBand) {
    struct Press {
        const char* window;
        int x, y;
        const char* landsOn;  // the control the press lands on, "" the window's background
        bool drags;
    };
    const Press presses[] = {
        {names::games::window, 400, 20, "", true},             // the head, between tabs and emblem
        {names::games::window, 400, 53, "", true},             // its last row
        {names::games::window, 700, 30, "", true},             // the title 标签1 lets the press through
        {names::games::window, 50, 30, "游戏选择夹", false},   // a tab
        {names::games::window, 807, 29, "关闭按钮", false},
        {names::games::window, 3, 200, "", false},             // the frame left of the page
        {names::games::window, 400, 200, "游戏浏览框", false},
        {names::calendar::window, 400, 15, "", true},
        {names::calendar::window, 100, 18, "", true},          // the title 透明标签1
        {names::calendar::window, 400, 30, "", true},
        {names::calendar::window, 734, 18, "关闭图形按钮", false},
        {names::calendar::window, 400, 31, "", false},         // the line under the strip
        {names::calendar::window, 400, 300, "超文本浏览框1", false},
        {names::alarm::window, 120, 8, "", true},              // the bells and the rim
        {names::alarm::window, 120, 37, "", true},             // the time 透明标签1
        {names::alarm::window, 150, 86, "设定组合框", false},
        {names::alarm::window, 120, 60, "", false},            // the face below the time
        {names::alarmReminder::window, 100, 17, "", true},     // "闹钟提醒"
        {names::alarmReminder::window, 192, 14, "关闭图形按钮", false},
        {names::alarmReminder::window, 100, 60, "", false},    // the message 提示标签, below the head
        {names::alarmReminder::window, 108, 148, "知道按钮", false},
        {names::downloadPrompt::window, 200, 10, "", true},
        {names::downloadPrompt::window, 20, 10, "", true},     // "提示"
        {names::downloadPrompt::window, 353, 11, "图形按钮1", false},
        {names::downloadPrompt::window, 100, 60, "", false},   // the question 提示标签
        {names::downloadPrompt::window, 140, 166, "是按钮", false},
        {names::toolbar::window, 33, 5, "", false},
        {names::toolbar::window, 33, 40, "Word按钮", false},
        {countdown, 50, 5, "", false},                         // a system frame of its own
    };
    for (const Press& press : presses) {
        Shown a;
        a.ui.loadWindow(press.window, main, false);
        ASSERT_TRUE(a.ui.isLoaded(press.window)) << press.window;
        const std::string where = std::string(press.window) + " at " + std::to_string(press.x) + ", " +
                                  std::to_string(press.y);
        EXPECT_EQ(a.ui.controlAt(press.window, press.x, press.y), press.landsOn) << where;
        int left = a.prop(press.window, "", Prop::Left), top = a.prop(press.window, "", Prop::Top);
        EXPECT_EQ(a.ui.dragAt(press.window, press.x, press.y, 30, -20), press.drags) << where;
        EXPECT_EQ(a.prop(press.window, "", Prop::Left), press.drags ? left + 30 : left) << where;
        EXPECT_EQ(a.prop(press.window, "", Prop::Top), press.drags ? top - 20 : top) << where;
    }
}

// ---- message boxes ----

TEST(MessageBoxManners, OverTheWindowWhoseHandlerRaisedThem) {
    Shown a;
    ASSERT_TRUE(a.ui.click(main, "闹钟按钮"));
    ASSERT_TRUE(a.ui.isLoaded(alarms));
    ASSERT_TRUE(a.ui.select(alarms, "设定组合框", 2));
    ASSERT_TRUE(a.ui.click(alarms, "增加按钮"));  // no hour typed: "请输入小时！"
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 1));
    ASSERT_TRUE(a.ui.click(main, "清除按钮"));  // "清除完毕！"
    EXPECT_EQ(a.calls({"messageBox"}), (std::vector<std::string>{"messageBox(请输入小时！,Quorlin电脑助手)",
                                                                 "messageBox(清除完毕！,提示)"}));
    EXPECT_EQ(a.ui.messageBoxOwners(), (std::vector<std::string>{alarms, main}));
}

// A box waits for the user as a Win32 modal loop waits: the alarm minute and
// the shutdown minute pass while "Word没有安装！" is open, and the reminder,
// its tune, the countdown and the shutdown all come on time; the toolbar
// under the box takes no click, the main window answers the tray.
TEST(MessageBoxManners, TimersTickWhileABoxWaits) {
    App a;
    a.putIni("[naozhong]\r\nlx=2\r\nzdy=08:06\r\n[gj]\r\nkq=2\r\nmr=0807\r\n");
    a.setNow(2026, 3, 10, 8, 5, 30);
    a.start();
    ASSERT_TRUE(a.ui.isLoaded(names::toolbar::window));
    a.clearCalls();
    std::vector<std::string> whileOpen;  // what happened while the box was open
    a.machine.whileBoxOpen = [&] {
        a.ui.advance(3 * 60000);
        EXPECT_FALSE(a.ui.click(names::toolbar::window, std::string(names::toolbar::wordButton.control)));
        a.ui.trayEvent(main, 1);
        EXPECT_EQ(a.prop(main, "", Prop::Visible), 1);
        whileOpen = a.calls({"messageBox", "playMidi", "loadWindow", "shutdownSystem"});
    };
    ASSERT_TRUE(a.ui.click(names::toolbar::window, std::string(names::toolbar::wordButton.control)));
    EXPECT_EQ(whileOpen, (std::vector<std::string>{"messageBox(Word没有安装！,提示)",
                                                   "loadWindow(AlarmReminderWindow,MainWindow,modeless)",
                                                   "playMidi(<asset:customAlarmTune>)",
                                                   "loadWindow(ShutdownCountdownWindow,MainWindow,modeless)",
                                                   "shutdownSystem(1,forced)"}));
}

// ---- the keyboard ----

TEST(TabManners, OptionsPageInReadingOrderForwardsAndBackwards) {
    Shown a;
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 3));
    ASSERT_TRUE(a.ui.select(main, "关机组合框", 2));  // the time boxes and
    ASSERT_TRUE(a.ui.click(main, "拨号选择框"));      // the dial-up boxes in use
    ASSERT_TRUE(a.ui.focus(main, "高级选择夹1"));
    const std::vector<std::string> forwards = {"启动选择框", "工具栏选择框", "关机组合框", "关机时编辑框",
                                               "关机分编辑框", "拨号名编辑框", "拨号密编辑框", "拨号选择框",
                                               "编辑框1"};
    EXPECT_EQ(a.tabs(Key::Tab, 9), forwards);
    std::vector<std::string> backwards(forwards.rbegin() + 1, forwards.rend());
    backwards.push_back("高级选择夹1");
    EXPECT_EQ(a.tabs(Key::ShiftTab, 9), backwards);
}

TEST(TabManners, AlarmWindowGoesFromHourToMinuteToAdd) {
    Shown a;
    ASSERT_TRUE(a.ui.click(main, "闹钟按钮"));
    ASSERT_TRUE(a.ui.select(alarms, "设定组合框", 2));  // custom times: the boxes in use
    EXPECT_EQ(a.tabs(Key::Tab, 6), (std::vector<std::string>{"时编辑框", "分编辑框", "增加按钮", "删除按钮",
                                                              "闹钟列表框", "确定按钮"}));
    EXPECT_EQ(a.tabs(Key::Tab, 1), std::vector<std::string>{"设定组合框"});  // round again
    EXPECT_EQ(a.tabs(Key::ShiftTab, 4),
              (std::vector<std::string>{"确定按钮", "闹钟列表框", "删除按钮", "增加按钮"}));
}

TEST(TabManners, EveryWindowReachesEachOfItsControlsOnceEachWay) {
    // In each window as it opens, Tab visits every control the user can work
    // with exactly once before it comes round, and Shift+Tab the same in the
    // opposite order.
    Shown a;
    ASSERT_TRUE(a.ui.click(main, "闹钟按钮"));
    ASSERT_TRUE(a.ui.select(alarms, "设定组合框", 2));
    // The frame's seven (title buttons, side buttons, tabs), then each page's
    // own: ten shortcuts and the CPU text; the list and "清理"; nothing but
    // the browser; with the shutdown and dial-up off, their edit boxes are
    // out of use (the dial-up tick box is not).
    const size_t mainCounts[] = {7 + 11, 7 + 2, 7, 7 + 5};
    for (int page = 0; page < 4; ++page) {
        ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", page));
        for (const std::string& window : {std::string(main), std::string(alarms)}) {
            ASSERT_TRUE(a.ui.focus(window, window == main ? "高级选择夹1" : "设定组合框"));
            std::string start = a.ui.focused();
            std::vector<std::string> forwards, backwards;
            do {
                ASSERT_TRUE(a.ui.press(Key::Tab));
                forwards.push_back(a.ui.focused());
            } while (a.ui.focused() != start && forwards.size() < 100);
            do {
                ASSERT_TRUE(a.ui.press(Key::ShiftTab));
                backwards.push_back(a.ui.focused());
            } while (a.ui.focused() != start && backwards.size() < 100);
            std::vector<std::string> sorted = forwards;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << window << page;
            std::reverse(backwards.begin(), backwards.end() - 1);
            EXPECT_EQ(forwards, backwards) << window << page;
            EXPECT_EQ(forwards.size(), window == main ? mainCounts[page] : 7u) << window << page;
        }
    }
}

// ---- closing from the keyboard ----

// A close request (Alt+F4) does what the window's own close control does,
// and Esc on the portal windows does what their close button does: each
// compared with a click on that control in a twin program, down to the
// system calls, the windows left and the settings file.
TEST(CloseManners, AltF4AndEscDoWhatTheWindowsOwnCloseControlDoes) {
    struct Row {
        const char* window;
        const char* control;  // its close control
        bool escToo;          // Esc does the same
    };
    const Row rows[] = {
        {main, "关闭图形按钮", false},
        {names::games::window, "关闭按钮", true},
        {names::calendar::window, "关闭图形按钮", true},
        {alarms, "确定按钮", false},
        {reminder, "关闭图形按钮", false},
        {countdown, "取消按钮", true},
        {names::downloadPrompt::window, "否按钮", true},
    };
    for (const Row& row : rows) {
        for (bool esc : {false, true}) {
            if (esc && !row.escToo) continue;
            SCOPED_TRACE(std::string(row.window) + (esc ? " Esc" : " Alt+F4"));
            Shown clicked, keyed;
            for (Shown* a : {&clicked, &keyed}) {
                if (row.window != std::string(main)) a->ui.loadWindow(row.window, main, false);
                ASSERT_TRUE(a->ui.isLoaded(row.window));
                a->clearCalls();
            }
            ASSERT_TRUE(clicked.ui.click(row.window, row.control));
            if (esc) {
                ASSERT_EQ(keyed.ui.activeWindow(), row.window);
                ASSERT_TRUE(keyed.ui.press(Key::Escape));
            } else {
                ASSERT_TRUE(keyed.ui.close(row.window));
            }
            EXPECT_EQ(keyed.calls(), clicked.calls());
            EXPECT_EQ(keyed.ui.loadedWindows(), clicked.ui.loadedWindows());
            EXPECT_EQ(keyed.prop(main, "", Prop::Visible), clicked.prop(main, "", Prop::Visible));
            EXPECT_EQ(keyed.ini(), clicked.ini());
            // The window is out of sight, and the program goes on.
            EXPECT_FALSE(keyed.ui.isLoaded(row.window) && keyed.prop(row.window, "", Prop::Visible));
            EXPECT_FALSE(keyed.ui.ended());
            EXPECT_TRUE(keyed.ui.isLoaded(main));
        }
    }
}

TEST(CloseManners, MainWindowGoesBackToTheTray) {
    Shown a;
    ASSERT_FALSE(a.ui.trayIcon());
    ASSERT_TRUE(a.ui.close(main));
    EXPECT_FALSE(a.ui.ended());
    EXPECT_EQ(a.prop(main, "", Prop::Visible), 0);
    EXPECT_TRUE(a.ui.trayIcon());
}

TEST(CloseManners, TheToolbarStaysAndAFramedWindowWithoutOneCloses) {
    Shown a;
    ASSERT_TRUE(a.ui.isLoaded(names::toolbar::window));
    EXPECT_FALSE(a.ui.close(names::toolbar::window));
    EXPECT_TRUE(a.ui.isLoaded(names::toolbar::window));
    a.ui.loadWindow(names::shopping::window, main, false);
    EXPECT_TRUE(a.ui.close(names::shopping::window));
    EXPECT_FALSE(a.ui.isLoaded(names::shopping::window));
    EXPECT_FALSE(a.ui.ended());
    EXPECT_EQ(a.prop(main, "", Prop::Visible), 1);
}

// ---- the tray icon ----

TEST(TrayManners, ARefusedIconIsRetriedUntilItIsUp) {
    App a;
    a.ui.refuseTrayIcon(3);
    a.start();
    EXPECT_FALSE(a.ui.trayIcon().has_value());
    a.ui.advance(3 * 2000 - 1);
    EXPECT_FALSE(a.ui.trayIcon().has_value());
    a.ui.advance(1);
    ASSERT_TRUE(a.ui.trayIcon().has_value());
    EXPECT_EQ(a.ui.trayIcon()->tip, "Quorlin电脑助手");
    // Up now, it leaves and comes back as before.
    a.ui.trayEvent(main, 1);
    EXPECT_FALSE(a.ui.trayIcon().has_value());
    ASSERT_TRUE(a.ui.click(main, "最小化按钮"));
    EXPECT_TRUE(a.ui.trayIcon().has_value());
}

TEST(TrayManners, NoRetryBringsTheIconBackOnceTheWindowShows) {
    App a;
    a.ui.refuseTrayIcon(1000);
    a.start();
    a.ui.refuseTrayIcon(0);  // the shell is ready, but the user opened the window first
    restoreFromTray(a.p);    // as the toolbar's 更多按钮 does
    EXPECT_EQ(a.prop(main, "", Prop::Visible), 1);
    a.ui.advance(10000);
    EXPECT_FALSE(a.ui.trayIcon().has_value());
}

TEST(TrayManners, ItGivesUpAfterFiveMinutes) {
    App a;
    a.ui.refuseTrayIcon(1000);
    a.start();
    a.ui.advance(10 * 60000);
    EXPECT_FALSE(a.ui.trayIcon().has_value());
    a.ui.refuseTrayIcon(0);
    a.ui.advance(10 * 60000);
    EXPECT_FALSE(a.ui.trayIcon().has_value());  // no tries left
}

// The rule both runtimes follow: the first refusal starts 150 retries, the
// last refused one ends them, and a restarted shell starts them afresh.
TEST(TrayManners, RetriesEndAfterTheLastAndStartAfreshWhenTheShellRestarts) {
    TrayRetry retry;
    EXPECT_FALSE(retry.started(true));
    EXPECT_TRUE(retry.started(false));
    for (int i = 1; i < trayRetryAttempts; ++i) ASSERT_TRUE(retry.retried(false)) << i;
    EXPECT_FALSE(retry.retried(false));
    EXPECT_TRUE(retry.started(false));
    EXPECT_FALSE(retry.retried(true));

    App a;
    a.ui.refuseTrayIcon(1000);
    a.start();
    a.ui.advance(10 * 60000);
    a.ui.refuseTrayIcon(1);
    a.ui.restartShell();
    EXPECT_FALSE(a.ui.trayIcon().has_value());
    a.ui.advance(trayRetryIntervalMs);
    EXPECT_TRUE(a.ui.trayIcon().has_value());
}

}  // namespace qltest
