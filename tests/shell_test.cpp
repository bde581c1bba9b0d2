// Start-up, the tray, the main window frame and the options page.
#include <filesystem>

#include "tests/harness.h"

namespace qltest {

// Name of the main window as the harness records it; the prop, text and UI calls below use it.
const char* const M = "MainWindow";

// What a start with no ql.ini leaves behind, in this section order. The unwritable-folder test
// expects the same bytes in the user's folder.
std::string firstStartFile() { return "[dyc]\r\nkq=1\r\n[kj]\r\nkq=1\r\n[bh]\r\nkq=0\r\n[gjl]\r\nxs=1\r\n"; }

// With no file, the start writes the defaults and keeps the main window hidden behind a tray icon.
// It loads the toolbar owned by the main window and ticks the autostart and toolbar boxes. 拨号选择框
// stays unticked, with both dial boxes disabled and empty.
TEST(StartUp, FirstStartWithNoFile) {
    App r;
    r.start();
    // calls takes call names and returns the matching recorded calls in order, with their
    // arguments as text.
    EXPECT_EQ(r.ini(), firstStartFile());
    EXPECT_EQ(r.prop(M, "", Prop::Visible), 0);
    ASSERT_TRUE(r.ui.trayIcon());
    EXPECT_EQ(r.ui.trayIcon()->window, M);
    EXPECT_EQ(r.ui.trayIcon()->tip, "Quorlin电脑助手");
    EXPECT_TRUE(r.ui.isLoaded("ToolbarWindow"));
    EXPECT_EQ(r.ui.ownerOf("ToolbarWindow"), M);
    EXPECT_EQ(r.prop(M, "启动选择框", Prop::Ticked), 1);
    EXPECT_EQ(r.prop(M, "工具栏选择框", Prop::Ticked), 1);
    EXPECT_EQ(r.prop(M, "拨号选择框", Prop::Ticked), 0);
    EXPECT_EQ(r.prop(M, "拨号名编辑框", Prop::Disabled), 1);
    EXPECT_EQ(r.prop(M, "拨号密编辑框", Prop::Disabled), 1);
    EXPECT_EQ(r.text(M, "拨号名编辑框"), "");
    // The order of the start: styles, tray, first-run autostart (quoted path), toolbar; no dial.
    EXPECT_EQ(r.calls({"enableVisualStyles", "setTrayIcon", "addAutostartEntry", "loadWindow", "dialConnection"}),
              (std::vector<std::string>{"loadWindow(MainWindow,,modeless)", "enableVisualStyles(1)",
                                        "setTrayIcon(MainWindow,Quorlin电脑助手)",
                                        "addAutostartEntry(quorlin,\"" + r.dir.path() + "\\quorlin.exe\")",
                                        "loadWindow(ToolbarWindow,MainWindow,modeless)"}));
}

// kj/kq=0 and gjl/xs=0 untick their boxes and keep the toolbar unloaded. No autostart call is made
// either way, and the start's own writes leave the bytes unchanged.
TEST(StartUp, SecondStartKeepsTheUsersChoicesAndAddsNoAutostartAgain) {
    App r;
    r.putIni("[dyc]\r\nkq=1\r\n[kj]\r\nkq=0\r\n[gjl]\r\nxs=0\r\n[bh]\r\nkq=0\r\n");
    r.start();
    EXPECT_EQ(r.prop(M, "启动选择框", Prop::Ticked), 0);
    EXPECT_EQ(r.prop(M, "工具栏选择框", Prop::Ticked), 0);
    EXPECT_FALSE(r.ui.isLoaded("ToolbarWindow"));
    EXPECT_TRUE(r.calls({"addAutostartEntry", "removeAutostartEntry"}).empty());
    EXPECT_EQ(r.ini(), "[dyc]\r\nkq=1\r\n[kj]\r\nkq=0\r\n[gjl]\r\nxs=0\r\n[bh]\r\nkq=0\r\n");
}

// Only an exact "1" in kj/kq ticks autostart, so "01" does not. The toolbar box stays ticked with
// gjl/xs missing but not with "1 x". A dyc/kq of "damaged" or empty is no first run. An exact "0"
// is one: it adds autostart once and ticks the box although kj/kq was 0.
TEST(StartUp, FlagsAreExactTextAndOnlyAnExactZeroMeansFirstRun) {
    struct Case {
        const char* file;
        int autostartTicked, toolbarTicked;
        bool firstRun;
    } cases[] = {
        {"[dyc]\r\nkq=1\r\n[kj]\r\nkq=01\r\n[gjl]\r\nxs=1 x\r\n", 0, 0, false},
        {"[dyc]\r\nkq=1\r\n[kj]\r\nkq=1\r\n", 1, 1, false},
        {"[dyc]\r\nkq=damaged\r\n", 0, 1, false},
        {"[dyc]\r\nkq=\r\n", 0, 1, false},
        {"[dyc]\r\nkq=0\r\n[kj]\r\nkq=0\r\n", 1, 1, true},
    };
    for (const auto& c : cases) {
        App r;
        r.putIni(c.file);
        r.start();
        SCOPED_TRACE(c.file);
        EXPECT_EQ(r.prop(M, "启动选择框", Prop::Ticked), c.autostartTicked);
        EXPECT_EQ(r.prop(M, "工具栏选择框", Prop::Ticked), c.toolbarTicked);
        EXPECT_EQ(r.calls({"addAutostartEntry"}).size(), c.firstRun ? 1u : 0u);
    }
}

// With bh/kq=1 the start dials even with no name or password, passing empty strings. It enables
// the name box and writes empty but present yhm and mm, plus gjl/xs=1.
TEST(StartUp, DialUpOnWithEmptyBoxesStillDials) {
    App r;
    r.putIni("[dyc]\r\nkq=1\r\n[bh]\r\nkq=1\r\n");
    r.start();
    EXPECT_EQ(r.calls({"dialConnection"}), std::vector<std::string>{"dialConnection(@0,,)"});
    EXPECT_EQ(r.prop(M, "拨号名编辑框", Prop::Disabled), 0);
    EXPECT_EQ(r.ini(), "[dyc]\r\nkq=1\r\n[bh]\r\nkq=1\r\nyhm=\r\nmm=\r\n[gjl]\r\nxs=1\r\n");
}

// gbk() gives the file's GBK bytes. The name reaches the box and the dial as UTF-8, and the
// start's write-back converts it to GBK again, so the file stays byte for byte the same.
TEST(StartUp, GbkUserNameRoundTripsByteForByteAndIsDialled) {
    App r;
    const std::string file = gbk("[dyc]\r\nkq=1\r\n[bh]\r\nkq=1\r\nyhm=张三的宽带\r\nmm=\r\n[gjl]\r\nxs=1\r\n");
    putFile(r.dir.file("ql.ini"), file);
    r.start();
    EXPECT_EQ(r.text(M, "拨号名编辑框"), "张三的宽带");
    EXPECT_EQ(r.calls({"dialConnection"}), std::vector<std::string>{"dialConnection(@0,张三的宽带,)"});
    EXPECT_EQ(r.ini(), file);
}

// A clear-text mm is shown and dialled, then rewritten protected, so the clear text leaves the
// file. A second App reading that file gets the same password back.
TEST(Password, IsStoredProtectedAndAnOldClearTextOneIsRewrittenProtected) {
    App r;
    r.putIni("[dyc]\r\nkq=1\r\n[bh]\r\nkq=1\r\nyhm=user\r\nmm=secret99\r\n");
    r.start();
    EXPECT_EQ(r.text(M, "拨号密编辑框"), "secret99");
    EXPECT_EQ(r.calls({"dialConnection"}), std::vector<std::string>{"dialConnection(@0,user,secret99)"});
    EXPECT_EQ(r.ini().find("secret99"), std::string::npos);
    EXPECT_NE(r.ini().find("mm={protected}"), std::string::npos);

    App second;  // the protected value reads back at the next start
    putFile(second.dir.file("ql.ini"), r.ini());
    second.start();
    EXPECT_EQ(second.text(M, "拨号密编辑框"), "secret99");
}

// Typing writes nothing; moving the focus out of the password box saves it.
TEST(Password, TypedPasswordIsSavedProtectedWhenTheBoxLosesFocus) {
    App r;
    r.start();
    r.ui.trayEvent(M, 1);
    r.ui.selectTab(M, "高级选择夹1", 3);
    ASSERT_TRUE(r.ui.click(M, "拨号选择框"));
    ASSERT_TRUE(r.ui.type(M, "拨号密编辑框", "pw-1234"));
    ASSERT_TRUE(r.ui.focus(M, "拨号名编辑框"));
    EXPECT_EQ(r.ini().find("pw-1234"), std::string::npos);
    // The stored value starts with the eleven characters "{protected}", which substr(11) drops
    // before unprotectSecret.
    EXPECT_EQ(r.system.unprotectSecret(readIniValue(r.dir.path() + "\\ql.ini", "bh", "mm").substr(11)), "pw-1234");
}

// The file of an owner whose dial-up is on, as another Windows user (or the
// same one on another machine or after a reset profile) finds it.
TEST(Password, OneThatCannotBeUnprotectedStaysUntilTheBoxIsEdited) {
    App owner;
    owner.putIni("[dyc]\r\nkq=1\r\n[bh]\r\nkq=1\r\nyhm=user\r\nmm=secret99\r\n");
    owner.start();
    const std::string ownersFile = owner.ini();
    ASSERT_NE(ownersFile.find("mm={protected}"), std::string::npos);

    App other;
    // After this change the owner's value cannot be unprotected here, so the box comes up empty.
    // The stored mm is still kept, not overwritten with the empty box.
    other.system.secretOwner_ = 2;
    putFile(other.dir.file("ql.ini"), ownersFile);
    other.start();
    EXPECT_EQ(other.text(M, "拨号密编辑框"), "");
    EXPECT_EQ(other.ini(), ownersFile);  // the start writes the same flag and name and keeps mm
    other.ui.trayEvent(M, 1);
    other.ui.selectTab(M, "高级选择夹1", 3);
    ASSERT_TRUE(other.ui.focus(M, "拨号密编辑框"));
    ASSERT_TRUE(other.ui.focus(M, "拨号名编辑框"));  // leaving the empty box is no edit
    EXPECT_EQ(other.ini(), ownersFile);
    ASSERT_TRUE(other.ui.type(M, "拨号密编辑框", "mine"));  // a password typed replaces it
    ASSERT_TRUE(other.ui.focus(M, "拨号名编辑框"));
    EXPECT_EQ(other.system.unprotectSecret(readIniValue(other.dir.path() + "\\ql.ini", "bh", "mm").substr(11)), "mine");
    // Once this user wrote mm, an emptied box is saved as an empty value that is present, not
    // missing.
    ASSERT_TRUE(other.ui.type(M, "拨号密编辑框", ""));  // and once it is theirs, it can be emptied
    ASSERT_TRUE(other.ui.focus(M, "拨号名编辑框"));
    EXPECT_EQ(readIniValue(other.dir.path() + "\\ql.ini", "bh", "mm", "<missing>"), "");
}

// When protectSecret fails, nothing is written for mm. The stored protected value stays, and the
// typed text never reaches the file.
TEST(Password, FailedProtectionWritesNothingAndKeepsTheStoredValue) {
    App r;
    r.putIni("[dyc]\r\nkq=1\r\n[bh]\r\nkq=1\r\nyhm=user\r\nmm={protected}x1x2a3f\r\n");
    r.system.protectFails_ = true;
    r.start();
    EXPECT_EQ(r.text(M, "拨号密编辑框"), "pe");
    r.ui.trayEvent(M, 1);
    r.ui.selectTab(M, "高级选择夹1", 3);
    ASSERT_TRUE(r.ui.type(M, "拨号密编辑框", "new password"));
    ASSERT_TRUE(r.ui.focus(M, "拨号名编辑框"));
    EXPECT_EQ(readIniValue(r.dir.path() + "\\ql.ini", "bh", "mm"), "{protected}x1x2a3f");
    EXPECT_EQ(r.ini().find("new password"), std::string::npos);

    // With protection failing, an old clear-text mm is also kept as it was.
    App old;  // an old clear-text value stays as it was, not emptied
    old.putIni("[dyc]\r\nkq=1\r\n[bh]\r\nkq=1\r\nmm=secret99\r\n");
    old.system.protectFails_ = true;
    old.start();
    EXPECT_EQ(readIniValue(old.dir.path() + "\\ql.ini", "bh", "mm"), "secret99");
}

// The clear-text rewrite happens at any start that finds one, not only with dial-up on. Here
// bh/kq=0 leaves the box unticked and nothing is dialled.
TEST(Password, AnOldClearTextOneIsProtectedAtStartAlsoWithDialUpOff) {
    App r;
    r.putIni("[dyc]\r\nkq=1\r\n[bh]\r\nkq=0\r\nyhm=user\r\nmm=secret99\r\n");
    r.start();
    EXPECT_EQ(r.ini().find("secret99"), std::string::npos);
    EXPECT_EQ(r.system.unprotectSecret(readIniValue(r.dir.path() + "\\ql.ini", "bh", "mm").substr(11)), "secret99");
    EXPECT_EQ(r.text(M, "拨号密编辑框"), "secret99");
    EXPECT_EQ(r.prop(M, "拨号选择框", Prop::Ticked), 0);
    EXPECT_TRUE(r.calls({"dialConnection"}).empty());
}

// Tray codes 0 and 2 change nothing. Code 3 opens the tray menu, whose 主窗口 item shows the window
// and removes the icon. The close and minimise buttons both hide the window again and bring the
// icon back, and minimising keeps it loaded. Code 1 shows the window directly.
TEST(Tray, CodesOneAndThreeAndOthers) {
    App r;
    r.start();
    r.ui.trayEvent(M, 2);
    r.ui.trayEvent(M, 0);
    EXPECT_EQ(r.prop(M, "", Prop::Visible), 0);
    EXPECT_FALSE(r.ui.openMenu());
    EXPECT_TRUE(r.ui.trayIcon());

    r.ui.trayEvent(M, 3);
    EXPECT_EQ(r.ui.openMenu(), std::optional<std::string>("MainWindow/托盘菜单"));
    ASSERT_TRUE(r.ui.chooseMenuItem(M, "主窗口"));
    EXPECT_EQ(r.prop(M, "", Prop::Visible), 1);
    EXPECT_FALSE(r.ui.trayIcon());

    ASSERT_TRUE(r.ui.click(M, "关闭图形按钮"));
    EXPECT_EQ(r.prop(M, "", Prop::Visible), 0);
    EXPECT_TRUE(r.ui.trayIcon());
    r.ui.trayEvent(M, 1);
    EXPECT_EQ(r.prop(M, "", Prop::Visible), 1);
    EXPECT_FALSE(r.ui.trayIcon());
    ASSERT_TRUE(r.ui.click(M, "最小化按钮"));
    EXPECT_EQ(r.prop(M, "", Prop::Visible), 0);
    EXPECT_TRUE(r.ui.isLoaded(M));
    EXPECT_TRUE(r.ui.trayIcon());
}

// 退出程序 ends the program while windows opened by two side buttons are still loaded. Every window is
// unloaded, the icon goes, and ql.ini is unchanged.
TEST(Tray, ExitWithOtherWindowsOpenEndsAndWritesNothing) {
    App r;
    r.start();
    r.ui.trayEvent(M, 1);
    r.ui.click(M, "闹钟按钮");
    r.ui.click(M, "游戏按钮");
    r.ui.click(M, "关闭图形按钮");
    const std::string before = r.ini();
    r.clearCalls();
    r.ui.trayEvent(M, 3);
    ASSERT_TRUE(r.ui.chooseMenuItem(M, "退出程序"));
    EXPECT_TRUE(r.ui.ended());
    EXPECT_TRUE(r.ui.loadedWindows().empty());
    EXPECT_FALSE(r.ui.trayIcon());
    EXPECT_EQ(r.ini(), before);
}

// Each button loads its window, modeless and owned by the main window, on every click. Two clicks
// give two loadWindow calls. A fresh App per case keeps the recorded calls apart.
TEST(SideButtons, LoadTheirWindowsOwnedByMainWindowEachClick) {
    struct Case {
        const char* button;
        const char* window;
    } cases[] = {{"万年历按钮", "CalendarWindow"}, {"购物按钮", "ShoppingWindow"},
                 {"游戏按钮", "GamesWindow"}, {"闹钟按钮", "AlarmWindow"}};
    for (const auto& c : cases) {
        App r;
        r.start();
        r.ui.trayEvent(M, 1);
        r.clearCalls();
        ASSERT_TRUE(r.ui.click(M, c.button));
        ASSERT_TRUE(r.ui.click(M, c.button));
        const std::string load = std::string("loadWindow(") + c.window + ",MainWindow,modeless)";
        EXPECT_EQ(r.calls({"loadWindow"}), (std::vector<std::string>{load, load}));
        EXPECT_EQ(r.ui.ownerOf(c.window), M);
        EXPECT_FALSE(r.ui.isModal(c.window));
    }
}

// Unticking removes the quorlin entry and writes kj/kq=0. Ticking again adds the entry with the
// quoted executable path and writes 1.
TEST(Options, AutostartSwitch) {
    App r;
    r.start();
    r.ui.trayEvent(M, 1);
    r.ui.selectTab(M, "高级选择夹1", 3);
    r.clearCalls();
    ASSERT_TRUE(r.ui.click(M, "启动选择框"));
    EXPECT_EQ(r.calls({"addAutostartEntry", "removeAutostartEntry"}),
              std::vector<std::string>{"removeAutostartEntry(quorlin)"});
    EXPECT_EQ(readIniValue(r.dir.path() + "\\ql.ini", "kj", "kq"), "0");
    EXPECT_TRUE(r.system.autostart_.empty());
    ASSERT_TRUE(r.ui.click(M, "启动选择框"));
    EXPECT_EQ(readIniValue(r.dir.path() + "\\ql.ini", "kj", "kq"), "1");
    EXPECT_EQ(r.system.autostart_["quorlin"], "\"" + r.dir.path() + "\\quorlin.exe\"");
}

// Unticking unloads the toolbar and writes gjl/xs=0; ticking loads it again and writes 1.
TEST(Options, ToolbarSwitchDestroysAndLoadsTheToolbar) {
    App r;
    r.start();
    r.ui.trayEvent(M, 1);
    r.ui.selectTab(M, "高级选择夹1", 3);
    ASSERT_TRUE(r.ui.click(M, "工具栏选择框"));
    EXPECT_FALSE(r.ui.isLoaded("ToolbarWindow"));
    EXPECT_EQ(readIniValue(r.dir.path() + "\\ql.ini", "gjl", "xs"), "0");
    ASSERT_TRUE(r.ui.click(M, "工具栏选择框"));
    EXPECT_TRUE(r.ui.isLoaded("ToolbarWindow"));
    EXPECT_EQ(readIniValue(r.dir.path() + "\\ql.ini", "gjl", "xs"), "1");
}

// Ticking writes bh/kq=1 and an empty, present yhm, and the name is saved when its box loses
// focus. Unticking writes kq=0, keeps yhm and disables the box again.
TEST(Options, DialUpSwitchSavesTextsAndUntickingKeepsThem) {
    App r;
    r.start();
    r.ui.trayEvent(M, 1);
    r.ui.selectTab(M, "高级选择夹1", 3);
    EXPECT_FALSE(r.ui.type(M, "拨号名编辑框", "x"));  // disabled while dial-up is off
    ASSERT_TRUE(r.ui.click(M, "拨号选择框"));
    const std::string file = r.dir.path() + "\\ql.ini";
    EXPECT_EQ(readIniValue(file, "bh", "kq"), "1");
    EXPECT_EQ(readIniValue(file, "bh", "yhm", "missing"), "");
    ASSERT_TRUE(r.ui.type(M, "拨号名编辑框", "李四"));
    ASSERT_TRUE(r.ui.focus(M, "启动选择框"));
    EXPECT_EQ(readIniValue(file, "bh", "yhm"), "李四");
    ASSERT_TRUE(r.ui.click(M, "拨号选择框"));
    EXPECT_EQ(readIniValue(file, "bh", "kq"), "0");
    EXPECT_EQ(readIniValue(file, "bh", "yhm"), "李四");
    EXPECT_EQ(r.prop(M, "拨号名编辑框", Prop::Disabled), 1);
    EXPECT_TRUE(r.calls({"dialConnection"}).empty());  // only the start dials

    App next;  // the stored name comes back into the disabled box
    putFile(next.dir.file("ql.ini"), r.ini());
    next.start();
    EXPECT_EQ(next.text(M, "拨号名编辑框"), "李四");
    EXPECT_EQ(next.prop(M, "拨号名编辑框", Prop::Disabled), 1);
    EXPECT_TRUE(next.calls({"dialConnection"}).empty());
}

// The recreated file holds only the key written, so no contents from before the deletion are
// carried into it.
TEST(SettingsFile, DeletedWhileRunningIsRecreatedWithOnlyTheKeyWritten) {
    App r;
    r.start();
    std::filesystem::remove(r.dir.file("ql.ini"));
    r.ui.trayEvent(M, 1);
    r.ui.selectTab(M, "高级选择夹1", 3);
    ASSERT_TRUE(r.ui.click(M, "工具栏选择框"));
    EXPECT_EQ(r.ini(), "[gjl]\r\nxs=0\r\n");
}

// The user's settings in files that read as no file before: every start was
// a first start that switched autostart back on.
TEST(SettingsFile, FilesSavedByAnEditorKeepTheUsersChoices) {
    const std::string utf16Mark = "\xFF\xFE";
    auto utf16 = [&](const std::string& ascii) {
        std::string out = utf16Mark;
        for (char c : ascii) out += std::string{c, '\0'};
        return out;
    };
    const std::string users = "[dyc]\r\nkq=1\r\n[kj]\r\nkq=0\r\n[gjl]\r\nxs=0\r\n[bh]\r\nkq=0\r\n[gj]\r\nkq=2\r\nmr=2230\r\n";
    std::string crcrlf;
    // Every LF in users becomes CR LF, so each line ends CR CR LF.
    for (char c : users) crcrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The same settings with a UTF-8 mark, in UTF-16 LE, and with CR CR LF endings. Each must be
    // read as an earlier run's file: no autostart, unticked boxes, gj/kq=2 selecting index 2, and
    // mr=2230 giving "30".
    for (const std::string& file : {"\xEF\xBB\xBF" + users, utf16(users), crcrlf}) {
        App r;
        putFile(r.dir.file("ql.ini"), file);
        r.start();
        EXPECT_TRUE(r.calls({"addAutostartEntry"}).empty());
        EXPECT_EQ(r.prop(M, "启动选择框", Prop::Ticked), 0);
        EXPECT_EQ(r.prop(M, "工具栏选择框", Prop::Ticked), 0);
        EXPECT_EQ(r.prop(M, "关机组合框", Prop::SelectedIndex), 2);
        EXPECT_EQ(r.text(M, "关机分编辑框"), "30");  // no CR left at its end
    }
}

// The start neither takes the link for a first run nor writes through it. No ql.ini.tmp is left
// behind, and the defaults rule this run.
TEST(SettingsFile, AnUnreadableFileIsNoFirstStartAndIsLeftAsItIs) {
    App r;
    std::filesystem::create_symlink(r.dir.file("ql.ini"), r.dir.file("ql.ini"));  // cannot be opened
    r.start();
    EXPECT_TRUE(r.calls({"addAutostartEntry", "removeAutostartEntry"}).empty());
    EXPECT_TRUE(std::filesystem::is_symlink(r.dir.file("ql.ini")));
    EXPECT_FALSE(std::filesystem::exists(r.dir.file("ql.ini.tmp")));
    EXPECT_TRUE(r.ui.isLoaded("ToolbarWindow"));  // the defaults hold for the run
}

// Installed where the user cannot write (Program Files): the settings go to
// the user's local application-data folder, and nothing of the file beside
// the executable is lost on the way.
struct ReadOnlyInstall : App {
    std::string userFolder = dir.path() + "/Local/Quorlin电脑助手";
    // Creates the Local root, points localAppData_ at it and lists the program folder as
    // unwritable, so userFolder under it is where settings are kept.
    ReadOnlyInstall() {
        std::filesystem::create_directory(dir.path() + "/Local");
        system.localAppData_ = dir.path() + "/Local";
        system.unwritableFolders_.push_back(dir.path());
    }
    std::string userIni() const { return fileBytes(userFolder + "/ql.ini"); }
};

TEST(SettingsFile, AnUnwritableProgramFolderKeepsTheSettingsInTheUsersFolder) {
    {  // a first start: the file comes into being in the user's folder
        ReadOnlyInstall r;
        r.start();
        EXPECT_EQ(r.userIni(), firstStartFile());
        EXPECT_FALSE(std::filesystem::exists(r.dir.file("ql.ini")));
        r.ui.trayEvent(M, 1);
        r.ui.selectTab(M, "高级选择夹1", 3);
        ASSERT_TRUE(r.ui.click(M, "启动选择框"));
        EXPECT_NE(r.userIni().find("[kj]\r\nkq=0\r\n"), std::string::npos);
    }
    {  // a file beside the exe (from before) is read, and carried over whole at the first write
        ReadOnlyInstall r;
        const std::string besideExe = "; mine\r\n[dyc]\r\nkq=1\r\n[kj]\r\nkq=0\r\n[gjl]\r\nxs=0\r\n[bh]\r\nkq=0\r\n";
        putFile(r.dir.file("ql.ini"), besideExe);
        r.start();
        EXPECT_TRUE(r.calls({"addAutostartEntry"}).empty());
        EXPECT_EQ(r.prop(M, "工具栏选择框", Prop::Ticked), 0);
        // The start's writes repeat values already in the file, so the first write copies the file
        // from beside the exe, comment line included, unchanged into the user's folder.
        EXPECT_EQ(r.userIni(), besideExe);  // the start's writes of bh/kq and gjl/xs, carried over
        EXPECT_EQ(r.ini(), besideExe);
    }
    {  // once the user's folder holds the file, it is the one read
        ReadOnlyInstall r;
        putFile(r.dir.file("ql.ini"), "[dyc]\r\nkq=1\r\n[gjl]\r\nxs=1\r\n");
        std::filesystem::create_directory(r.userFolder);
        putFile(r.userFolder + "/ql.ini", "[dyc]\r\nkq=1\r\n[gjl]\r\nxs=0\r\n");
        r.start();
        // Only the user's folder file has xs=0, so the unticked box shows which file was read.
        EXPECT_EQ(r.prop(M, "工具栏选择框", Prop::Ticked), 0);
        EXPECT_FALSE(r.ui.isLoaded("ToolbarWindow"));
    }
    {  // a writable program folder keeps the file beside the exe, whatever the user's folder holds
        ReadOnlyInstall r;
        r.system.unwritableFolders_.clear();
        putFile(r.dir.file("ql.ini"), "[dyc]\r\nkq=1\r\n[gjl]\r\nxs=1\r\n");
        std::filesystem::create_directory(r.userFolder);
        putFile(r.userFolder + "/ql.ini", "[dyc]\r\nkq=1\r\n[gjl]\r\nxs=0\r\n");
        r.start();
        // With the program folder writable, xs=1 from beside the exe wins, and the user's folder
        // file is left untouched.
        EXPECT_EQ(r.prop(M, "工具栏选择框", Prop::Ticked), 1);
        EXPECT_EQ(r.userIni(), "[dyc]\r\nkq=1\r\n[gjl]\r\nxs=0\r\n");
    }
}

// When the run directory does not exist, the start does not create it and shows no message box.
// First-run autostart and the default toolbar still happen.
TEST(SettingsFile, UnwritableDirectoryIsSilentAndTheChangeLastsForTheRun) {
    App r;
    r.system.runDirectory_ = r.dir.path() + "/gone";  // a directory that does not exist
    r.start();
    EXPECT_FALSE(std::filesystem::exists(r.dir.path() + "/gone"));
    EXPECT_EQ(r.calls({"addAutostartEntry"}).size(), 1u);
    EXPECT_TRUE(r.ui.isLoaded("ToolbarWindow"));  // the toolbar default holds
    EXPECT_TRUE(r.calls({"messageBox"}).empty());
    r.ui.trayEvent(M, 1);
    r.ui.selectTab(M, "高级选择夹1", 3);
    const int lookups = r.system.appDataLookups_;
    ASSERT_TRUE(r.ui.click(M, "工具栏选择框"));  // a change still acts for this run
    // The rise in appDataLookups_ shows that the failed write has the settings folders looked up
    // again, while the click still unloads the toolbar for this run.
    EXPECT_GT(r.system.appDataLookups_, lookups);  // a failed write has the folders found again
    EXPECT_FALSE(r.ui.isLoaded("ToolbarWindow"));
    EXPECT_EQ(r.prop(M, "工具栏选择框", Prop::Ticked), 0);
}

}  // namespace qltest
