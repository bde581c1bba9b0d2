// Compressed pictures (PNG, and whatever else the system's imaging component
// reads) decoded through WIC into a 32-bit DIB section. ole32 is loaded only
// when such a picture is asked for, as the rest of the runtime does with OLE.
#include <wincodec.h>

#include <cstring>

#include "platform/win32/controls.h"
#include "platform/win32/libraries.h"

namespace ql::win32 {

namespace {

// Decodes the first frame with a factory made in an initialised apartment.
Picture decode(IWICImagingFactory* factory, const std::string& bytes) {
    Picture p;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    auto* data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
    if (SUCCEEDED(factory->CreateStream(stream.put())) &&
        SUCCEEDED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put())) &&
        SUCCEEDED(decoder->GetFrame(0, frame.put())) && SUCCEEDED(factory->CreateFormatConverter(converter.put())) &&
        SUCCEEDED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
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
        Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        UINT stride = width * 4;
        if (bitmap && SUCCEEDED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits))))
            p = Picture(std::move(bitmap), static_cast<int>(width), static_cast<int>(height));
    }
    return p;
}

}  // namespace

Picture loadThroughWic(const std::string& bytes) {
    using Initialize = HRESULT(WINAPI*)(void*, DWORD);
    using Uninitialize = void(WINAPI*)();
    using Create = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    Picture p;
    Library ole(loadSystemLibrary(L"ole32.dll"));
    auto initialize = procAddress<Initialize>(ole.get(), "CoInitializeEx");
    auto uninitialize = procAddress<Uninitialize>(ole.get(), "CoUninitialize");
    auto create = procAddress<Create>(ole.get(), "CoCreateInstance");
    if (initialize && uninitialize && create) {
        // S_FALSE (already initialised here, e.g. by the browser's OLE) is
        // balanced too; a thread of another model keeps its own.
        HRESULT initialized = initialize(nullptr, COINIT_APARTMENTTHREADED);
        {
            ComPtr<IWICImagingFactory> factory;  // released before the apartment ends
            if (SUCCEEDED(create(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                 factory.putVoid())) &&
                factory)
                p = decode(factory.get(), bytes);
        }
        if (SUCCEEDED(initialized)) uninitialize();
    }
    return p;
}

}  // namespace ql::win32
