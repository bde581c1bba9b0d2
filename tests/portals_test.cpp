// The portal windows: games and calendar (close buttons, the games tabs) and
// shopping (its layout on every size, its ten tabs, the status echo).
#include <filesystem>

#include "core/addresses.h"
#include "portals/names.h"
#include "portals/portals.h"
#include "shell/names.h"
#include "tests/harness.h"
#include "toolbar/names.h"

namespace qltest {

namespace games = ql::names::games;
namespace calendar = ql::names::calendar;
namespace shopping = ql::names::shopping;
namespace mainWindow = ql::names::mainWindow;

// Window names used as owner names and for checking which windows are still loaded; `Main` is the
// owner that the side buttons give.
const char* const Main = mainWindow::window;
const char* const Toolbar = ql::names::toolbar::window;

// Clicks one of MainWindow's side buttons.
bool clickSide(App& r, const Ref& button) { return r.ui.click(std::string(button.window), std::string(button.control)); }

// A started program with MainWindow shown, so its side buttons can be clicked.
struct Shown : App {
    // `start()` runs first so that a program and its MainWindow exist before the tray event is
    // sent to that window.
    Shown() {
        start();
        ui.trayEvent(Main, 1);
    }
    // Reads any integer property through the runtime, for example Width or CurrentTab.
    int get(const Ref& ref, Prop prop) { return ui.readInt(ref, prop); }
    std::string address(const Ref& browser) { return ui.readText(browser, Prop::Address); }
};

// --- GamesWindow and CalendarWindow ---

TEST(GamesWindow, OpensOnTheDirectoryPageWithNoTabEvent) {
    // `clearCalls()` runs before the click, so any recorded `navigate` could only come from
    // opening the window.
    Shown r;
    r.clearCalls();
    ASSERT_TRUE(clickSide(r, mainWindow::gamesButton));
    EXPECT_EQ(r.ui.ownerOf(games::window), Main);
    EXPECT_FALSE(r.ui.isModal(games::window));
    // The window opens on tab 0, and its browser already holds that tab's page.
    EXPECT_EQ(r.get(games::tabs, Prop::CurrentTab), 0);
    EXPECT_EQ(r.address(games::browser), "https://youxi.quorlin.net/html/Youxi_Wangyou/");
    EXPECT_TRUE(r.calls({"navigate"}).empty());  // the window data alone, no handler
    // The expected size is fixed at 841 x 501, whatever MainWindow's size is.
    EXPECT_EQ(r.get(games::self, Prop::Width), 841);
    EXPECT_EQ(r.get(games::self, Prop::Height), 501);
}

// The same tab appears twice so the test can show that a change back to an earlier tab reloads its
// page rather than keeping what the user browsed to.
TEST(GamesWindow, EachTabLoadsItsFixedPageAgainOnEveryChange) {
    Shown r;
    clickSide(r, mainWindow::gamesButton);
    struct Case {
        int tab;
        const char* page;
    } cases[] = {{1, "https://youxi.quorlin.net/game.html"},
                 {0, "https://youxi.quorlin.net/html/Youxi_Wangyou/"},
                 {1, "https://youxi.quorlin.net/game.html"}};
    // Each pass browses away first; otherwise, with the address already equal to the expected
    // page, the address check could not tell a reload from no change.
    for (const auto& c : cases) {
        // The user has browsed away from the tab's page before switching.
        ASSERT_TRUE(r.ui.browse(games::window, std::string(games::browser.control), "https://elsewhere.example/"));
        r.clearCalls();
        ASSERT_TRUE(r.ui.selectTab(games::window, std::string(games::tabs.control), c.tab));
        EXPECT_EQ(r.address(games::browser), c.page) << c.tab;
        // Exactly one `navigate` call per tab change. Its first argument is the browser's control
        // name as the runtime records it, and its second is the page.
        EXPECT_EQ(r.calls({"navigate"}), std::vector<std::string>{std::string("navigate(游戏浏览框,") + c.page + ")"});
    }
}

TEST(GamesWindow, ATabIndexWithNoPageChangesNothing) {
    Shown r;
    clickSide(r, mainWindow::gamesButton);
    r.ui.browse(games::window, std::string(games::browser.control), "https://elsewhere.example/");
    r.clearCalls();
    // Writing CurrentTab and raising TabChanged directly skips `selectTab`, which could refuse an
    // index like 2 or -1. The handler itself sees indexes that have no page and must leave the
    // browser alone.
    for (int tab : {2, -1}) {
        r.ui.writeInt(games::tabs, Prop::CurrentTab, tab);
        r.ui.raise(games::window, std::string(games::tabs.control), Event::TabChanged);
    }
    EXPECT_TRUE(r.calls({"navigate"}).empty());
    EXPECT_EQ(r.address(games::browser), "https://elsewhere.example/");
}

// Each case starts a fresh program, so windows closed in one pass do not affect the next.
TEST(PortalCloseButtons, EachDestroysOnlyItsOwnWindowAndTheProgramGoesOn) {
    struct Case {
        const char* window;
        const char* closeButton;
    } cases[] = {{games::window, games::closeButton.control.data()},
                 {calendar::window, calendar::closeButton.control.data()}};
    for (const auto& c : cases) {
        Shown r;
        // All four side windows are opened first, so closing one can be checked against the others
        // that must survive.
        for (const Ref* button : {&mainWindow::gamesButton, &mainWindow::calendarButton, &mainWindow::shoppingButton,
                                  &mainWindow::alarmButton})
            ASSERT_TRUE(clickSide(r, *button));
        std::vector<std::string> others;
        for (const auto& name : r.ui.loadedWindows())
            if (name != c.window) others.push_back(name);
        r.clearCalls();
        ASSERT_TRUE(r.ui.click(c.window, c.closeButton));
        EXPECT_FALSE(r.ui.isLoaded(c.window));
        EXPECT_EQ(r.ui.loadedWindows(), others);
        // Closing produces a single `destroyWindow` call naming only the closed window.
        EXPECT_EQ(r.calls({"destroyWindow"}), std::vector<std::string>{std::string("destroyWindow(") + c.window + ")"});
        EXPECT_FALSE(r.ui.ended());
        // The empty control name refers to the window itself; MainWindow must still be visible
        // after a portal closes.
        EXPECT_EQ(r.get({Main, ""}, Prop::Visible), 1);
    }
}

// The toolbar's games button loads the same window owned by the toolbar; it
// closes the same way and leaves the toolbar up.
TEST(GamesWindow, OpenedFromTheToolbarOrFromMainWindowClosesAlike) {
    // The toolbar case loads the window directly with the toolbar as owner, while the Main case
    // goes through the side button. Both must then behave the same.
    for (const char* owner : {Toolbar, Main}) {
        Shown r;
        // The toolbar is already loaded by `start()`, so it can act as an owner.
        ASSERT_TRUE(r.ui.isLoaded(Toolbar));
        if (std::string(owner) == Main) ASSERT_TRUE(clickSide(r, mainWindow::gamesButton));
        else r.ui.loadWindow(games::window, owner, false);
        EXPECT_EQ(r.ui.ownerOf(games::window), owner);
        EXPECT_FALSE(r.ui.isModal(games::window));
        EXPECT_EQ(r.address(games::browser), ql::address::gamesDirectoryPage);
        // A tab change before closing shows that closing still works after the browser has
        // navigated.
        ASSERT_TRUE(r.ui.selectTab(games::window, std::string(games::tabs.control), 1));
        ASSERT_TRUE(r.ui.click(games::window, std::string(games::closeButton.control)));
        EXPECT_FALSE(r.ui.isLoaded(games::window));
        EXPECT_TRUE(r.ui.isLoaded(Toolbar));
        EXPECT_TRUE(r.ui.isLoaded(Main));
    }
}

TEST(CalendarWindow, OpensOnTheFileBesideTheProgramEvenWhenItIsMissing) {
    Shown r;
    // The file is looked up in the program's directory, which the harness leaves without it.
    const std::string file = r.dir.file(calendar::fileName);
    ASSERT_FALSE(std::filesystem::exists(file));
    r.clearCalls();
    ASSERT_TRUE(clickSide(r, mainWindow::calendarButton));
    EXPECT_EQ(r.ui.ownerOf(calendar::window), Main);
    // The address is the directory joined with a backslash and the file name. It is set even
    // though the file does not exist.
    EXPECT_EQ(r.address(calendar::browser), r.dir.path() + "\\wnl.mht");
    EXPECT_EQ(r.get(calendar::self, Prop::Width), 754);
    EXPECT_EQ(r.get(calendar::self, Prop::Height), 558);
    ASSERT_TRUE(r.ui.click(calendar::window, std::string(calendar::closeButton.control)));
    EXPECT_FALSE(r.ui.isLoaded(calendar::window));
    // Nothing of its own: no message, no file made.
    EXPECT_TRUE(r.calls({"messageBox"}).empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(CalendarWindow, TheFileLiesInTheProgramsFolder) {
    // `calendarFileAddress` only joins strings and does not touch the disk. The folder here,
    // including its space, is passed through unchanged.
    EXPECT_EQ(ql::calendarFileAddress("C:\\Program Files\\Quorlin"), "C:\\Program Files\\Quorlin\\wnl.mht");
}

// --- ShoppingWindow ---

TEST(ShoppingWindow, OpensMaximisedOnTabZeroWithTheThemePageAndTheStatusCaption) {
    Shown r;
    ASSERT_TRUE(clickSide(r, mainWindow::shoppingButton));
    EXPECT_EQ(r.ui.ownerOf(shopping::window), Main);
    EXPECT_FALSE(r.ui.isModal(shopping::window));
    // WindowState is read as an integer and compared to the value the window opens with.
    EXPECT_EQ(r.get(shopping::self, Prop::WindowState), 4);
    EXPECT_EQ(r.get(shopping::tabs, Prop::CurrentTab), 0);
    EXPECT_EQ(r.address(shopping::browser), ql::address::shoppingAllCategoriesPage);
    EXPECT_EQ(r.address(shopping::themeBrowser), ql::address::shoppingThemePage);
    // The status bar has exactly two parts: part 0 holds the fixed caption, part 1 starts empty,
    // and part 2 reads as `nullopt` because it does not exist.
    EXPECT_EQ(r.ui.statusPart(shopping::statusBar, 0), std::optional<std::string>("  状态"));
    EXPECT_EQ(r.ui.statusPart(shopping::statusBar, 1), std::optional<std::string>(""));
    EXPECT_EQ(r.ui.statusPart(shopping::statusBar, 2), std::nullopt);
}

// A value type so that `EXPECT_EQ` can compare all four numbers at once; `operator<<` makes
// failures print as "left,top widthxheight".
struct Geometry {
    int left, top, width, height;
    bool operator==(const Geometry& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};
std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.left << "," << g.top << " " << g.width << "x" << g.height;
}

// Traced from the cases: the top strip is w-10 wide; the tabs are w-192 wide; the browser is w-196
// by h-95; the theme browser is h-95 high; the left strip is 30 higher than the browser. Each
// difference is clamped at 0. At 150 x 80 the browser height -15 becomes 0, so the left strip is
// 30, not 80-65=15.
TEST(ShoppingWindow, LayoutFitsTheControlsToEverySizeAndClampsAtZero) {
    struct Case {
        int w, h;
        Geometry topStrip, themeLabel, tabs, themeBrowser, leftStrip, browser;
    } cases[] = {
        // The design size.
        {704, 360, {0, 0, 694, 9}, {7, 11, 180, 30}, {188, 10, 512, 33}, {7, 42, 180, 265}, {0, 10, 7, 295},
         {188, 42, 508, 265}},
        // Maximised on a 1024 x 768 screen above its taskbar.
        {1024, 738, {0, 0, 1014, 9}, {7, 11, 180, 30}, {188, 10, 832, 33}, {7, 42, 180, 643}, {0, 10, 7, 673},
         {188, 42, 828, 643}},
        // Narrower than 196 and lower than 95: the sizes that would fall below zero are 0.
        {150, 80, {0, 0, 140, 9}, {7, 11, 180, 30}, {188, 10, 0, 33}, {7, 42, 180, 0}, {0, 10, 7, 30},
         {188, 42, 0, 0}},
        {5, 0, {0, 0, 0, 9}, {7, 11, 180, 30}, {188, 10, 0, 33}, {7, 42, 180, 0}, {0, 10, 7, 30}, {188, 42, 0, 0}},
        // Just at the edges: nothing clamps.
        {196, 95, {0, 0, 186, 9}, {7, 11, 180, 30}, {188, 10, 4, 33}, {7, 42, 180, 0}, {0, 10, 7, 30},
         {188, 42, 0, 0}},
    };
    for (const auto& c : cases) {
        Shown r;
        ASSERT_TRUE(clickSide(r, mainWindow::shoppingButton));
        // Reads all four position properties of one control into a Geometry.
        auto at = [&](const Ref& ref) {
            return Geometry{r.get(ref, Prop::Left), r.get(ref, Prop::Top), r.get(ref, Prop::Width),
                            r.get(ref, Prop::Height)};
        };
        ASSERT_TRUE(r.ui.resize(shopping::window, c.w, c.h));
        // Labels any failure with the size being tested, because the loop reuses the same
        // assertions.
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(at(shopping::topStrip), c.topStrip);
        EXPECT_EQ(at(shopping::themeLabel), c.themeLabel);
        EXPECT_EQ(at(shopping::tabs), c.tabs);
        EXPECT_EQ(at(shopping::themeBrowser), c.themeBrowser);
        EXPECT_EQ(at(shopping::leftStrip), c.leftStrip);
        EXPECT_EQ(at(shopping::browser), c.browser);
        // The status bar keeps its place and its parts.
        EXPECT_EQ(at(shopping::statusBar), (Geometry{8, 408, 635, 20}));
        EXPECT_EQ(r.ui.statusPart(shopping::statusBar, 0), std::optional<std::string>("  状态"));
    }
}

TEST(ShoppingWindow, EachResizeLaysOutAgainFromTheNewSize) {
    Shown r;
    ASSERT_TRUE(clickSide(r, mainWindow::shoppingButton));
    // The sizes grow, shrink, repeat and change again, which shows that each layout is worked out
    // from the new size alone. Repeating 704 x 360 checks that an unchanged size gives the same
    // result.
    for (auto [w, h] : {std::pair{1024, 738}, {704, 360}, {704, 360}, {900, 500}}) {
        ASSERT_TRUE(r.ui.resize(shopping::window, w, h));
        // Every size here is at least 196 x 95, so the unclamped formulas hold. At 900 x 500, for
        // example, the browser is 704 x 405.
        EXPECT_EQ(r.get(shopping::browser, Prop::Width), w - 196);
        EXPECT_EQ(r.get(shopping::browser, Prop::Height), h - 95);
        EXPECT_EQ(r.get(shopping::leftStrip, Prop::Height), h - 65);
        EXPECT_EQ(r.get(shopping::tabs, Prop::Width), w - 192);
    }
}

TEST(ShoppingWindow, EachTabLoadsItsPageAndComingBackLoadsItAgain) {
    struct Case {
        int tab;
        const char* path;
    } cases[] = {{1, "/channel/man.htm"},       {2, "/channel/lady.htm"},  {3, "/channel/digital.htm"},
                 {4, "/channel/baby.htm"},      {5, "/channel/beauty.htm"}, {6, "/channel/food.htm"},
                 {7, "/channel/jewelry.htm"},   {8, "/channel/sports.htm"}, {9, "/gw/jiaochen.html"},
                 {0, "/channel/channelCode.htm"}};
    Shown r;
    ASSERT_TRUE(clickSide(r, mainWindow::shoppingButton));
    const std::string channelHost = "https://pindao.quorlin.net";
    const std::string partner = "?pid=quorlin_pc_0001";
    for (const auto& c : cases) {
        ASSERT_TRUE(r.ui.browse(shopping::window, std::string(shopping::browser.control), "https://elsewhere.example/"));
        ASSERT_TRUE(r.ui.selectTab(shopping::window, std::string(shopping::tabs.control), c.tab));
        const std::string expected =
            c.tab == 9 ? "https://www.quorlin.net" + std::string(c.path) : channelHost + c.path + partner;
        EXPECT_EQ(r.address(shopping::browser), expected) << c.tab;
        // `shoppingPage` is checked against the same address the window loaded, so the window
        // takes its pages from that function's table.
        EXPECT_EQ(ql::shoppingPage(c.tab), expected);
    }
    // The tutorial lies on the site of the theme page; no tab touches the theme browser.
    EXPECT_EQ(std::string(ql::address::shoppingThemePage).rfind("https://www.quorlin.net/", 0), 0u);
    EXPECT_EQ(r.address(shopping::themeBrowser), ql::address::shoppingThemePage);
    // Back to a tab after browsing within it: its fixed page again.
    r.ui.selectTab(shopping::window, std::string(shopping::tabs.control), 3);
    r.ui.browse(shopping::window, std::string(shopping::browser.control), "https://pindao.quorlin.net/item/1");
    r.ui.selectTab(shopping::window, std::string(shopping::tabs.control), 4);
    r.ui.selectTab(shopping::window, std::string(shopping::tabs.control), 3);
    EXPECT_EQ(r.address(shopping::browser), channelHost + "/channel/digital.htm" + partner);
    // Only indexes 0 to 9 have a page; 10 and -1 give `nullptr`.
    EXPECT_EQ(ql::shoppingPage(10), nullptr);
    EXPECT_EQ(ql::shoppingPage(-1), nullptr);
}

TEST(ShoppingWindow, StatusTextGoesToPartOneWithOrWithoutText) {
    Shown r;
    ASSERT_TRUE(clickSide(r, mainWindow::shoppingButton));
    struct Case {
        // The status text is optional: `nullopt` and the empty string both show as an empty part
        // 1.
        std::optional<std::string> text;
        const char* shown;
    } cases[] = {{"正在打开网页 https://pindao.quorlin.net/…", "正在打开网页 https://pindao.quorlin.net/…"},
                 {std::nullopt, ""},
                 {"完成", "完成"},
                 {"", ""}};
    for (const auto& c : cases) {
        ASSERT_TRUE(r.ui.changeStatusText(shopping::window, std::string(shopping::browser.control), c.text));
        EXPECT_EQ(r.ui.statusPart(shopping::statusBar, 1), std::optional<std::string>(c.shown));
        // Part 0 keeps its caption whatever text arrives.
        EXPECT_EQ(r.ui.statusPart(shopping::statusBar, 0), std::optional<std::string>("  状态"));
    }
    // The theme browser's status text is not echoed.
    r.ui.changeStatusText(shopping::window, std::string(shopping::browser.control), "完成");
    r.ui.changeStatusText(shopping::window, std::string(shopping::themeBrowser.control), "主题");
    EXPECT_EQ(r.ui.statusPart(shopping::statusBar, 1), std::optional<std::string>("完成"));
}

}  // namespace qltest
