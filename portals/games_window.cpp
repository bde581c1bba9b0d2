// GamesWindow: a strip of two tabs above a browser, each tab one fixed games
// page; and CalendarWindow: one browser on the calendar file beside the
// program. Both are frameless, on a skin, with a close picture button.
#include <iterator>

#include "assets/asset_names.h"
#include "core/addresses.h"
#include "portals/names.h"
#include "portals/portals.h"

namespace ql {

namespace {
// The games window's tab strip, in tab order, with each tab's page.
struct GamesTab {
    const char* caption;
    const char* page;
};
const GamesTab gamesTabs[] = {
    {"游戏导航", address::gamesDirectoryPage},
    {"热门游戏", address::popularGamesPage},
};
}  // namespace

const char* gamesPage(int tab) {
    return tab >= 0 && tab < static_cast<int>(std::size(gamesTabs)) ? gamesTabs[tab].page : nullptr;
}

WindowData gamesWindow() {
    using namespace names::games;
    std::vector<std::string> captions;
    for (const auto& tab : gamesTabs) captions.push_back(tab.caption);
    return windowData(window, 841, 501, Frame::None)
        .withCaption("Quorlin-游戏导航")
        .withBackground(asset::gamesBackground)
        .withControls({
            // The tabs' pages hold nothing: the strip only chooses the browser's page.
            control(Kind::TabControl, tabs.control, "", 5, 16, 229, 39)
                .withItems(captions)
                .on(Event::TabChanged, navigateGamesBrowser),
            control(Kind::Browser, browser.control, "", 6, 55, 828, 437).withAddress(gamesPage(0)),
            control(Kind::PictureButton, closeButton.control, "", 787, 13, 40, 32)
                .withPictures(asset::gamesCloseButtonStates)
                .on(Event::Click, closeGamesWindow),
            control(Kind::Label, productLabel.control, "", 650, 18, 120, 23, "Quorlin电脑助手"),
        })
        // The head, where the tabs and the title stand, moves the window.
        .withTitleBand(54)
        // Esc and Alt+F4 do what its close button does.
        .withCancelButton(closeButton.control);
}

// Every tab change loads the tab's fixed page again, so coming back to a tab
// shows its page afresh rather than where the user had browsed.
void navigateGamesBrowser(Program& p) {
    if (const char* page = gamesPage(p.ui.readInt(names::games::tabs, Prop::CurrentTab)))
        p.ui.writeText(names::games::browser, Prop::Address, page);
}

void closeGamesWindow(Program& p) { p.ui.destroyWindow(names::games::window); }

std::string calendarFileAddress(const std::string& programFolder) {
    return programFolder + "\\" + names::calendar::fileName;
}

// No code creates, copies or tests the calendar file: a missing one shows
// whatever the browser shows for it.
WindowData calendarWindow(const std::string& programFolder) {
    using namespace names::calendar;
    return windowData(window, 754, 558, Frame::None)
        .withBackground(asset::calendarBackground)
        .withControls({
            control(Kind::Browser, browser.control, "", 3, 33, 746, 520)
                .withAddress(calendarFileAddress(programFolder)),
            control(Kind::PictureButton, closeButton.control, "", 726, 10, 17, 17)
                .withPictures(asset::calendarCloseButtonStates)
                .on(Event::Click, closeCalendarWindow),
            control(Kind::TransparentLabel, titleLabel.control, "", 17, 11, 223, 16, "Quorlin电脑助手--万年历"),
        })
        // The dark title strip above the page, the title on it included.
        .withTitleBand(31)
        // Esc and Alt+F4 do what its close button does.
        .withCancelButton(closeButton.control);
}

void closeCalendarWindow(Program& p) { p.ui.destroyWindow(names::calendar::window); }

}  // namespace ql
