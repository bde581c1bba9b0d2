// ShoppingWindow: ten category tabs above the shopping browser, a narrow
// browser of theme recommendations on the left, and a status bar that repeats
// the shopping browser's status text. It opens maximised and lays its
// controls out again on every size change.
#include <algorithm>
#include <iterator>

#include "core/addresses.h"
#include "portals/names.h"
#include "portals/portals.h"

namespace ql {

namespace {
struct ShoppingTab {
    const char* caption;
    const char* page;
};
const ShoppingTab shoppingTabs[] = {
    {"综合", address::shoppingAllCategoriesPage},
    {"男人", address::shoppingMenPage},
    {"女人", address::shoppingWomenPage},
    {"数码", address::shoppingDigitalPage},
    {"居家玩具", address::shoppingHomeAndToysPage},
    {"美容", address::shoppingBeautyPage},
    {"食品", address::shoppingFoodPage},
    {"饰品", address::shoppingJewelleryPage},
    {"运动", address::shoppingSportsPage},
    {"新手上路", address::shoppingTutorialPage},
};

// A window too small for its controls gives them no size rather than a
// negative one.
int atLeastZero(int pixels) { return std::max(0, pixels); }
}  // namespace

const char* shoppingPage(int tab) {
    return tab >= 0 && tab < static_cast<int>(std::size(shoppingTabs)) ? shoppingTabs[tab].page : nullptr;
}

WindowData shoppingWindow() {
    using namespace names::shopping;
    std::vector<std::string> captions;
    for (const auto& tab : shoppingTabs) captions.push_back(tab.caption);
    return windowData(window, 704, 360, Frame::Sizable)
        .withCaption("Quorlin-淘宝网购物助手")
        .withControls({
            control(Kind::Label, topStrip.control, "", 0, 0, 640, 9),
            control(Kind::Label, leftStrip.control, "", 0, 10, 7, 352),
            control(Kind::Label, themeLabel.control, "", 7, 11, 110, 30, "主题推荐"),
            // The tabs' pages hold nothing: the strip only chooses the browser's page.
            control(Kind::TabControl, tabs.control, "", 117, 10, 513, 33)
                .withItems(captions)
                .on(Event::TabChanged, navigateShoppingBrowser),
            control(Kind::Browser, themeBrowser.control, "", 6, 42, 112, 232)
                .withAddress(address::shoppingThemePage),
            control(Kind::Browser, browser.control, "", 120, 42, 512, 240)
                .withAddress(shoppingPage(0))
                .on(Event::StatusTextChanged, showShoppingBrowserStatus),
            control(Kind::StatusBar, statusBar.control, "", 8, 408, 635, 20).withParts({{50, "  状态"}, {-1, ""}}),
        })
        .on(Event::Created, initializeShoppingWindow)
        .on(Event::Resized, layOutShoppingWindow);
}

void initializeShoppingWindow(Program& p) { p.ui.writeInt(names::shopping::self, Prop::WindowState, 4); }

// Six steps in this order, each reading what the steps before it left; what
// a step does not name stays as it is (no top moves, the status bar is not
// touched).
void layOutShoppingWindow(Program& p) {
    using namespace names::shopping;
    Ui& ui = p.ui;
    auto get = [&](const Ref& ref, Prop prop) { return ui.readInt(ref, prop); };
    const std::nullopt_t same = std::nullopt;
    const int w = get(self, Prop::Width), h = get(self, Prop::Height);

    ui.moveAndResize(topStrip, same, same, atLeastZero(w - 10), same);
    ui.moveAndResize(themeLabel, same, same, 180, same);
    ui.moveAndResize(tabs, get(themeLabel, Prop::Left) + get(themeLabel, Prop::Width) + 1, same,
                     atLeastZero(w - get(themeLabel, Prop::Width) - 12), same);
    ui.moveAndResize(themeBrowser, get(themeLabel, Prop::Left), same, 180,
                     atLeastZero(h - get(themeLabel, Prop::Height) - 65));
    ui.moveAndResize(leftStrip, same, same, same,
                     atLeastZero(get(themeBrowser, Prop::Height) + get(themeLabel, Prop::Height)));
    ui.moveAndResize(browser, get(themeBrowser, Prop::Left) + get(themeBrowser, Prop::Width) + 1, same,
                     atLeastZero(w - get(themeBrowser, Prop::Width) - 16), get(themeBrowser, Prop::Height));
}

void navigateShoppingBrowser(Program& p) {
    if (const char* page = shoppingPage(p.ui.readInt(names::shopping::tabs, Prop::CurrentTab)))
        p.ui.writeText(names::shopping::browser, Prop::Address, page);
}

// Reads the browser's status text itself (empty when it has none); the
// first part keeps its caption.
void showShoppingBrowserStatus(Program& p) {
    p.ui.setStatusText(names::shopping::statusBar, 1, p.ui.readText(names::shopping::browser, Prop::StatusText));
}

}  // namespace ql
