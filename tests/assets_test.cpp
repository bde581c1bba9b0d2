// The assets against the window data: every picture the data names is one
// the program carries, of the size of the control or window that shows it,
// and the window shaped by its picture has room on its face for its
// controls. The pictures are read from the assets folder as the list of
// names (assets/asset_names.txt, written by make-assets) gives them.
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_NO_THREAD_LOCALS
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "assets/asset_names.h"
#include "tests/harness.h"

namespace qltest {

namespace {

const std::string assetsFolder = std::string(QL_SOURCE_DIR) + "/assets/";

// asset_names.txt: each name with its file.
std::map<std::string, std::string> assetFiles() {
    std::map<std::string, std::string> files;
    std::ifstream list(assetsFolder + "asset_names.txt");
    std::string name, file;
    while (list >> name >> file) files[name] = file;
    return files;
}

// A picture as RGB bytes, row by row from the top; no pixels when it cannot be read.
struct Rgb {
    int width = 0, height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};

    bool white(int x, int y) const {
        const stbi_uc* p = at(x, y);
        return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF;
    }
    // The face of a shaped window: a light pixel (every channel at least
    // 0xD0) that is not the white that is cut out; the rim is darker.
    bool face(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const stbi_uc* p = at(x, y);
        return p[0] >= 0xD0 && p[1] >= 0xD0 && p[2] >= 0xD0 && !white(x, y);
    }
    const stbi_uc* at(int x, int y) const { return pixels.get() + 3 * (static_cast<size_t>(y) * width + x); }
};

Rgb readPicture(const std::string& file) {
    Rgb picture;
    int channels = 0;
    picture.pixels.reset(stbi_load((assetsFolder + file).c_str(), &picture.width, &picture.height, &channels, 3));
    return picture;
}

}  // namespace

TEST(Assets, TheCodesNamesAreTheListsAndEachHasItsFile) {
    std::map<std::string, std::string> files = assetFiles();
    std::set<std::string> inCode(std::begin(asset::all), std::end(asset::all));
    std::set<std::string> inList;
    for (const auto& [name, file] : files) {
        inList.insert(name);
        EXPECT_TRUE(std::ifstream(assetsFolder + file).good()) << file;
    }
    EXPECT_FALSE(inList.empty());
    EXPECT_EQ(inCode, inList) << "asset_names.h and asset_names.txt differ: run assets/make-assets";
}

// As the real runtime, which finds no resource of another name.
TEST(Assets, TheInMemoryRuntimeRefusesANameTheProgramDoesNotCarry) {
    App a;
    EXPECT_EQ(a.system.assetBytes(asset::chimeTune), "<asset:chimeTune>");
    for (const char* name : {"", "chimetune", "chimeTune.mid", "alarmWindowShape ", "nonesuch"})
        EXPECT_EQ(a.system.assetBytes(name), "") << name;
}

// Each picture the windows name is one of the program's, of the size of
// what shows it: the window for its background, the control for its own.
TEST(Assets, EveryPictureOfTheWindowDataIsCarriedAtItsSize) {
    std::map<std::string, std::string> files = assetFiles();
    std::vector<std::string> faults;
    auto check = [&](const std::string& where, const std::string& name, int width, int height) {
        auto file = files.find(name);
        if (file == files.end()) return faults.push_back(where + ": " + name + " is no asset");
        Rgb picture = readPicture(file->second);
        if (!picture.pixels) return faults.push_back(where + ": " + file->second + " cannot be read");
        if (picture.width != width || picture.height != height)
            faults.push_back(where + ": " + name + " is " + std::to_string(picture.width) + "x" +
                             std::to_string(picture.height) + ", shown at " + std::to_string(width) + "x" +
                             std::to_string(height));
    };
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        if (!w.background.empty()) check(w.name, w.background, w.width, w.height);
        for (const ControlData& c : w.controls)
            for (const std::string& picture : c.pictures) check(w.name + "." + c.name, picture, c.width, c.height);
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The alarm window takes its outline and its background from one picture:
// its white is cut out from the edges inward (a white pixel enclosed by the
// outline would make a hole), the corners go, and every control lies on the
// face with room around it, never on the rim.
TEST(Assets, TheShapedWindowIsCutAtTheEdgesAndItsFaceHoldsEveryControlWithRoom) {
    const int room = 6;
    int shaped = 0;
    for (const WindowData& w : programWindows("C:\\Quorlin")) {
        if (w.background != asset::alarmWindowShape) continue;
        ++shaped;
        Rgb picture = readPicture(assetFiles()[w.background]);
        ASSERT_TRUE(picture.pixels) << w.background;
        ASSERT_EQ(picture.width, w.width);
        ASSERT_EQ(picture.height, w.height);
        const int width = picture.width, height = picture.height;
        std::vector<char> outside(static_cast<size_t>(width) * height);
        std::vector<std::pair<int, int>> stack;
        for (int x = 0; x < width; ++x) stack.insert(stack.end(), {{x, 0}, {x, height - 1}});
        for (int y = 0; y < height; ++y) stack.insert(stack.end(), {{0, y}, {width - 1, y}});
        while (!stack.empty()) {
            auto [x, y] = stack.back();
            stack.pop_back();
            if (x < 0 || y < 0 || x >= width || y >= height || !picture.white(x, y) || outside[y * width + x]) continue;
            outside[y * width + x] = 1;
            stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        int holes = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) holes += picture.white(x, y) && !outside[y * width + x];
        EXPECT_EQ(holes, 0) << "white pixels enclosed by the outline";
        for (auto [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
            EXPECT_TRUE(picture.white(x, y)) << "the corner " << x << "," << y << " is not cut out";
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
