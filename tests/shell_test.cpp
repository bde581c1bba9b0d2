#include "tests/harness.h"

namespace qltest {
TEST(Smoke, Starts) {
    App r;
    r.start();
    EXPECT_FALSE(r.ui.ended());
}
}  // namespace qltest
