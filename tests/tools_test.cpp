// The system tools: hardware panel, control-panel shortcuts, junk cleaning and
// the software page.
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/addresses.h"
#include "shell/shell.h"
#include "tests/harness.h"

namespace qltest {
namespace fs = std::filesystem;

namespace {
// Every lookup in this file names the main window through this constant.
const char* const main = "MainWindow";
// The cleaning tree holds seven items, numbered 0 to 6, and each item is one junk job; tickOnly
// and the page-entry tests walk all seven.
const char* const tree = "清理树型框";

// A started program whose main window is shown, as the user sees it.
struct Shown : App {
    // Start leaves the main window in the tray, and the tray-icon event with code 1 brings it up.
    // This is the same event the hardware tests use to show the window again.
    Shown() {
        start();
        ui.trayEvent(main, 1);
    }
};
}  // namespace

// ---- hardware and resource panel ----

TEST(HardwarePanel, TextWithEmptyRecords) {
    // With the records left at their defaults, each text field prints empty and each number prints
    // 0. The mixed line endings (\r\n, \n\r\r\n, \r\n\n\r) are pinned exactly as the box shows
    // them.
    App a;
    a.start();
    EXPECT_EQ(a.text(main, "CPU信息框"),
              "CPU信息：\r\n"
              "  CPU.制造商 :\r\n"
              "  CPU.名称 :\r\n"
              "  CPU.时钟频率 :0 khz\r\n"
              "  CPU.描述 :\r\n"
              "  CPU.一级缓存大小 :0\r\n"
              "  CPU.二级缓存大小 :0\r\n"
              "  CPU.数据宽度 :0 位\r\n"
              "\r\n"
              "硬盘信息：\r\n"
              "  型号  :\n\r\r\n"
              "  版本号  :\n\r\r\n"
              "  序列号 \r\n\n\r"
              "  容量  :0(M)\r\n\n\r"
              "  缓存大小  :0(M)\n\r\r\n"
              "  每磁道扇区数  :0\n\r\r\n"
              "  磁头数  :0\n\r\r\n"
              "  柱面数  :0");
}

TEST(HardwarePanel, TextWithFilledRecords) {
    App a;
    // The records are set before start because start fills the box from them. The CPU record's
    // seventh value never reaches the text, and its eighth value (32) is the data width.
    a.system.cpu_ = {"GenuineIntel", "Intel(R) Core(TM) i5", 2394, "x86 Family 6 Model 142", 32, 256, "ignored", 32};
    a.system.disk_ = {"WDC WD5000", "01.01A01", "WD-WCAV12345", 476940, 16, 63, 255, 60801};
    a.start();
    EXPECT_EQ(a.text(main, "CPU信息框"),
              "CPU信息：\r\n"
              "  CPU.制造商 :GenuineIntel\r\n"
              "  CPU.名称 :Intel(R) Core(TM) i5\r\n"
              "  CPU.时钟频率 :2394 khz\r\n"
              "  CPU.描述 :x86 Family 6 Model 142\r\n"
              "  CPU.一级缓存大小 :32\r\n"
              "  CPU.二级缓存大小 :256\r\n"
              "  CPU.数据宽度 :32 位\r\n"
              "\r\n"
              "硬盘信息：\r\n"
              "  型号  :WDC WD5000\n\r\r\n"
              "  版本号  :01.01A01\n\r\r\n"
              "  序列号 WD-WCAV12345\r\n\n\r"
              "  容量  :476940(M)\r\n\n\r"
              "  缓存大小  :16(M)\n\r\r\n"
              "  每磁道扇区数  :63\n\r\r\n"
              "  磁头数  :255\n\r\r\n"
              "  柱面数  :60801");
}

// Before the window is first shown the chart, bar and percentage already hold
// values; while it is shown every 500 ms tick reads all three facts again,
// but never the title.
TEST(HardwarePanel, FilledAtStartThenRefreshedEvery500MsWhileShown) {
    App a;
    a.system.totalMemoryMb_ = 2047;
    a.system.availableMemoryMb_ = 1000;
    a.system.cpuUsage_ = 37;
    a.start();
    EXPECT_EQ(a.text(main, "内存使用情况图", Prop::Title), "物理内存占用情况(总量：2047M)");
    // Series 0 is the used memory, worked out as total minus available: 2047 - 1000 = 1047. Series
    // 1 is the available memory itself.
    EXPECT_DOUBLE_EQ(a.ui.chartValue({main, "内存使用情况图"}, 0), 1047);
    EXPECT_DOUBLE_EQ(a.ui.chartValue({main, "内存使用情况图"}, 1), 1000);
    EXPECT_EQ(a.prop(main, "CPU占用条", Prop::BarPosition), 37);
    EXPECT_EQ(a.text(main, "CPU透明标签", Prop::Caption), "37%");
    // The 500 ms interval is checked only after the window is shown. While the window is in the
    // tray the interval reads 0, as the next test shows.
    a.ui.trayEvent(main, 1);
    EXPECT_EQ(a.prop(main, "时钟2", Prop::Interval), 500);

    a.system.totalMemoryMb_ = 4096;
    a.system.availableMemoryMb_ = 4096;
    a.system.cpuUsage_ = 5;
    // At 499 ms the timer has not fired yet, so the caption still shows the figure read at start.
    a.ui.advance(499);
    EXPECT_EQ(a.text(main, "CPU透明标签", Prop::Caption), "37%");
    a.ui.advance(1);
    // The first tick reads the new figures, so used memory is 4096 - 4096 = 0.
    EXPECT_DOUBLE_EQ(a.ui.chartValue({main, "内存使用情况图"}, 0), 0);
    EXPECT_DOUBLE_EQ(a.ui.chartValue({main, "内存使用情况图"}, 1), 4096);
    EXPECT_EQ(a.text(main, "CPU透明标签", Prop::Caption), "5%");
    // The tick does not rebuild the title, so it keeps the total read at start, not the new 4096.
    EXPECT_EQ(a.text(main, "内存使用情况图", Prop::Title), "物理内存占用情况(总量：2047M)");
    const std::string facts = a.text(main, "CPU信息框");
    a.system.cpuUsage_ = 64;
    // Ten more ticks must change the bar but leave the facts box exactly as the first tick left
    // it.
    a.ui.advance(10 * 500);
    EXPECT_EQ(a.prop(main, "CPU占用条", Prop::BarPosition), 64);
    EXPECT_EQ(a.text(main, "CPU信息框"), facts);
}

// In the tray nothing ticks and no figure is read, at start and after the
// minimise button or the close button; shown again (from the tray icon, its
// menu, or the toolbar), the page holds fresh figures at once and the
// tick runs again.
TEST(HardwarePanel, NoTickWhileHiddenFreshFiguresWhenShown) {
    App a;
    a.system.cpuUsage_ = 37;
    a.start();
    // factReads_ counts every read of a figure. A minute in the tray must add none, and the
    // timer's interval stays 0.
    const int afterStart = a.system.factReads_;
    a.ui.advance(60 * 1000);
    EXPECT_EQ(a.system.factReads_, afterStart);
    EXPECT_EQ(a.prop(main, "时钟2", Prop::Interval), 0);

    // Each row shows the window first and then hides it with its button. So one row's hide is
    // undone by the next row's show, and the first show starts from the tray state that start
    // leaves.
    const struct {
        const char* hideBy;
        std::function<void(App&)> show;
    } table[] = {
        {"最小化按钮", [](App& app) { app.ui.trayEvent(main, 1); }},
        {"关闭图形按钮", [](App& app) {
             // Tray event 3 opens the icon's menu, and the window is shown only once its 主窗口 item
             // is chosen.
             app.ui.trayEvent(main, 3);
             ASSERT_TRUE(app.ui.chooseMenuItem(main, "主窗口"));
         }},
        {"最小化按钮", [](App& app) { restoreFromTray(app.p); }},  // as the toolbar's 更多按钮 does
    };
    int shows = 0;
    for (const auto& row : table) {
        SCOPED_TRACE(shows);
        // The post-increment gives each row its own figures: CPU 50 with memory 501, then 51 with
        // 502, then 52 with 503. A figure left over from an earlier show would fail the check.
        a.system.cpuUsage_ = 50 + shows++;
        a.system.availableMemoryMb_ = 500 + shows;
        row.show(a);
        EXPECT_EQ(a.prop(main, "", Prop::Visible), 1);
        // These figures are checked with no time advanced, so they must have been read by the show
        // itself, not by a tick.
        EXPECT_EQ(a.text(main, "CPU透明标签", Prop::Caption), std::to_string(a.system.cpuUsage_) + "%");
        EXPECT_DOUBLE_EQ(a.ui.chartValue({main, "内存使用情况图"}, 1), a.system.availableMemoryMb_);
        EXPECT_EQ(a.prop(main, "时钟2", Prop::Interval), 500);
        a.system.cpuUsage_ = 90;
        // A single 500 ms step after showing proves the tick is running again.
        a.ui.advance(500);
        EXPECT_EQ(a.text(main, "CPU透明标签", Prop::Caption), "90%");

        a.ui.click(main, row.hideBy);
        EXPECT_EQ(a.prop(main, "", Prop::Visible), 0);
        // Once hidden, ten intervals pass with no read, and the caption keeps the last figure read
        // while shown.
        const int hidden = a.system.factReads_;
        a.system.cpuUsage_ = 10;
        a.ui.advance(10 * 500);
        EXPECT_EQ(a.system.factReads_, hidden);
        EXPECT_EQ(a.text(main, "CPU透明标签", Prop::Caption), "90%");
    }
}

TEST(HardwarePanel, UsageAtTheEndsOfTheBar) {
    // The two ends of the range pass through unchanged to both the bar position and the caption.
    for (int usage : {0, 100}) {
        App a;
        a.system.cpuUsage_ = usage;
        a.start();
        EXPECT_EQ(a.prop(main, "CPU占用条", Prop::BarPosition), usage);
        EXPECT_EQ(a.text(main, "CPU透明标签", Prop::Caption), std::to_string(usage) + "%");
    }
}

// ---- control-panel shortcuts ----

TEST(ControlPanel, EachButtonOpensItsPageOnce) {
    // Each button maps to the page code passed to openControlPanelPage. The codes are listed in
    // the order the buttons appear, not in numeric order.
    const struct {
        const char* button;
        int code;
    } table[] = {
        {"系统属性按钮", 1},  {"显示属性按钮", 2},  {"声音属性按钮", 11}, {"键盘属性按钮", 10},
        {"鼠标属性按钮", 9},  {"日期属性按钮", 6},  {"上网属性按钮", 15}, {"帐号设置按钮", 16},
        {"程序设置按钮", 5},  {"系统信息按钮", 17},
    };
    Shown a;
    a.ui.advance(1);
    // These snapshots are compared at the end to show that no button writes settings or rereads
    // the facts box.
    const std::string ini = a.ini();
    const std::string facts = a.text(main, "CPU信息框");
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        for (int click = 0; click < 2; ++click) {  // also while the page opened before is still open
            a.clearCalls();
            ASSERT_TRUE(a.ui.click(main, row.button));
            // Exactly one call per click, the second click included.
            EXPECT_EQ(a.calls(), std::vector<std::string>{"openControlPanelPage(" + std::to_string(row.code) + ")"});
        }
    }
    EXPECT_EQ(a.ini(), ini);
    EXPECT_EQ(a.text(main, "CPU信息框"), facts);
    // No button loads a window of its own; only the two windows loaded at start remain.
    EXPECT_EQ(a.ui.loadedWindows(), (std::vector<std::string>{"MainWindow", "ToolbarWindow"}));
}

