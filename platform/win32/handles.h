// Owners of what Windows hands out: each frees its handle when it goes, moves
// and never copies. The one place of the runtime that closes, deletes or
// releases anything by hand.
#pragma once

#include <utility>

#include "platform/win32/loaded.h"

namespace ql::win32 {

// One handle of the kind `Traits` describes (its type, its empty value and how
// it is freed).
template <class Traits>
class Owner {
public:
    using Handle = typename Traits::Handle;

    Owner() = default;
    explicit Owner(Handle handle) : handle_(handle) {}
    ~Owner() { reset(); }
    Owner(Owner&& other) noexcept : handle_(other.release()) {}
    Owner& operator=(Owner&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return Traits::valid(handle_); }
    // Gives the handle up without freeing it (to an owner that frees it itself).
    Handle release() { return std::exchange(handle_, Handle{}); }
    void reset(Handle handle = Handle{}) {
        if (Traits::valid(handle_)) Traits::free(handle_);
        handle_ = handle;
    }
    // Frees the handle now; false when freeing it failed (closing a written
    // file can fail, and then the data may not be on the disk).
    bool close() {
        bool ok = !Traits::valid(handle_) || Traits::free(handle_);
        handle_ = Handle{};
        return ok;
    }
    // For a function that hands the handle out through a pointer.
    Handle* put() {
        reset();
        return &handle_;
    }

private:
    Handle handle_{};
};

struct KernelTraits {  // files, processes, threads, tokens, events
    using Handle = HANDLE;
    static bool valid(HANDLE h) { return h && h != INVALID_HANDLE_VALUE; }
    static bool free(HANDLE h) { return CloseHandle(h) != 0; }
};
struct FindTraits {  // FindFirstFileW
    using Handle = HANDLE;
    static bool valid(HANDLE h) { return h && h != INVALID_HANDLE_VALUE; }
    static bool free(HANDLE h) { return FindClose(h) != 0; }
};
struct RegistryKeyTraits {
    using Handle = HKEY;
    static bool valid(HKEY h) { return h != nullptr; }
    static bool free(HKEY h) { return RegCloseKey(h) == ERROR_SUCCESS; }
};
struct LibraryTraits {
    using Handle = HMODULE;
    static bool valid(HMODULE h) { return h != nullptr; }
    static bool free(HMODULE h) { return FreeLibrary(h) != 0; }
};
struct MemoryDcTraits {  // CreateCompatibleDC
    using Handle = HDC;
    static bool valid(HDC h) { return h != nullptr; }
    static bool free(HDC h) { return DeleteDC(h) != 0; }
};
struct IconTraits {  // icons made or loaded unshared
    using Handle = HICON;
    static bool valid(HICON h) { return h != nullptr; }
    static bool free(HICON h) { return DestroyIcon(h) != 0; }
};
template <class T>
struct GdiTraits {  // pens, brushes, fonts, bitmaps, regions
    using Handle = T;
    static bool valid(T h) { return h != nullptr; }
    static bool free(T h) { return DeleteObject(h) != 0; }
};

template <class T>
struct LocalMemoryTraits {  // blocks the system allocates with LocalAlloc for the caller
    using Handle = T*;
    static bool valid(T* h) { return h != nullptr; }
    static bool free(T* h) { return LocalFree(h) == nullptr; }
};

using KernelHandle = Owner<KernelTraits>;
using FindHandle = Owner<FindTraits>;
using RegistryKey = Owner<RegistryKeyTraits>;
using Library = Owner<LibraryTraits>;
using MemoryDc = Owner<MemoryDcTraits>;
using Icon = Owner<IconTraits>;
template <class T>
using GdiObject = Owner<GdiTraits<T>>;
using Bitmap = GdiObject<HBITMAP>;
using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using GdiFont = GdiObject<HFONT>;
using Region = GdiObject<HRGN>;
template <class T>
using LocalMemory = Owner<LocalMemoryTraits<T>>;

// A handle or block freed through a function found at run time in a library
// the program does not link (CoTaskMemFree for the shell's texts,
// FindCloseUrlCache for a cache search). Without the function it stays, as
// nothing else could free it.
template <class Handle, class Free>
class FreedBy {
public:
    explicit FreedBy(Free free, Handle handle = Handle{}) : free_(free), handle_(handle) {}
    ~FreedBy() { reset(); }
    FreedBy(const FreedBy&) = delete;
    FreedBy& operator=(const FreedBy&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }
    void reset(Handle handle = Handle{}) {
        if (handle_ != Handle{} && free_) free_(handle_);
        handle_ = handle;
    }
    // For a function that hands the handle out through a pointer.
    Handle* put() {
        reset();
        return &handle_;
    }

private:
    Free free_;
    Handle handle_;
};

// A start of OLE on this thread, ended when it goes. Only a start that
// succeeded (S_OK, or S_FALSE when this thread had started it already) is
// balanced by an end.
class OleStart {
public:
    OleStart() = default;
    OleStart(HRESULT started, loaded::OleUninitialize end) : end_(SUCCEEDED(started) ? end : nullptr) {}
    ~OleStart() { reset(); }
    OleStart(OleStart&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    OleStart& operator=(OleStart&& other) noexcept {
        if (this != &other) {
            reset();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    OleStart(const OleStart&) = delete;
    OleStart& operator=(const OleStart&) = delete;

private:
    void reset() {
        if (end_) std::exchange(end_, nullptr)();
    }
    loaded::OleUninitialize end_ = nullptr;
};

// A memory DC like `like` (the screen when null).
inline MemoryDc memoryDcLike(HDC like) { return MemoryDc(CreateCompatibleDC(like)); }

// The DC of a window's client area (the screen's when null), given back when it goes.
class WindowDc {
public:
    explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// An object selected into a DC for as long as this lives; then the one it
// replaced goes back. Declare it after the owner of the object, so that the
// object leaves the DC before it is deleted.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() {
        if (old_) SelectObject(dc_, old_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    // Selects another object; the first one replaced still goes back at the end.
    void select(HGDIOBJ object) {
        HGDIOBJ old = SelectObject(dc_, object);
        if (!old_) old_ = old;
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A counted reference to a COM object.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference the caller holds (does not add one).
    explicit ComPtr(T* object) : object_(object) {}
    ~ComPtr() { reset(); }
    ComPtr(ComPtr&& other) noexcept : object_(other.detach()) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) reset(other.detach());
        return *this;
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    T* detach() { return std::exchange(object_, nullptr); }
    void reset(T* object = nullptr) {
        if (object_) object_->Release();
        object_ = object;
    }
    // For a function that hands a reference out through a pointer.
    T** put() {
        reset();
        return &object_;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

private:
    T* object_ = nullptr;
};

}  // namespace ql::win32
