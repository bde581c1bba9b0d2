// The browser's set-up declares, once and before the first browser control
// exists, the engine version the program wants for the name it runs under.
#include "shell/names.h"
#include "tests/harness.h"

namespace qltest {

TEST(BrowserEngine, DeclaredOnceAtStartForTheExeName) {
    namespace main = names::mainWindow;
    for (const char* exe : {"quorlin.exe", "助手 副本.EXE"}) {
        SCOPED_TRACE(exe);
        App a;
        a.machine.exeName = exe;
        std::vector<std::string> loadedAtDeclaration;
        a.machine.onRecord = [&](const memory::Call& c) {
            if (c.name == "declareBrowserEmulation") loadedAtDeclaration = a.ui.loadedWindows();
        };
        a.start();
        a.machine.onRecord = nullptr;
        const std::vector<std::string> declared{"declareBrowserEmulation(" + std::string(exe) + ",11001)"};
        EXPECT_EQ(a.calls({"declareBrowserEmulation"}), declared);
        EXPECT_TRUE(loadedAtDeclaration.empty());  // before MainWindow and its browser were made

        // Browsing, and the windows that may hold browsers, declare nothing more.
        a.ui.trayEvent(main::window, 1);
        ASSERT_TRUE(a.ui.selectTab(main::window, main::tabs.control, 2));
        for (const Ref* button : {&main::gamesButton, &main::shoppingButton, &main::calendarButton})
            EXPECT_TRUE(a.ui.click(main::window, button->control));
        ASSERT_TRUE(a.ui.selectTab(main::window, main::tabs.control, 2));
        EXPECT_EQ(a.calls({"declareBrowserEmulation"}), declared);
        EXPECT_EQ(a.calls({"navigate"}).size(), 2u);
    }
}

}  // namespace qltest