// ---- junk cleaning ----

namespace {
// Enters "清除垃圾" and sets exactly the given items ticked.
void tickOnly(Shown& a, std::vector<int> items) {
    // Tab 1 is the cleaning page. Entering it sets ticks of its own, as PageEntry shows, so the
    // tab is selected first and every item is set afterwards.
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 1));
    // Each of the seven items is ticked exactly when it appears in items. Order and duplicates in
    // items make no difference, and values outside 0 to 6 tick nothing.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(a.ui.tickTreeItem(main, tree, i, std::find(items.begin(), items.end(), i) != items.end()));
}

// The cleaning calls of one click, each with the progress text that the label
// showed when the call was made.
std::vector<std::string> cleanWatchingLabel(Shown& a) {
    std::vector<std::string> seen;
    // The hook runs as each call is recorded, so reading the label inside it ties each cleaning
    // call to the text shown at that moment. Calls with any other name are dropped.
    a.machine.onRecord = [&](const memory::Call& c) {
        if (c.name == "deleteJunkFiles" || c.name == "clearHistory" || c.name == "findFiles" ||
            c.name == "nextFile" || c.name == "deleteFile" || c.name == "messageBox" || c.name == "endFileSearch")
            seen.push_back(c.str() + " @" + a.text(main, "提示透明标签", Prop::Caption));
    };
    EXPECT_TRUE(a.ui.click(main, "清除按钮"));
    // The hook captures seen and a by reference, so it is cleared before seen goes out of scope.
    a.machine.onRecord = nullptr;
    return seen;
}
}  // namespace

