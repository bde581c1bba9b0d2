// The assets against the window data: every skin picture the data names is
// one the real program carries (a name missing from assets/assets.rc would
// leave a blank button or background, which the in-memory runtime cannot
// show), and a window shaped by its picture has room for its controls.
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_NO_THREAD_LOCALS
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <fstream>
#include <memory>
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

// A picture file of the assets folder as RGB bytes, row by row from the top.
struct Rgb {
    int width = 0, height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};
    // The face of a shaped window: a light pixel (every channel at least
    // 0xD0) that is not the white that is cut out; the rim is darker.
    bool face(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const stbi_uc* p = pixels.get() + 3 * (static_cast<size_t>(y) * width + x);
        return p[0] >= 0xD0 && p[1] >= 0xD0 && p[2] >= 0xD0 && !(p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF);
    }
};

Rgb readPng(const std::string& name) {
    Rgb picture;
    int channels = 0;
    std::string path = std::string(QL_SOURCE_DIR) + "/assets/" + name + ".png";
    picture.pixels.reset(stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3));
    return picture;
}

// The alarm window takes its outline and its background from one picture:
// every control must lie on the face, with room around it, never on the rim.
TEST(Assets, TheShapedWindowsFaceHoldsEveryControlWithRoom) {
    const int room = 6;
    int shaped = 0;
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        if (w.background != "alarmWindowShape") continue;
        ++shaped;
        Rgb picture = readPng(w.background);
        ASSERT_TRUE(picture.pixels) << w.background;
        EXPECT_EQ(picture.width, w.width);
        EXPECT_EQ(picture.height, w.height);
        for (const ControlData& c : w.controls) {
            if (c.width == 0 || c.height == 0) continue;  // timers
            int off = 0;
            for (int y = c.top - room; y < c.top + c.height + room; ++y)
                for (int x = c.left - room; x < c.left + c.width + room; ++x) off += !picture.face(x, y);
            EXPECT_EQ(off, 0) << w.name << "." << c.name << " at " << c.left << "," << c.top << " " << c.width << "x"
                              << c.height << ": pixels within " << room << " of it off the face";
        }
    }
    EXPECT_EQ(shaped, 1);
}

}  // namespace qltest
