// Compressed pictures (PNG, and whatever else the system's imaging component
// reads) decoded through WIC into a 32-bit DIB section. ole32 is loaded only
// when such a picture is asked for, as the rest of the runtime does with OLE.
#include <wincodec.h>

#include <cstring>

#include "platform/win32/controls.h"

namespace ql::win32 {

namespace {

// Decodes the first frame with a factory made in an initialised apartment.
Picture decode(IWICImagingFactory* factory, const std::string& bytes) {
    Picture p;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    UINT width = 0, height = 0;
    auto* data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
    if (SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&width, &height)) && width > 0 && height > 0 && width <= 16384 &&
        height <= 16384) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = static_cast<LONG>(width);
        info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC gives the rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        UINT stride = width * 4;
        if (bitmap && SUCCEEDED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
            p.bitmap = bitmap, p.width = static_cast<int>(width), p.height = static_cast<int>(height);
        } else if (bitmap) {
            DeleteObject(bitmap);
        }
    }
    if (converter) converter->Release();
    if (frame) frame->Release();
    if (decoder) decoder->Release();
    if (stream) stream->Release();
    return p;
}

}  // namespace

Picture loadThroughWic(const std::string& bytes) {
    using Initialize = HRESULT(WINAPI*)(void*, DWORD);
    using Uninitialize = void(WINAPI*)();
    using Create = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    Picture p;
    HMODULE ole = LoadLibraryW(L"ole32.dll");
    auto initialize = procAddress<Initialize>(ole, "CoInitializeEx");
    auto uninitialize = procAddress<Uninitialize>(ole, "CoUninitialize");
    auto create = procAddress<Create>(ole, "CoCreateInstance");
    if (initialize && uninitialize && create) {
        // S_FALSE (already initialised here, e.g. by the browser's OLE) is
        // balanced too; a thread of another model keeps its own.
        HRESULT initialized = initialize(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory* factory = nullptr;
        if (SUCCEEDED(create(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                             reinterpret_cast<void**>(&factory))) &&
            factory) {
            p = decode(factory, bytes);
            factory->Release();
        }
        if (SUCCEEDED(initialized)) uninitialize();
    }
    if (ole) FreeLibrary(ole);
    return p;
}

}  // namespace ql::win32