TEST(JunkCleaning, AllJobsInTheirOrderEachAfterItsText) {
    Shown a;
    // The items are given in reverse, and the expected list shows the jobs still run in their own
    // fixed order.
    tickOnly(a, {6, 5, 4, 3, 2, 1, 0});
    std::string prefetch = a.system.windowsFolder_ + "\\Prefetch\\";
    // No Prefetch folder exists here, so the search yields a single nextFile and no deleteFile.
    // After the box the label is empty, and the search is closed only after the box.
    EXPECT_EQ(cleanWatchingLabel(a), (std::vector<std::string>{
        "deleteJunkFiles(0) @正在删除系统临时文件……",
        "deleteJunkFiles(1) @正在删除上网临时文件……",
        "deleteJunkFiles(2) @正在清空回收站……",
        "findFiles(" + prefetch + "*.*,39) @正在删除windows预读文件……",
        "nextFile(1) @正在删除windows预读文件……",
        "clearHistory(9) @正在清除上网痕迹……",
        "clearHistory(0) @正在清除上网痕迹……",
        "clearHistory(1) @正在清除上网痕迹……",
        "clearHistory(2) @正在清除上网痕迹……",
        "clearHistory(4) @正在清除上网痕迹……",
        "clearHistory(5) @正在清除上网痕迹……",
        "clearHistory(7) @正在清除上网痕迹……",
        "clearHistory(8) @正在清除上网痕迹……",
        "clearHistory(6) @正在清除打开文档历史记录……",
        "clearHistory(3) @正在删除收藏夹……",
        "messageBox(清除完毕！,提示) @",
        "endFileSearch(1) @",
    }));
}

