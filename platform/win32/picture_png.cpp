// PNG pictures, decoded in the program with stb_image (Debian's libstb-dev,
// headers only) into a 32-bit DIB section. The system's imaging component
// would do it too, but through COM, which loads six libraries and several
// megabytes at start for the toolbar's pictures alone.
//
// Only the PNG reader is compiled, reading from memory; failures are a
// null result (no reason strings, so the library writes no state of its own).
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_NO_THREAD_LOCALS
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <climits>
#include <memory>

#include "platform/win32/controls.h"

namespace ql::win32 {

Picture loadPng(const std::string& bytes) {
    Picture p;
    if (bytes.size() > INT_MAX) return p;
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &channels, 4),
        stbi_image_free);
    if (!rgba || width <= 0 || height <= 0) return p;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, as the PNG gives the rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return p;
    // RGBA bytes become the DIB's BGRX.
    const stbi_uc* from = rgba.get();
    auto* to = static_cast<unsigned char*>(bits);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i, from += 4, to += 4) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = 0;
    }
    return Picture(std::move(bitmap), width, height);
}

}  // namespace ql::win32
