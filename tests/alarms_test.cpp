// Alarms: the check timer's alarm check, the reminder pop-up, the alarm
// window and its custom alarm list.
#include <chrono>
#include <filesystem>

#include "platform/settings.h"
#include "scheduler/scheduler.h"
#include "tests/harness.h"

namespace qltest {
namespace {

// Window and control names the tests pass to the ui and look for in the recorded calls; list is
// the alarm window's list box.
const char* const main = "MainWindow";
const char* const reminder = "AlarmReminderWindow";
const char* const alarms = "AlarmWindow";
const char* const list = "闹钟列表框";

// Test fixture: each instance is a fresh program run on its own settings file and simulated clock,
// so every case builds its own Alarms.
struct Alarms : App {
    explicit Alarms(const std::string& iniText, int hour = 12, int minute = 0, int second = 0) {
        // An empty iniText skips putIni, so the run starts without the fixture writing any
        // settings.
        if (!iniText.empty()) putIni(iniText);
        setNow(2026, 3, 10, hour, minute, second);
        start();
        clearCalls();  // only what happens after the start
    }
    // Reads a key of the naozhong section straight from the test folder's ql.ini; "<missing>"
    // marks an absent key so it cannot be confused with an empty value.
    std::string setting(const std::string& key) {
        return readIniValue(dir.file("ql.ini"), "naozhong", key, "<missing>");
    }
    // The tunes and the windows loaded and destroyed.
    std::vector<std::string> alarmCalls() { return calls({"playMidi", "stopMusic", "loadWindow", "destroyWindow"}); }
    // Counts the reminder windows loaded since the last clearCalls; each firing loads a new
    // reminder, so this is the number of alarms that fired.
    int firings() {
        int n = 0;
        for (const auto& c : calls({"loadWindow"})) n += c.find(reminder) != std::string::npos;
        return n;
    }
    // The current simulated time in the program's own HH:MM:SS form.
    std::string clock() { return ql::clockText(system.now()); }
    // Raises tray event 1 on the main window, then clicks 闹钟按钮 on it. An ASSERT failing here
    // returns from this helper only, so the calling test goes on and fails at its own checks.
    void openAlarmWindow() {
        ui.trayEvent(main, 1);
        ASSERT_TRUE(ui.click(main, "闹钟按钮"));
        ASSERT_TRUE(ui.isLoaded(alarms));
    }
    std::vector<std::string> items() {
        std::vector<std::string> out;
        // Column 0 text of each row, in list order.
        for (int i = 0; i < ui.listItemCount({alarms, list}); ++i) out.push_back(ui.listItemText({alarms, list}, i, 0));
        return out;
    }
    // Disabled flag of the four custom-alarm controls in this fixed order, so tests compare the
    // result against a vector of 0s and 1s.
    std::vector<int> customControlsDisabled() {
        std::vector<int> out;
        for (const char* name : {"时编辑框", "分编辑框", "增加按钮", "删除按钮"}) out.push_back(prop(alarms, name, Prop::Disabled));
        return out;
    }
};

// Settings of type 2 with zdy set to times, which the tests separate with '|';
// custom("07:30|22:05") gives two entries.
std::string custom(const std::string& times) { return "[naozhong]\r\nlx=2\r\nzdy=" + times + "\r\n"; }

TEST(AlarmCheck, ChimesOnTheHourAndHalfHourWithTheirOrder) {
    {
        // Type 0: two one-second ticks from 23:59:58 cross midnight, so the hourly chime must fire
        // at 00:00:00 of the next day.
        Alarms a("[naozhong]\r\nlx=0\r\n", 23, 59, 58);
        a.ui.advance(1000);
        EXPECT_EQ(a.firings(), 0);
        a.ui.advance(1000);  // 00:00:00
        EXPECT_EQ(a.clock(), "00:00:00");
        // For a chime the tune plays before the reminder loads; the custom type does the reverse.
        EXPECT_EQ(a.alarmCalls(), (std::vector<std::string>{"playMidi(<asset:chimeTune>)",
                                                             "loadWindow(AlarmReminderWindow,MainWindow,modeless)"}));
        EXPECT_EQ(a.ui.ownerOf(reminder), main);
        a.ui.advance(30 * 60000);  // through 00:30: the hourly type ignores it
        EXPECT_EQ(a.firings(), 1);
        a.ui.advance(30 * 60000);  // 01:00
        EXPECT_EQ(a.firings(), 2);
    }
    {
        // lx=1.0 reads as type 1, the half-hour chime; 59 s from 12:29:00 stop one second short of
        // 12:30.
        Alarms a("[naozhong]\r\nlx=1.0\r\n", 12, 29, 0);
        a.ui.advance(59000);
        EXPECT_EQ(a.firings(), 0);
        a.ui.advance(1000);  // 12:30:00
        EXPECT_EQ(a.alarmCalls(), (std::vector<std::string>{"playMidi(<asset:chimeTune>)",
                                                             "loadWindow(AlarmReminderWindow,MainWindow,modeless)"}));
        a.ui.advance(60 * 60000);  // 13:00 passes, 13:30 fires
        EXPECT_EQ(a.firings(), 2);
    }
}

// No settings, type 3, an out-of-range 7, text, an empty value and the non-integral 2.5 all fire
// nothing, even with a zdy entry at 12:30 inside the span.
TEST(AlarmCheck, NoAlarmForTheOffTypeOrAnUnknownOne) {
    for (const char* ini : {"", "[naozhong]\r\nlx=3\r\n", "[naozhong]\r\nlx=7\r\n", "[naozhong]\r\nlx=x\r\nzdy=12:30\r\n",
                            "[naozhong]\r\nlx=\r\nzdy=12:30\r\n", "[naozhong]\r\nlx=2.5\r\nzdy=12:30\r\n"}) {
        Alarms a(ini, 11, 59, 0);
        a.ui.advance(40 * 60000);  // through 12:00 and 12:30
        EXPECT_EQ(a.firings(), 0) << ini;
    }
}

// Custom type: at 07:30:00 the reminder loads before the custom tune plays, and reminderOpen is
// set while it exists.
TEST(AlarmCheck, CustomTimesFireWithTheirTuneAfterTheWindow) {
    Alarms a(custom("07:30|22:05"), 7, 29, 59);
    a.ui.advance(1000);
    EXPECT_EQ(a.alarmCalls(), (std::vector<std::string>{"loadWindow(AlarmReminderWindow,MainWindow,modeless)",
                                                         "playMidi(<asset:customAlarmTune>)"}));
    EXPECT_TRUE(a.p.values.reminderOpen);
}

// Only an entry written HH:MM, a real time, fires; a hand-edited entry that
// is anything else never does, not even at a time it seems to name.
TEST(AlarmCheck, CustomEntriesFireOnlyAsARealHHMM) {
    // Each case starts the clock at hour:minute:00 and expects one reminder within that minute, or
    // none. "123:45|07:30" at 07:30 fires through its valid second entry, while "123:45" fires at
    // neither 12:45 nor 23:45, so no part of a malformed entry is matched; single-digit hours,
    // spaces, other separators, signs, full-width digits, 24:00 and 12:60 are all refused.
    struct Case {
        const char* zdy;
        int hour, minute;
        bool fires;
    } cases[] = {
        {"22:05", 22, 5, true},   {"07:30|22:05", 22, 5, true}, {"00:00", 0, 0, true},
        {"23:59", 23, 59, true},  {"123:45|07:30", 7, 30, true}, {"8:05", 8, 5, false},
        {"22:05", 22, 6, false},  {"", 0, 0, false},            {"||", 0, 0, false},
        {"aa:bb", 0, 0, false},   {"ab:00", 0, 0, false},       {"00:cd", 0, 0, false},
        {"123:45", 12, 45, false}, {"123:45", 23, 45, false},   {"12:345", 12, 45, false},
        {"08:00| 7:30", 7, 30, false}, {"07:30 |08:00", 7, 30, false},     {"1.:30", 1, 30, false},
        {"+1:30", 1, 30, false},  {"07.30", 7, 30, false},      {"24:00", 0, 0, false},
        {"12:60", 13, 0, false},  {"０７:30", 7, 30, false},
    };
    for (const auto& c : cases) {
        Alarms a(custom(c.zdy), c.hour, c.minute, 0);
        // 59 one-second ticks cover the rest of the starting minute.
        a.ui.advance(59000);
        EXPECT_EQ(a.firings(), c.fires ? 1 : 0) << c.zdy;
    }
}

TEST(AlarmCheck, OneFiringPerMinuteAndAHiddenReminderStillBlocks) {
    Alarms a(custom("10:00|10:00"), 9, 59, 59);  // the same entry twice: one alarm
    a.ui.advance(1000);
    ASSERT_EQ(a.firings(), 1);
    // 知道按钮 hides the reminder without destroying it, and reminderOpen stays set, which is what
    // keeps the later checks blocked.
    ASSERT_TRUE(a.ui.click(reminder, "知道按钮"));
    EXPECT_TRUE(a.ui.isLoaded(reminder));
    EXPECT_EQ(a.prop(reminder, "", Prop::Visible), 0);
    EXPECT_TRUE(a.p.values.reminderOpen);
    // Blocked while the hidden window exists, whatever the file says now.
    a.putIni(custom("10:00|10:00|10:01"));
    // The file now also lists 10:01, but the hidden reminder is still loaded.
    a.ui.advance(59000);
    EXPECT_EQ(a.clock(), "10:00:59");
    EXPECT_EQ(a.firings(), 1);
    a.ui.advance(1000);  // 10:01:00: the reminder is destroyed after this tick's check
    EXPECT_FALSE(a.ui.isLoaded(reminder));
    EXPECT_FALSE(a.p.values.reminderOpen);
    EXPECT_EQ(a.firings(), 1);
    // The check matches the minute, not the second, so 10:01 fires at the first tick after the
    // reminder is gone: 10:01:01.
    a.ui.advance(1000);  // 10:01:01
    EXPECT_EQ(a.firings(), 2);
}

// The check reads the settings file again only when its size or its last
// write time changed, and so sees a hand edit at the next tick: one that
// changes the size even within the same write time (an edit in the same
// second), one that keeps the size at a later time. An edit that keeps both
// (a tool putting the old time back) is not seen until the file changes again.
TEST(AlarmCheck, AHandEditIsSeenAtTheNextTickWhenItsSizeOrTimeChanged) {
    namespace fs = std::filesystem;
    // secondsLater is added to the file's write time from before the edit; seen says whether the
    // next tick fires for the new 10:00 entry, which names the minute the clock is in.
    const struct {
        const char* edit;
        const char* times;  // in place of 11:00
        int secondsLater;
        bool seen;
    } table[] = {
        {"longer, same time", "10:00|12:00", 0, true},
        {"same size, later", "10:00", 1, true},
        {"same size, same time", "10:00", 0, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.edit);
        Alarms a(custom("11:00"), 10, 0, 0);
        a.ui.advance(1000);
        ASSERT_EQ(a.firings(), 0);
        const fs::file_time_type before = fs::last_write_time(a.dir.file("ql.ini"));
        std::string text = a.ini();
        // 9 is the length of "zdy=11:00", so only that entry is replaced.
        text.replace(text.find("zdy=11:00"), 9, std::string("zdy=") + row.times);
        putFile(a.dir.file("ql.ini"), text);
        // Setting the write time by hand lets each row decide whether the time changed, whatever
        // the file system recorded for putFile.
        fs::last_write_time(a.dir.file("ql.ini"), before + std::chrono::seconds(row.secondsLater));
        a.ui.advance(1000);
        EXPECT_EQ(a.firings(), row.seen ? 1 : 0);
        if (!row.seen) {  // any later change of time brings it in
            fs::last_write_time(a.dir.file("ql.ini"), before + std::chrono::seconds(1));
            a.ui.advance(1000);
            EXPECT_EQ(a.firings(), 1);
        }
    }
}

// The settings file's folders are found once a run, not at each tick.
TEST(AlarmCheck, TicksLookForNoFolder) {
    Alarms a(custom("11:00"), 10, 0, 0);
    // appDataLookups_ counts the runtime's folder lookups; sixty ticks must add none.
    const int lookups = a.system.appDataLookups_;
    a.ui.advance(60 * 1000);
    EXPECT_EQ(a.system.appDataLookups_, lookups);
}

TEST(AlarmCheck, NextMinutesEntryFiresAtTheFirstTickAfterTheReminderGoes) {
    // The 08:00 reminder lives 60 s, to 08:01:00; in that tick the check runs while it is still
    // loaded, so the 08:01 entry waits one more second.
    Alarms a(custom("08:00|08:01"), 7, 59, 59);
    a.ui.advance(1000);  // 08:00:00
    EXPECT_EQ(a.firings(), 1);
    a.ui.advance(60000);  // 08:01:00, tick first, then the reminder's close timer
    EXPECT_EQ(a.firings(), 1);
    EXPECT_FALSE(a.ui.isLoaded(reminder));
    a.ui.advance(1000);  // 08:01:01
    EXPECT_EQ(a.firings(), 2);
    EXPECT_EQ(a.clock(), "08:01:01");
}

TEST(AlarmCheck, AClockSetBackDoesNotFireTheSameMinuteAgain) {
    Alarms a(custom("10:00"), 9, 59, 59);
    a.ui.advance(1000);  // 10:00:00
    ASSERT_EQ(a.firings(), 1);
    a.ui.advance(61000);  // 10:01:01: the reminder is gone
    ASSERT_FALSE(a.ui.isLoaded(reminder));
    // Changing base moves the simulated clock: 10:01:01 becomes 09:59:01.
    a.machine.base.minute -= 2;  // the clock is set back two minutes
    EXPECT_EQ(a.clock(), "09:59:01");
    // Passing 10:00 again on the same day fires nothing, as that minute has already fired.
    a.ui.advance(120000);  // through 10:00 again
    EXPECT_EQ(a.clock(), "10:01:01");
    EXPECT_EQ(a.firings(), 1);
    // One day on and one minute back gives 10:00:02 of the next day, a different minute, so it
    // fires.
    a.machine.base.day += 1;  // the same time on the next day fires as usual
    a.machine.base.minute -= 1;
    a.ui.advance(1000);
    EXPECT_EQ(a.clock(), "10:00:02");
    EXPECT_EQ(a.firings(), 2);
}

TEST(AlarmCheck, ShutdownAndAlarmInTheSameMinuteOpenCountdownFirst) {
    // The [gj] settings make a shutdown due in the same 13:00:00 tick as the hourly chime; the
    // countdown window must load before the reminder.
    Alarms a("[naozhong]\r\nlx=0\r\n[gj]\r\nkq=2\r\nmr=1300\r\n", 12, 59, 59);
    a.ui.advance(1000);
    EXPECT_EQ(a.calls({"loadWindow"}), (std::vector<std::string>{"loadWindow(ShutdownCountdownWindow,MainWindow,modeless)",
                                               "loadWindow(AlarmReminderWindow,MainWindow,modeless)"}));
}

TEST(AlarmCheck, TypeSavedInTheAlarmWindowTakesEffectAtTheNextTick) {
    Alarms a("", 12, 59, 58);
    a.openAlarmWindow();
    // Index 0 of 设定组合框 is type 0, as the combo's indices equal the lx values; the saved type must
    // be picked up by the next tick without a restart.
    ASSERT_TRUE(a.ui.select(alarms, "设定组合框", 0));
    ASSERT_TRUE(a.ui.click(alarms, "确定按钮"));
    a.ui.advance(2000);  // 13:00:00
    EXPECT_EQ(a.firings(), 1);
}

TEST(AlarmReminder, SlidesUpFromBelowTheBottomRightAndRests) {
    Alarms a(custom("12:00"), 11, 59, 59);
    // The reminder starts at left 1280 - 210 with its top on the screen's bottom edge, out of
    // sight.
    a.ui.setScreen(1280, 800);
    a.ui.advance(1000);
    ASSERT_TRUE(a.ui.isLoaded(reminder));
    EXPECT_EQ(a.prop(reminder, "", Prop::Left), 1280 - 210);
    EXPECT_EQ(a.prop(reminder, "", Prop::Top), 800);
    // 870 ms is 87 moves of the 10 ms timer at 2 pixels each: 174.
    a.ui.advance(870);
    EXPECT_EQ(a.prop(reminder, "", Prop::Top), 800 - 174);
    EXPECT_EQ(a.prop(reminder, "移动窗口时钟", Prop::Interval), 10);
    a.ui.advance(10);  // the 88th move
    EXPECT_EQ(a.prop(reminder, "", Prop::Top), 800 - 176);
    EXPECT_EQ(a.prop(reminder, "移动窗口时钟", Prop::Interval), 10);
    a.ui.advance(10);  // the 89th tick stops the slide
    EXPECT_EQ(a.prop(reminder, "移动窗口时钟", Prop::Interval), 0);
    // At rest it stays at 800 - 176 and its timer stays stopped.
    a.ui.advance(5000);
    EXPECT_EQ(a.prop(reminder, "", Prop::Top), 800 - 176);
    EXPECT_EQ(a.prop(reminder, "", Prop::Left), 1280 - 210);
}

TEST(AlarmReminder, ShowsTheTimeOfItsCreationAndLivesSixtySeconds) {
    Alarms a(custom("12:00"), 11, 59, 59);
    a.ui.advance(1000);
    const std::string text = "闹钟提醒：\r\n\r\n    现在时间：2026-03-10 12:00";  // the form that fits the label
    EXPECT_EQ(a.text(reminder, "提示标签", Prop::Caption), text);
    // The caption keeps the minute of its creation, not the current time.
    a.ui.advance(50000);
    EXPECT_EQ(a.text(reminder, "提示标签", Prop::Caption), text);
    a.ui.advance(9999);
    EXPECT_TRUE(a.ui.isLoaded(reminder));
    a.ui.advance(1);  // left alone: 60 s after its creation
    EXPECT_FALSE(a.ui.isLoaded(reminder));
    EXPECT_FALSE(a.p.values.reminderOpen);
    // The tune is stopped before the window is destroyed.
    EXPECT_EQ(a.alarmCalls(), (std::vector<std::string>{"loadWindow(AlarmReminderWindow,MainWindow,modeless)",
                                                         "playMidi(<asset:customAlarmTune>)", "stopMusic()",
                                                         "destroyWindow(AlarmReminderWindow)"}));
}

TEST(AlarmReminder, EitherButtonSilencesAndHidesButNeverDestroys) {
    for (const char* button : {"知道按钮", "关闭图形按钮"}) {
        for (int after : {100, 30000}) {  // while sliding, and at rest
            Alarms a(custom("12:00"), 11, 59, 59);
            // The reminder loads at the first tick, 1000 ms in; the extra time puts the click 100
            // ms or 30 s after its creation.
            a.ui.advance(1000 + after);
            a.clearCalls();
            ASSERT_TRUE(a.ui.click(reminder, button));
            EXPECT_EQ(a.calls({"stopMusic", "destroyWindow"}), std::vector<std::string>{"stopMusic()"});
            EXPECT_EQ(a.prop(reminder, "", Prop::Visible), 0);
            // Until 1 ms before 60 s from creation the hidden reminder stays loaded, so its own
            // close timer, not the button, ends it.
            a.ui.advance(60000 - after - 1);
            EXPECT_TRUE(a.ui.isLoaded(reminder)) << button;
            EXPECT_EQ(a.prop(reminder, "", Prop::Top), a.ui.screenHeight() - 176);  // the slide ended out of sight
            a.ui.advance(1);
            EXPECT_FALSE(a.ui.isLoaded(reminder)) << button;
            EXPECT_FALSE(a.p.values.reminderOpen);
        }
    }
}

TEST(AlarmWindow, OpensFromTheSideButtonWithItsShapeAndClock) {
    // Opened at 09:05:03, the clock label shows the time at once and changes only after a full
    // second has passed.
    Alarms a("", 9, 5, 3);
    a.openAlarmWindow();
    EXPECT_EQ(a.ui.ownerOf(alarms), main);
    EXPECT_FALSE(a.ui.isModal(alarms));
    EXPECT_EQ(a.calls({"setWindowShape"}),
              std::vector<std::string>{"setWindowShape(AlarmWindow,<asset:alarmWindowShape>,16777215)"});
    EXPECT_EQ(a.text(alarms, "透明标签1", Prop::Caption), "09:05:03");
    a.ui.advance(999);
    EXPECT_EQ(a.text(alarms, "透明标签1", Prop::Caption), "09:05:03");
    a.ui.advance(1);
    EXPECT_EQ(a.text(alarms, "透明标签1", Prop::Caption), "09:05:04");
}

// Each field is zero-padded to two digits.
TEST(AlarmWindow, ClockTextIsAlwaysEightCharacters) {
    EXPECT_EQ(clockText({2026, 1, 1, 9, 5, 3}), "09:05:03");
    EXPECT_EQ(clockText({2026, 1, 1, 23, 59, 59}), "23:59:59");
    EXPECT_EQ(clockText({2026, 1, 1, 0, 0, 0}), "00:00:00");
}

TEST(AlarmWindow, LoadsTypeAndListFromTheFile) {
    // Absent lx shows type 3, lx=2.9 shows type 2, and -1, 9, 1e99 or text show 3; zdy splits on
    // '|' and keeps empty and malformed parts as items, so "x|" gives two.
    struct Case {
        const char* ini;
        int type;
        std::vector<std::string> items;
    } cases[] = {
        {"", 3, {}},
        {"[naozhong]\r\nlx=2\r\nzdy=07:30|22:05\r\n", 2, {"闹钟1：07:30", "闹钟2：22:05"}},
        {"[naozhong]\r\nlx=0\r\nzdy=07:30\r\n", 0, {"闹钟1：07:30"}},
        {"[naozhong]\r\nlx=2.9\r\nzdy=\r\n", 2, {}},
        {"[naozhong]\r\nlx=1\r\nzdy=x|\r\n", 1, {"闹钟1：x", "闹钟2："}},
        // Not one of the four types: shown as "关闭闹钟", which is what the check does with it.
        {"[naozhong]\r\nlx=9\r\n", 3, {}},
        {"[naozhong]\r\nlx=-1\r\n", 3, {}},
        {"[naozhong]\r\nlx=1e99\r\n", 3, {}},
        {"[naozhong]\r\nlx=abc\r\n", 3, {}},
    };
    for (const auto& c : cases) {
        Alarms a(c.ini);
        a.openAlarmWindow();
        SCOPED_TRACE(c.ini);
        EXPECT_EQ(a.prop(alarms, "设定组合框", Prop::SelectedIndex), c.type);
        EXPECT_EQ(a.items(), c.items);
        // Only type 2 enables the four custom controls; the list and 确定按钮 stay enabled for every
        // type.
        int disabled = c.type == 2 ? 0 : 1;
        EXPECT_EQ(a.customControlsDisabled(), (std::vector<int>(4, disabled)));
        EXPECT_EQ(a.prop(alarms, list, Prop::Disabled), 0);
        EXPECT_EQ(a.prop(alarms, "确定按钮", Prop::Disabled), 0);
    }
}

TEST(AlarmWindow, ChoosingTheCustomTypeEnablesItsControlsAndKeepsTheList) {
    Alarms a("[naozhong]\r\nlx=0\r\nzdy=07:30\r\n");
    a.openAlarmWindow();
    // Switching type toggles the custom controls at once and never changes the list.
    ASSERT_TRUE(a.ui.select(alarms, "设定组合框", 2));
    EXPECT_EQ(a.customControlsDisabled(), (std::vector<int>{0, 0, 0, 0}));
    ASSERT_TRUE(a.ui.select(alarms, "设定组合框", 1));
    EXPECT_EQ(a.customControlsDisabled(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(a.items(), std::vector<std::string>{"闹钟1：07:30"});
}

TEST(CustomAlarms, AddAsksForTheHourFirstThenTheMinute) {
    Alarms a("[naozhong]\r\nlx=2\r\n");
    a.openAlarmWindow();
    // With both boxes empty the hour is refused first and gets the focus.
    ASSERT_TRUE(a.ui.click(alarms, "增加按钮"));
    EXPECT_EQ(a.calls({"messageBox"}), std::vector<std::string>{"messageBox(请输入小时！,Quorlin电脑助手)"});
    EXPECT_EQ(a.ui.focused(), "AlarmWindow/时编辑框");
    a.clearCalls();
    ASSERT_TRUE(a.ui.type(alarms, "时编辑框", "7"));
    ASSERT_TRUE(a.ui.click(alarms, "增加按钮"));
    EXPECT_EQ(a.calls({"messageBox"}), std::vector<std::string>{"messageBox(请输入分钟！,Quorlin电脑助手)"});
    EXPECT_EQ(a.ui.focused(), "AlarmWindow/分编辑框");
    EXPECT_TRUE(a.items().empty());
    EXPECT_EQ(a.text(alarms, "时编辑框"), "7");
}

TEST(CustomAlarms, AddTakesOnlyARealHourAndMinute) {
    // The hour must be an integer 0 to 23 and the minute 0 to 59; the hour is checked first, so
    // "123"/"45" names the hour.
    struct Case {
        const char *hour, *minute, *message;  // nullptr: added
    } cases[] = {
        {"123", "45", "请输入小时！"}, {"24", "0", "请输入小时！"}, {"-1", "0", "请输入小时！"},
        {" ", "5", "请输入小时！"},    {"7.5", "5", "请输入小时！"}, {"ab", "5", "请输入小时！"},
        {"7", "300", "请输入分钟！"},  {"7", "60", "请输入分钟！"},  {"7", "x", "请输入分钟！"},
        {"0", "0", nullptr},           {"23", "59", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hour) + "/" + c.minute);
        Alarms a("[naozhong]\r\nlx=2\r\n");
        a.openAlarmWindow();
        a.clearCalls();
        ASSERT_TRUE(a.ui.type(alarms, "时编辑框", c.hour));
        ASSERT_TRUE(a.ui.type(alarms, "分编辑框", c.minute));
        ASSERT_TRUE(a.ui.click(alarms, "增加按钮"));
        if (c.message) {
            EXPECT_EQ(a.calls({"messageBox"}),
                      std::vector<std::string>{"messageBox(" + std::string(c.message) + ",Quorlin电脑助手)"});
            // Focus goes to the box of the refused field.
            const bool hourRefused = std::string(c.message) == "请输入小时！";
            EXPECT_EQ(a.ui.focused(), hourRefused ? "AlarmWindow/时编辑框" : "AlarmWindow/分编辑框");
            EXPECT_TRUE(a.items().empty());
            EXPECT_EQ(a.text(alarms, "时编辑框"), c.hour);  // left as typed, to be put right
        } else {
            EXPECT_TRUE(a.calls({"messageBox"}).empty());
            EXPECT_EQ(a.items().size(), 1u);
        }
    }
}

TEST(CustomAlarms, AddAppendsSelectsAndClearsTheBoxes) {
    Alarms a("[naozhong]\r\nlx=2\r\n");
    a.openAlarmWindow();
    struct Entry {
        const char *hour, *minute, *caption;
    } entries[] = {{"7", "5", "闹钟1：07:05"}, {"23", "59", "闹钟2：23:59"}, {" 08 ", "5 ", "闹钟3：08:05"}, {"007", "0", "闹钟4：07:00"}};
    std::vector<std::string> expected;
    for (const auto& e : entries) {
        ASSERT_TRUE(a.ui.type(alarms, "时编辑框", e.hour));
        ASSERT_TRUE(a.ui.type(alarms, "分编辑框", e.minute));
        ASSERT_TRUE(a.ui.click(alarms, "增加按钮"));
        expected.push_back(e.caption);
        EXPECT_EQ(a.items(), expected);
        // The new item is selected, both boxes are cleared and focus returns to the hour box for
        // the next entry.
        EXPECT_EQ(a.prop(alarms, list, Prop::SelectedItem), (int)expected.size() - 1);
        EXPECT_EQ(a.text(alarms, "时编辑框"), "");
        EXPECT_EQ(a.text(alarms, "分编辑框"), "");
        EXPECT_EQ(a.ui.focused(), "AlarmWindow/时编辑框");
    }
    ASSERT_TRUE(a.ui.click(alarms, "确定按钮"));
    // Saved as the times shown, each of which fires.
    EXPECT_EQ(a.setting("zdy"), "07:05|23:59|08:05|07:00");
}

TEST(CustomAlarms, DeleteRemovesTheSelectedItemAndKeepsTheOthersNumbers) {
    Alarms a(custom("07:05|12:30|22:00"));
    a.openAlarmWindow();
    // With nothing selected, 删除按钮 removes nothing.
    ASSERT_TRUE(a.ui.click(alarms, "删除按钮"));  // nothing selected
    EXPECT_EQ(a.items().size(), 3u);
    ASSERT_TRUE(a.ui.selectListItem(alarms, list, 1));
    ASSERT_TRUE(a.ui.click(alarms, "删除按钮"));
    EXPECT_EQ(a.items(), (std::vector<std::string>{"闹钟1：07:05", "闹钟3：22:00"}));
    ASSERT_TRUE(a.ui.type(alarms, "时编辑框", "8"));
    ASSERT_TRUE(a.ui.type(alarms, "分编辑框", "00"));
    ASSERT_TRUE(a.ui.click(alarms, "增加按钮"));
    // Items keep their numbers after a delete, and the new one takes the list's length after the
    // add, 3, so two items read 闹钟3.
    EXPECT_EQ(a.items(), (std::vector<std::string>{"闹钟1：07:05", "闹钟3：22:00", "闹钟3：08:00"}));
}

// A file edited by hand: each entry is shown as it stands and, untouched,
// saved back exactly as it was, whatever is added or deleted beside it.
TEST(CustomAlarms, EntriesTheUserDidNotTouchAreSavedBackAsTheyWere) {
    const std::string zdy = "123:45|7:30||07:05| 08:00|闹钟1：x|24:99";
    struct Case {
        const char* what;
        // Index 3 is 07:05 and index 2 is the empty entry between "7:30|" and "|07:05".
        int deleteIndex;  // -1: none
        const char *hour, *minute;  // nullptr: nothing added
        std::string saved;
    } cases[] = {
        {"saved at once", -1, nullptr, nullptr, zdy},
        {"one added", -1, "6", "5", zdy + "|06:05"},
        {"one deleted", 3, nullptr, nullptr, "123:45|7:30|| 08:00|闹钟1：x|24:99"},
        {"the empty one deleted, one added", 2, "23", "0", "123:45|7:30|07:05| 08:00|闹钟1：x|24:99|23:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Alarms a(custom(zdy));
        a.openAlarmWindow();
        // Even "闹钟1：x" is shown raw after its own number, as 闹钟6：闹钟1：x.
        EXPECT_EQ(a.items(), (std::vector<std::string>{"闹钟1：123:45", "闹钟2：7:30", "闹钟3：", "闹钟4：07:05",
                                                       "闹钟5： 08:00", "闹钟6：闹钟1：x", "闹钟7：24:99"}));
        if (c.deleteIndex >= 0) {
            ASSERT_TRUE(a.ui.selectListItem(alarms, list, c.deleteIndex));
            ASSERT_TRUE(a.ui.click(alarms, "删除按钮"));
        }
        if (c.hour) {
            ASSERT_TRUE(a.ui.type(alarms, "时编辑框", c.hour));
            ASSERT_TRUE(a.ui.type(alarms, "分编辑框", c.minute));
            ASSERT_TRUE(a.ui.click(alarms, "增加按钮"));
        }
        ASSERT_TRUE(a.ui.click(alarms, "确定按钮"));
        EXPECT_EQ(a.setting("zdy"), c.saved);
    }
}

TEST(CustomAlarms, SaveWritesTypeAndListAndCloses) {
    {
        // Saving untouched writes the same type and list back and closes the window.
        Alarms a("[naozhong]\r\nlx=2\r\nzdy=07:05|12:30|22:00\r\n");
        a.openAlarmWindow();
        ASSERT_TRUE(a.ui.click(alarms, "确定按钮"));
        EXPECT_EQ(a.setting("lx"), "2");
        EXPECT_EQ(a.setting("zdy"), "07:05|12:30|22:00");
        EXPECT_FALSE(a.ui.isLoaded(alarms));
    }
    {
        Alarms a("[naozhong]\r\nlx=2\r\nzdy=07:05\r\n");
        a.openAlarmWindow();
        ASSERT_TRUE(a.ui.selectListItem(alarms, list, 0));
        ASSERT_TRUE(a.ui.click(alarms, "删除按钮"));
        ASSERT_TRUE(a.ui.select(alarms, "设定组合框", 1));  // the list is kept for any type
        ASSERT_TRUE(a.ui.click(alarms, "确定按钮"));
        EXPECT_EQ(a.setting("lx"), "1");
        // With its only entry deleted, zdy is written as an empty value.
        EXPECT_EQ(a.setting("zdy"), "");
        EXPECT_FALSE(a.ui.isLoaded(alarms));
    }
    {  // the window opened again shows what was saved, numbered from 1
        // Reopening after a delete numbers the saved entries from 1 again.
        Alarms a(custom("07:05|12:30|22:00"));
        a.openAlarmWindow();
        ASSERT_TRUE(a.ui.selectListItem(alarms, list, 0));
        ASSERT_TRUE(a.ui.click(alarms, "删除按钮"));
        ASSERT_TRUE(a.ui.click(alarms, "确定按钮"));
        a.openAlarmWindow();
        EXPECT_EQ(a.items(), (std::vector<std::string>{"闹钟1：12:30", "闹钟2：22:00"}));
    }
}

}  // namespace
}  // namespace qltest