TEST(JunkCleaning, OnlyOneJobTicked) {
    const struct {
        int item;
        std::vector<std::string> calls;
    } table[] = {
        {0, {"deleteJunkFiles(0)"}},
        {2, {"deleteJunkFiles(2)"}},
        {4, {"clearHistory(9)", "clearHistory(0)", "clearHistory(1)", "clearHistory(2)", "clearHistory(4)",
             "clearHistory(5)", "clearHistory(7)", "clearHistory(8)"}},
        {6, {"clearHistory(3)"}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.item);
        Shown a;
        tickOnly(a, {row.item});
        // Clearing the calls after tickOnly keeps anything recorded on entering the page out of
        // the comparison.
        a.clearCalls();
        ASSERT_TRUE(a.ui.click(main, "清除按钮"));
        std::vector<std::string> expected = row.calls;
        expected.push_back("messageBox(清除完毕！,提示)");
        EXPECT_EQ(a.calls(), expected);
    }
}

TEST(JunkCleaning, NothingTicked) {
    Shown a;
    tickOnly(a, {});
    // The label is set to "x" first, so the empty caption afterwards shows that the click itself
    // cleared it even though no job ran.
    a.ui.writeText({main, "提示透明标签"}, Prop::Caption, "x");
    a.clearCalls();
    ASSERT_TRUE(a.ui.click(main, "清除按钮"));
    EXPECT_EQ(a.calls(), (std::vector<std::string>{"messageBox(清除完毕！,提示)"}));
    EXPECT_EQ(a.text(main, "提示透明标签", Prop::Caption), "");
}

