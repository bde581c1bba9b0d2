// Window shapes from a bitmap: the window keeps every pixel of the picture
// that is not of the transparent colour; the picture itself is the window's
// background, drawn by the runtime.
#include <vector>

#include "platform/win32/ui.h"

namespace ql::win32 {

namespace {
// The picture's pixels as 0xRRGGBB, row by row from the top; empty when it
// cannot be read.
std::vector<unsigned> picturePixels(const Picture& picture) {
    std::vector<unsigned> pixels;
    const int width = picture.width(), height = picture.height();
    if (!picture.bitmap() || width <= 0 || height <= 0) return pixels;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    pixels.resize(static_cast<size_t>(width) * height);
    int rows = GetDIBits(WindowDc(nullptr).get(), picture.bitmap(), 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    if (rows != height) pixels.clear();
    for (unsigned& p : pixels) p &= 0xFFFFFF;  // BGRA in memory is 0x00RRGGBB as a number
    return pixels;
}
}  // namespace

// The region of the picture's pixels that are not `transparent` (0xRRGGBB),
// as one rectangle per run of such pixels in a row.
static Region regionFromPicture(const Picture& picture, unsigned transparent) {
    std::vector<unsigned> pixels = picturePixels(picture);
    if (pixels.empty()) return Region();
    const int width = picture.width(), height = picture.height();
    std::vector<RECT> runs;
    for (int y = 0; y < height; ++y) {
        const unsigned* row = pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width;) {
            if (row[x] == (transparent & 0xFFFFFF)) { ++x; continue; }
            int start = x;
            while (x < width && row[x] != (transparent & 0xFFFFFF)) ++x;
            runs.push_back({start, y, x, y + 1});
        }
    }
    std::vector<char> buffer(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(runs.size());
    data->rdh.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    data->rdh.rcBound = {0, 0, width, height};
    std::copy(runs.begin(), runs.end(), reinterpret_cast<RECT*>(data->Buffer));
    Region region(ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data));
    if (region) return region;
    // Some systems refuse very many rectangles at once: combine them one by one.
    region.reset(CreateRectRgn(0, 0, 0, 0));
    for (const RECT& r : runs) {
        Region run(CreateRectRgn(r.left, r.top, r.right, r.bottom));
        CombineRgn(region.get(), region.get(), run.get(), RGN_OR);
    }
    return region;
}

void Win32Ui::setWindowShape(const std::string& window, const std::string& bitmap, unsigned transparent) {
    WindowRec* w = find(window);
    if (!w || !w->hwnd) return;
    Region region = regionFromPicture(loadPicture(bitmap), transparent);
    // Once the window has it, the system owns the region.
    if (region && SetWindowRgn(w->hwnd, region.get(), TRUE)) region.release();
}

}  // namespace ql::win32
