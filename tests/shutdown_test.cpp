// The timed shutdown: its settings on the options page, the check timer's
// shutdown check and the countdown window.
#include "platform/settings.h"
#include "scheduler/scheduler.h"
#include "tests/harness.h"

namespace qltest {
namespace {

const char* const main = "MainWindow";
const char* const countdown = "ShutdownCountdownWindow";
const char* const missing = "<missing>";

// A started program with the options page in front, at the given local time.
struct Shutdown : App {
    explicit Shutdown(int hour = 12, int minute = 0, int second = 0, const std::string& iniText = "") {
        if (!iniText.empty()) putIni(iniText);
        setNow(2026, 3, 10, hour, minute, second);
        start();
        ui.trayEvent(main, 1);
        ui.selectTab(main, "高级选择夹1", 3);
    }
    std::string setting(const std::string& key) { return readIniValue(dir.file("ql.ini"), "gj", key, missing); }
    // Leaves the box by giving the focus to the period box.
    void enter(const std::string& box, const std::string& text) {
        ASSERT_TRUE(ui.type(main, box, text));
        ASSERT_TRUE(ui.focus(main, "关机组合框"));
    }
    // The period chosen and the two boxes typed (without leaving them).
    void arm(int period, const std::string& hour, const std::string& minute) {
        ASSERT_TRUE(ui.select(main, "关机组合框", period));
        ASSERT_TRUE(ui.type(main, "关机时编辑框", hour));
        ASSERT_TRUE(ui.type(main, "关机分编辑框", minute));
    }
    std::vector<std::string> shutdowns() { return calls({"shutdownSystem"}); }
};

TEST(ShutdownTime, HhmmIsFourDigitsOfARealTimeOrEmpty) {
    struct Case {
        const char *hour, *minute, *stored;
    } cases[] = {
        {"22", "30", "2230"}, {"7", "5", "0705"}, {"08", "5", "0805"}, {"0", "0", "0000"}, {"23", "59", "2359"},
        // Spaces around a number are ignored, as the check timer ignores them;
        // a number with a leading zero is the number it names.
        {"22", "5 ", "2205"}, {" 7", " 05 ", "0705"}, {"022", "30", "2230"}, {"7.0", "5", "0705"},
        // Not a time of day: stored empty, so that no other time comes back at
        // start, and never as a padded "00" that would arm midnight.
        {"123", "5", ""}, {"22", "300", ""}, {"24", "0", ""}, {"23", "60", ""}, {"-1", "0", ""}, {"7.5", "5", ""},
        {"", "", ""}, {"22", "", ""}, {"", "30", ""}, {"ab", "5", ""}, {" ", "5", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(shutdownTimeText(c.hour, c.minute), c.stored) << c.hour << "/" << c.minute;
}

TEST(ShutdownSettings, DailyPeriodSavesTheTimeAsTheBoxesLoseFocus) {
    Shutdown s;
    EXPECT_EQ(s.prop(main, "关机时编辑框", Prop::Disabled), 1);
    ASSERT_TRUE(s.ui.select(main, "关机组合框", 2));
    EXPECT_EQ(s.setting("kq"), "2");
    EXPECT_EQ(s.setting("mr"), "");  // both boxes still empty
    EXPECT_EQ(s.prop(main, "关机时编辑框", Prop::Disabled), 0);
    EXPECT_EQ(s.prop(main, "关机分编辑框", Prop::Disabled), 0);
    s.enter("关机时编辑框", "22");
    EXPECT_EQ(s.setting("mr"), "");  // the minute is still empty
    s.enter("关机分编辑框", "30");
    EXPECT_EQ(s.setting("mr"), "2230");
    ASSERT_TRUE(s.ui.type(main, "关机分编辑框", "45"));  // typing alone writes nothing
    EXPECT_EQ(s.setting("mr"), "2230");
    ASSERT_TRUE(s.ui.focus(main, "关机时编辑框"));
    EXPECT_EQ(s.setting("mr"), "2245");
}

TEST(ShutdownSettings, TodayOnlyAndOffKeepTheStoredTime) {
    Shutdown s(12, 0, 0, "[gj]\r\nkq=2\r\nmr=0705\r\n");
    ASSERT_TRUE(s.ui.select(main, "关机组合框", 1));
    s.enter("关机时编辑框", "9");
    EXPECT_EQ(s.setting("kq"), "1");
    EXPECT_EQ(s.setting("mr"), "0705");
    ASSERT_TRUE(s.ui.select(main, "关机组合框", 0));
    EXPECT_EQ(s.setting("kq"), "0");
    EXPECT_EQ(s.setting("mr"), "0705");
    EXPECT_EQ(s.prop(main, "关机时编辑框", Prop::Disabled), 1);
    EXPECT_EQ(s.prop(main, "关机分编辑框", Prop::Disabled), 1);
    EXPECT_EQ(s.text(main, "关机时编辑框"), "9");  // the texts stay in the disabled boxes
}

TEST(ShutdownSettings, RestoreAtStart) {
    struct Case {
        const char *kq, *mr;  // nullptr: not in the file
        int period;
        const char *hour, *minute;
    } cases[] = {
        {nullptr, nullptr, 0, "", ""},
        {"2", "0705", 2, "07", "05"},
        // A stored time that is not four digits of a real time leaves the
        // boxes empty instead of coming back as another time.
        {"2", "12305", 2, "", ""},
        {"2", "22", 2, "", ""},
        {"2", "7", 2, "", ""},
        {"2", "225", 2, "", ""},
        {"2", "2400", 2, "", ""},
        {"2", "2260", 2, "", ""},
        {"2", "22:3", 2, "", ""},
        {"2", "0000", 2, "00", "00"},
        {"2", "2359", 2, "23", "59"},
        {"2.0", "2230", 2, "22", "30"},
        {"02", "2230", 2, "22", "30"},
        {"2", nullptr, 2, "", ""},
        {"1", "0705", 0, "", ""},
        {"two", "0705", 0, "", ""},
    };
    for (const auto& c : cases) {
        std::string ini = "[gj]\r\n";
        if (c.kq) ini += std::string("kq=") + c.kq + "\r\n";
        if (c.mr) ini += std::string("mr=") + c.mr + "\r\n";
        Shutdown s(12, 0, 0, ini);
        SCOPED_TRACE(ini);
        EXPECT_EQ(s.prop(main, "关机组合框", Prop::SelectedIndex), c.period);
        EXPECT_EQ(s.text(main, "关机时编辑框"), c.hour);
        EXPECT_EQ(s.text(main, "关机分编辑框"), c.minute);
        EXPECT_EQ(s.prop(main, "关机时编辑框", Prop::Disabled), c.period == 0 ? 1 : 0);
        EXPECT_EQ(s.prop(main, "关机分编辑框", Prop::Disabled), c.period == 0 ? 1 : 0);
        // Restoring writes nothing of section gj.
        EXPECT_EQ(s.setting("kq"), c.kq ? c.kq : missing);
        EXPECT_EQ(s.setting("mr"), c.mr ? c.mr : missing);
    }
}

TEST(ShutdownSettings, SavedTimeComesBackAfterARestart) {
    App first;
    first.start();
    first.ui.trayEvent(main, 1);
    first.ui.selectTab(main, "高级选择夹1", 3);
    first.ui.select(main, "关机组合框", 2);
    first.ui.type(main, "关机时编辑框", "7");
    first.ui.type(main, "关机分编辑框", "5");
    first.ui.focus(main, "关机组合框");
    EXPECT_EQ(readIniValue(first.dir.file("ql.ini"), "gj", "mr"), "0705");

    Shutdown second(12, 0, 0, gbkToUtf8(first.ini()));
    EXPECT_EQ(second.prop(main, "关机组合框", Prop::SelectedIndex), 2);
    EXPECT_EQ(second.text(main, "关机时编辑框"), "07");
    EXPECT_EQ(second.text(main, "关机分编辑框"), "05");
}

TEST(ShutdownSettings, ATimeTypedWithASpaceComesBackAsTheTimeThatWasInForce) {
    struct Case {
        const char *hour, *minute, *stored;
    } cases[] = {{"22", "5 ", "2205"}, {"022", "30", "2230"}, {"22", "300", ""}, {"123", "5", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hour) + "/" + c.minute);
        Shutdown first;
        ASSERT_TRUE(first.ui.select(main, "关机组合框", 2));
        first.enter("关机时编辑框", c.hour);
        first.enter("关机分编辑框", c.minute);
        EXPECT_EQ(first.setting("mr"), c.stored);

        // After a restart the boxes hold the time the first run would have
        // fired at, or nothing, never another time.
        Shutdown second(12, 0, 0, gbkToUtf8(first.ini()));
        std::string stored = c.stored;
        EXPECT_EQ(second.text(main, "关机时编辑框"), stored.substr(0, std::min<size_t>(2, stored.size())));
        EXPECT_EQ(second.text(main, "关机分编辑框"), stored.size() == 4 ? stored.substr(2) : "");
    }
}

TEST(ShutdownCheck, OpensAtTheFirstTickOfTheMinuteAndOnlyOncePerRun) {
    for (int period : {1, 2}) {
        Shutdown s(22, 29, 50);
        s.arm(period, "22", "30");  // typed, still focused, not saved: used all the same
        s.ui.advance(9999);
        EXPECT_FALSE(s.ui.isLoaded(countdown));
        s.ui.advance(1);  // 22:30:00
        ASSERT_TRUE(s.ui.isLoaded(countdown));
        EXPECT_EQ(s.ui.ownerOf(countdown), main);
        EXPECT_FALSE(s.ui.isModal(countdown));
        EXPECT_TRUE(s.p.values.shutdownPromptShown);
        EXPECT_EQ(s.calls({"loadWindow"}).back(), "loadWindow(ShutdownCountdownWindow,MainWindow,modeless)");

        ASSERT_TRUE(s.ui.click(countdown, "取消按钮"));
        EXPECT_FALSE(s.ui.isLoaded(countdown));
        s.ui.type(main, "关机分编辑框", "31");  // a new time after the cancel
        s.ui.advance(120000);
        EXPECT_FALSE(s.ui.isLoaded(countdown));
        int opened = 0;
        for (const auto& call : s.calls({"loadWindow"})) opened += call.find(countdown) != std::string::npos;
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(s.shutdowns().empty());
    }
}

TEST(ShutdownCheck, MatchesNumbersAndNeverABoxWithoutOne) {
    struct Case {
        int period, hour, minute;
        const char *hourBox, *minuteBox;
        bool opens;
    } cases[] = {
        {2, 8, 5, "08", "05", true},
        {1, 8, 5, "8", "5", true},
        {2, 8, 5, "8.0", " 5 ", true},
        {2, 8, 6, "08", "05", false},
        {2, 9, 5, "08", "05", false},
        {0, 8, 5, "08", "05", false},  // "不使用"
        // Empty boxes and letters match no time, midnight included.
        {2, 0, 0, "", "", false},
        {2, 0, 0, "0", "", false},
        {2, 0, 0, "", "0", false},
        {1, 0, 0, "ab", "0", false},
        {2, 0, 0, " ", "00", false},
    };
    for (const auto& c : cases) {
        Shutdown s(c.hour, c.minute, 0);
        SCOPED_TRACE(std::string(c.hourBox) + ":" + c.minuteBox + " period " + std::to_string(c.period));
        s.ui.select(main, "关机组合框", c.period);
        s.ui.writeText({main, "关机时编辑框"}, Prop::Text, c.hourBox);
        s.ui.writeText({main, "关机分编辑框"}, Prop::Text, c.minuteBox);
        s.ui.advance(59000);
        EXPECT_EQ(s.ui.isLoaded(countdown), c.opens);
    }
}

TEST(ShutdownCheck, EmptyBoxesRestoredFromAnEmptyDailyTimeNeverFire) {
    // "每日有效" chosen with both boxes empty, then the program restarted.
    App first;
    first.start();
    first.ui.trayEvent(main, 1);
    first.ui.selectTab(main, "高级选择夹1", 3);
    first.ui.select(main, "关机组合框", 2);
    Shutdown second(23, 59, 0, gbkToUtf8(first.ini()));
    EXPECT_EQ(second.prop(main, "关机组合框", Prop::SelectedIndex), 2);
    second.ui.advance(3 * 60000);  // through 00:00 and 00:01
    EXPECT_FALSE(second.ui.isLoaded(countdown));
    EXPECT_FALSE(second.p.values.shutdownPromptShown);
}

TEST(ShutdownCountdown, CountsSixtySecondsToExactlyOneRequest) {
    Shutdown s(8, 4, 59);
    s.arm(2, "8", "5");
    s.ui.advance(1000);
    ASSERT_TRUE(s.ui.isLoaded(countdown));
    EXPECT_EQ(s.text(countdown, "提示透明标签", Prop::Caption), "剩余时间：60秒");
    EXPECT_EQ(s.text(countdown, "", Prop::Caption), "Quorlin电脑助手-提醒你");
    s.ui.advance(1000);
    EXPECT_EQ(s.text(countdown, "提示透明标签", Prop::Caption), "剩余时间：59秒");
    s.ui.advance(50000);
    EXPECT_EQ(s.text(countdown, "提示透明标签", Prop::Caption), "剩余时间：9秒");
    s.ui.advance(8000);
    EXPECT_EQ(s.text(countdown, "提示透明标签", Prop::Caption), "剩余时间：1秒");
    EXPECT_TRUE(s.shutdowns().empty());
    s.ui.advance(1000);  // the 60th tick
    EXPECT_EQ(s.text(countdown, "提示透明标签", Prop::Caption), "剩余时间：0秒");
    EXPECT_EQ(s.shutdowns(), std::vector<std::string>{"shutdownSystem(1,forced)"});
    s.ui.advance(30000);  // the computer is still running: no second request, no negative count
    EXPECT_EQ(s.shutdowns().size(), 1u);
    EXPECT_EQ(s.text(countdown, "提示透明标签", Prop::Caption), "剩余时间：0秒");
}

TEST(ShutdownCountdown, CancelBeforeTheEndRequestsNothing) {
    for (int ticks : {0, 1, 59}) {
        Shutdown s(8, 4, 59);
        s.arm(1, "8", "5");
        s.ui.advance(1000);
        s.ui.advance(ticks * 1000);
        ASSERT_TRUE(s.ui.click(countdown, "取消按钮"));
        EXPECT_FALSE(s.ui.isLoaded(countdown));
        s.ui.advance(120000);
        EXPECT_TRUE(s.shutdowns().empty()) << ticks;
        EXPECT_FALSE(s.ui.isLoaded(countdown));
    }
}

TEST(ShutdownCountdown, ShutDownNowAsksEachTimeAndTheCountGoesOn) {
    Shutdown s(8, 4, 59);
    s.arm(2, "8", "5");
    s.ui.advance(1000 + 5000);
    ASSERT_TRUE(s.ui.click(countdown, "立即关机按钮"));
    ASSERT_TRUE(s.ui.click(countdown, "立即关机按钮"));
    EXPECT_EQ(s.shutdowns().size(), 2u);
    s.ui.advance(1000);
    EXPECT_EQ(s.text(countdown, "提示透明标签", Prop::Caption), "剩余时间：54秒");
    s.ui.advance(54000);
    EXPECT_EQ(s.shutdowns().size(), 3u);
}

TEST(ShutdownCountdown, TextHasNoLeadingZero) {
    EXPECT_EQ(countdownText(60), "剩余时间：60秒");
    EXPECT_EQ(countdownText(9), "剩余时间：9秒");
    EXPECT_EQ(countdownText(0), "剩余时间：0秒");
}

}  // namespace
}  // namespace qltest