// Only the files directly in Prefetch go; a sub-folder and what it holds stay,
// and so does whatever a link in Prefetch points at.
TEST(JunkCleaning, PrefetchFilesOnly) {
    Shown a;
    const fs::path windows = a.system.windowsFolder_;
    const fs::path prefetch = windows / "Prefetch";
    // The Prefetch folder holds two plain files, a sub-folder with a file inside it, a link to a
    // file outside, and a link to a folder outside.
    fs::create_directories(prefetch / "ReadyBoot");
    fs::create_directories(a.dir.path() + "/elsewhere");
    putFile((prefetch / "CMD.EXE-0BD30981.pf").string(), "a");
    putFile((prefetch / "Layout.ini").string(), "b");
    putFile((prefetch / "ReadyBoot" / "Trace1.fx").string(), "c");
    const std::string outsideFile = a.dir.path() + "/elsewhere/keep.txt";
    putFile(outsideFile, "d");
    fs::create_symlink(outsideFile, prefetch / "link.pf");
    fs::create_directory_symlink(a.dir.path() + "/elsewhere", prefetch / "linkdir");

    tickOnly(a, {3});
    a.clearCalls();
    ASSERT_TRUE(a.ui.click(main, "清除按钮"));
    const std::string base = a.system.windowsFolder_ + "\\Prefetch\\";
    // Only the two plain files and the file link are deleted. The sub-folder and the folder link
    // get no deleteFile.
    EXPECT_EQ(a.calls({"deleteFile"}), (std::vector<std::string>{
        "deleteFile(" + base + "CMD.EXE-0BD30981.pf)", "deleteFile(" + base + "Layout.ini)",
        "deleteFile(" + base + "link.pf)"}));
    EXPECT_FALSE(fs::exists(prefetch / "CMD.EXE-0BD30981.pf"));
    EXPECT_FALSE(fs::exists(prefetch / "Layout.ini"));
    // The link itself is gone while its target keeps its bytes.
    EXPECT_FALSE(fs::is_symlink(prefetch / "link.pf"));
    EXPECT_EQ(fileBytes(outsideFile), "d");
    EXPECT_EQ(fileBytes((prefetch / "ReadyBoot" / "Trace1.fx").string()), "c");
    EXPECT_TRUE(fs::is_symlink(prefetch / "linkdir"));
    // One search, asked for each name until none is left, and closed only
    // after the box.
    auto calls = a.calls({"findFiles", "nextFile", "messageBox", "endFileSearch"});
    // The count of nextFile calls follows the entries this search returns for the folder built
    // above.
    EXPECT_EQ(calls, (std::vector<std::string>{"findFiles(" + base + "*.*,39)", "nextFile(1)", "nextFile(1)",
                                               "nextFile(1)", "nextFile(1)", "messageBox(清除完毕！,提示)",
                                               "endFileSearch(1)"}));
}

// Even with the folder missing, the search is opened, asked once, and closed after the box.
TEST(JunkCleaning, MissingPrefetchFolderDeletesNothing) {
    Shown a;
    tickOnly(a, {3});
    a.clearCalls();
    ASSERT_TRUE(a.ui.click(main, "清除按钮"));
    EXPECT_TRUE(a.calls({"deleteFile"}).empty());
    EXPECT_EQ(a.calls({"findFiles", "nextFile", "messageBox", "endFileSearch"}),
              (std::vector<std::string>{"findFiles(" + a.system.windowsFolder_ + "\\Prefetch\\*.*,39)",
                                        "nextFile(1)", "messageBox(清除完毕！,提示)", "endFileSearch(1)"}));
}

