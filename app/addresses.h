// The program's web addresses, all in one place. Every page is served over
// https from the product's own site.
#pragma once

namespace ql::address {

// The page of software worth installing, shown on the "装机必备" page.
inline constexpr const char* softwareDownloadPage = "https://www.quorlin.net/cyrj.html";

}  // namespace ql::address
