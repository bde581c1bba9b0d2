// Every skin picture the window data names is one of the assets the real
// program carries: a name missing from assets/assets.rc would leave a blank
// button or background in the real program, which the in-memory runtime
// cannot show.
#include <fstream>
#include <set>
#include <sstream>

#include "tests/harness.h"

namespace qltest {

std::set<std::string> listedAssets() {
    std::ifstream rc(std::string(QL_SOURCE_DIR) + "/assets/assets.rc");
    std::set<std::string> names;
    std::string line;
    while (std::getline(rc, line)) {
        std::istringstream words(line);
        std::string name, type;
        if (words >> name >> type && type == "RCDATA") names.insert(name);
    }
    return names;
}

TEST(Assets, EveryPictureOfTheWindowDataIsListed) {
    std::set<std::string> listed = listedAssets();
    ASSERT_FALSE(listed.empty());
    std::vector<std::string> missing;
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        if (!w.background.empty() && !listed.count(w.background)) missing.push_back(w.name + ": " + w.background);
        for (const ControlData& c : w.controls)
            for (const std::string& picture : c.pictures)
                if (!listed.count(picture)) missing.push_back(w.name + "." + c.name + ": " + picture);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace qltest
