// The program's web addresses, all in one place, all over https. The
// program's own pages are served from the product's site; a missing
// program's download page is the one its maker or a download site offers.
#pragma once

namespace ql::address {

// The page of software worth installing, shown on the "装机必备" page.
inline constexpr const char* softwareDownloadPage = "https://www.quorlin.net/cyrj.html";

// The games window's two pages, on one games site.
inline constexpr const char* gamesDirectoryPage = "https://youxi.quorlin.net/html/Youxi_Wangyou/";
inline constexpr const char* popularGamesPage = "https://youxi.quorlin.net/game.html";

// The shopping window's category pages: the shopping site's partner channel,
// each address carrying our partner identifier as "pid".
inline constexpr const char* shoppingAllCategoriesPage =
    "https://pindao.quorlin.net/channel/channelCode.htm?pid=quorlin_pc_0001";
inline constexpr const char* shoppingMenPage =
    "https://pindao.quorlin.net/channel/man.htm?pid=quorlin_pc_0001";
inline constexpr const char* shoppingWomenPage =
    "https://pindao.quorlin.net/channel/lady.htm?pid=quorlin_pc_0001";
inline constexpr const char* shoppingDigitalPage =
    "https://pindao.quorlin.net/channel/digital.htm?pid=quorlin_pc_0001";
inline constexpr const char* shoppingHomeAndToysPage =
    "https://pindao.quorlin.net/channel/baby.htm?pid=quorlin_pc_0001";
inline constexpr const char* shoppingBeautyPage =
    "https://pindao.quorlin.net/channel/beauty.htm?pid=quorlin_pc_0001";
inline constexpr const char* shoppingFoodPage =
    "https://pindao.quorlin.net/channel/food.htm?pid=quorlin_pc_0001";
inline constexpr const char* shoppingJewelleryPage =
    "https://pindao.quorlin.net/channel/jewelry.htm?pid=quorlin_pc_0001";
inline constexpr const char* shoppingSportsPage =
    "https://pindao.quorlin.net/channel/sports.htm?pid=quorlin_pc_0001";

// On the product's own site: the tutorial for first-time shoppers and the
// theme recommendations beside the shopping browser.
inline constexpr const char* shoppingTutorialPage = "https://www.quorlin.net/gw/jiaochen.html";
inline constexpr const char* shoppingThemePage = "https://www.quorlin.net/gw/zhuti.html";

// Download pages offered by the toolbar's prompt for a missing program.
// QQ: its page on our software-download site.
inline constexpr const char* qqDownloadPage = "https://www.quorlin.net/soft/4934.html";
// The music box (酷我音乐盒): its maker's home page.
inline constexpr const char* musicBoxHomePage = "https://www.kuwo.cn/";
// The video site (皮皮电影网) whose player the prompt offers: its home page.
inline constexpr const char* videoSiteHomePage = "https://www.pipi.cn/";

}  // namespace ql::address