// With no Windows directory the job searches nothing (not "\\Prefetch\\" at
// the root of the current drive) and deletes nothing; the other jobs run on.
TEST(JunkCleaning, EmptyWindowsDirectoryDoesNothing) {
    Shown a;
    // The Windows folder is emptied after start but before the click, and only the Prefetch job
    // depends on it.
    a.system.windowsFolder_ = "";
    tickOnly(a, {2, 3, 4});
    a.clearCalls();
    ASSERT_TRUE(a.ui.click(main, "清除按钮"));
    EXPECT_TRUE(a.calls({"findFiles", "deleteFile", "endFileSearch"}).empty());
    EXPECT_EQ(a.calls({"deleteJunkFiles", "messageBox"}),
              (std::vector<std::string>{"deleteJunkFiles(2)", "messageBox(清除完毕！,提示)"}));
    // Eight is the number of history codes that item 4 clears, as listed in
    // AllJobsInTheirOrderEachAfterItsText.
    EXPECT_EQ(a.calls({"clearHistory"}).size(), 8u);
}

// ---- entering the pages ----

TEST(PageEntry, FileJobsTickedAgainOnEveryEntryTraceJobsLeftAlone) {
    Shown a;
    // Showing the window alone ticks nothing.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.ui.treeItemChecked({main, tree}, i), 0);
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 1));
    // The first entry ticks only the four file jobs, items 0 to 3.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.ui.treeItemChecked({main, tree}, i), i < 4 ? 1 : 0) << i;
    // Items 1 and 3 are unticked, 5 is ticked, and 6 is ticked and then unticked, so each kind of
    // change meets the next entry.
    ASSERT_TRUE(a.ui.tickTreeItem(main, tree, 1, false));
    ASSERT_TRUE(a.ui.tickTreeItem(main, tree, 3, false));
    ASSERT_TRUE(a.ui.tickTreeItem(main, tree, 5, true));
    ASSERT_TRUE(a.ui.tickTreeItem(main, tree, 6, true));
    ASSERT_TRUE(a.ui.tickTreeItem(main, tree, 6, false));
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 0));
    EXPECT_EQ(a.ui.treeItemChecked({main, tree}, 1), 0);  // leaving changes nothing
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 1));
    // On re-entry, 1 and 3 are ticked again, 5 keeps its tick, and 4 and 6 stay unticked.
    const int expected[] = {1, 1, 1, 1, 0, 1, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.ui.treeItemChecked({main, tree}, i), expected[i]) << i;
}

TEST(PageEntry, SoftwarePageLoadedOnEveryEntry) {
    Shown a;
    // Showing the window navigates nowhere; only entering tab 2 loads the page.
    EXPECT_TRUE(a.calls({"navigate"}).empty());
    const std::string page = "navigate(装机浏览框," + std::string(address::softwareDownloadPage) + ")";
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 2));
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 3));
    // Tab 2 is entered twice with tab 3 in between, so the page is loaded twice.
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 2));
    EXPECT_EQ(a.calls({"navigate"}), (std::vector<std::string>{page, page}));
    EXPECT_EQ(std::string(address::softwareDownloadPage).rfind("https://", 0), 0u);
    EXPECT_EQ(a.text(main, "装机浏览框", Prop::Address), address::softwareDownloadPage);
}

TEST(PageEntry, OtherPagesGetNothing) {
    Shown a;
    // Tab 2 is entered first and its navigate is cleared, so the loop checks only what tabs 0 and
    // 3 do.
    ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", 2));
    a.clearCalls();
    for (int tab : {0, 3}) {
        ASSERT_TRUE(a.ui.selectTab(main, "高级选择夹1", tab));
        // Entering tabs 0 and 3 ticks no cleaning item.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(a.ui.treeItemChecked({main, tree}, i), 0);
    }
    EXPECT_TRUE(a.calls({"navigate"}).empty());
}

}  // namespace qltest
