// What every control shares: its place, its window, its font and pictures,
// its events; and the one place where a kind is turned into its class.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/win32/text.h"
#include "platform/win32/ui.h"

namespace ql::win32 {

// Copies the place and the disabled flag out of the data into the control's own members, so a
// later move or enable changes the control and leaves the data as it was.
Control::Control(Win32Ui& runtime, WindowRec& owner, const ControlData& controlData, int commandId)
    : ui(runtime), window(owner), data(controlData), id(commandId), left(controlData.left), top(controlData.top),
      width(controlData.width), height(controlData.height), disabled(controlData.disabled) {}

Control::~Control() = default;

// Each property accessor returns false here, which tells the caller that this control does not
// handle the property.
bool Control::readInt(Prop, int&) { return false; }
bool Control::writeInt(Prop, int) { return false; }
bool Control::readText(Prop, std::string&) { return false; }
bool Control::writeText(Prop, const std::string&) { return false; }
bool Control::writeReal(Prop, double) { return false; }

// Adds WS_CHILD and WS_CLIPSIBLINGS to the given style and places the window at offsetX + left,
// offsetY + top inside host. The command id is passed as the menu handle, so WM_COMMAND notices
// carry it. The control itself is passed as the creation parameter. On failure hwnd stays null and
// the window's and control's names are logged with the system error.
HWND Control::createWindow(const wchar_t* cls, const std::string& text, DWORD style, DWORD exStyle) {
    hwnd = CreateWindowExW(exStyle, cls, wide(text).c_str(), style | WS_CHILD | WS_CLIPSIBLINGS, offsetX + left,
                           offsetY + top, width, windowHeight(height), host,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ui.instance(), this);
    if (hwnd) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
    else debugFailure("control not created: " + window.data->name + "/" + data.name, GetLastError());
    return hwnd;
}

// Only events that the control's data binds are passed on to the runtime, so an unbound event
// costs nothing beyond the scan in hasEvent.
void Control::raise(Event event) {
    if (hasEvent(event)) ui.raise(window, data.name, event);
}

bool Control::hasEvent(Event event) const {
    for (const Binding& b : data.events)
        if (b.event == event) return true;
    return false;
}

HFONT Control::font() const { return ui.font(data.font); }

// An index out of range, or an empty picture name, gives a static empty Picture. A reference to it
// stays valid for the life of the program.
const Picture& Control::picture(size_t index) const {
    static const Picture none;
    if (index >= data.pictures.size() || data.pictures[index].empty()) return none;
    return window.picture(ui, data.pictures[index]);
}

// Any kind the switch does not name is built by makePlaceholder.
std::unique_ptr<Control> makeControl(Win32Ui& ui, WindowRec& window, const ControlData& data, int id) {
    ControlMaker make = makePlaceholder;
    switch (data.kind) {
        case Kind::PictureBox: make = makePictureBox; break;
        case Kind::Label: make = makeLabel; break;
        case Kind::TransparentLabel: make = makeTransparentLabel; break;
        case Kind::PictureButton: make = makePictureButton; break;
        case Kind::Button: make = makeButton; break;
        case Kind::TabControl: make = makeTabControl; break;
        case Kind::CheckBox: make = makeCheckBox; break;
        case Kind::Edit:
        case Kind::PasswordEdit:
        case Kind::MultiLineEdit: make = makeEdit; break;
        case Kind::GroupBox: make = makeGroupBox; break;
        case Kind::Timer: make = makeTimer; break;
        case Kind::ComboBox: make = makeComboBox; break;
        case Kind::TreeView: make = makeTreeView; break;
        case Kind::ReportList: make = makeReportList; break;
        case Kind::Chart: make = makeChart; break;
        case Kind::UsageBar: make = makeUsageBar; break;
        case Kind::Browser: make = makeBrowser; break;
        case Kind::StatusBar: make = makeStatusBar; break;
        case Kind::Rule: make = makeRule; break;
        case Kind::Menu: make = makeMenu; break;
        case Kind::MenuItem: make = makeMenuItem; break;
    }
    return make(ui, window, data, id);
}

// --- pictures ---

namespace {

// A BMP file (any header version CreateDIBitmap knows).
Picture loadBmp(const std::string& bytes) {
    Picture p;
    if (bytes.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || bytes[0] != 'B' || bytes[1] != 'M') return p;
    BITMAPFILEHEADER file;
    std::memcpy(&file, bytes.data(), sizeof file);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data() + sizeof file);
    BITMAPINFOHEADER header;
    std::memcpy(&header, info, sizeof header);
    // A negative biHeight marks rows stored top to bottom, so only zero is refused. Width and
    // height are capped at 16384 each way. The header must fit in the bytes that follow the file
    // header.
    if (header.biSize < sizeof header || header.biSize > bytes.size() - sizeof file || file.bfOffBits >= bytes.size() ||
        header.biWidth <= 0 || header.biHeight == 0 || header.biWidth > 16384 || std::abs(header.biHeight) > 16384)
        return p;
    // The pixel rows must all be there.
    unsigned long long stride = ((static_cast<unsigned long long>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
    // For uncompressed data, every row times the row count must fit in the bytes after bfOffBits.
    if (header.biCompression == BI_RGB && stride * static_cast<unsigned>(std::abs(header.biHeight)) > bytes.size() - file.bfOffBits)
        return p;
    WindowDc screen(nullptr);
    Bitmap bitmap(CreateDIBitmap(screen.get(), &header, CBM_INIT, bytes.data() + file.bfOffBits, info, DIB_RGB_COLORS));
    if (!bitmap) return p;
    return Picture(std::move(bitmap), header.biWidth, std::abs(header.biHeight));
}

}  // namespace

// Anything shorter than 8 bytes gives an empty Picture, and anything not starting with "BM" is
// handed to loadPng.
Picture loadPicture(const std::string& bytes) {
    if (bytes.size() < 8) return {};
    if (bytes[0] == 'B' && bytes[1] == 'M') return loadBmp(bytes);
    return loadPng(bytes);
}

bool drawPicture(HDC dc, const Picture& picture, const RECT& area) {
    if (!picture.bitmap()) return false;
    // Copies at most the area's size. For example, a 100×50 picture in an 80×80 area copies 80×50
    // and leaves an empty strip on the right and an 80×30 strip below.
    int w = std::min<int>(picture.width(), area.right - area.left), h = std::min<int>(picture.height(), area.bottom - area.top);
    {
        MemoryDc source = memoryDcLike(dc);
        Selection selected(source.get(), picture.bitmap());
        BitBlt(dc, area.left, area.top, w, h, source.get(), 0, 0, SRCCOPY);
    }
    // Beyond the picture: the face colour.
    RECT right{area.left + w, area.top, area.right, area.bottom}, below{area.left, area.top + h, area.left + w, area.bottom};
    if (right.left < right.right) FillRect(dc, &right, GetSysColorBrush(COLOR_BTNFACE));
    if (below.top < below.bottom) FillRect(dc, &below, GetSysColorBrush(COLOR_BTNFACE));
    return true;
}

void paintParentBackground(HWND child, HDC dc) {
    HWND parent = GetParent(child);
    if (!parent) return;
    POINT origin{0, 0};
    // The child's origin in parent coordinates. Moving the viewport back by it makes the parent's
    // client painting line up with the child, and the old origin is put back afterwards.
    MapWindowPoints(child, parent, &origin, 1);
    POINT old;
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, &old);
    SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

// The brush is built once and reused until reset(). A client area of zero size gives null and
// caches nothing, so a later call tries again.
HBRUSH BehindBrush::get(HWND child) {
    if (brush_ || !child) return brush_.get();
    RECT area;
    GetClientRect(child, &area);
    if (area.right <= 0 || area.bottom <= 0) return nullptr;
    {
        WindowDc screen(child);
        MemoryDc dc = memoryDcLike(screen.get());
        bitmap_.reset(CreateCompatibleBitmap(screen.get(), area.right, area.bottom));
        Selection selected(dc.get(), bitmap_.get());
        // The face colour is filled first, so any part the parent does not paint still has a
        // background.
        FillRect(dc.get(), &area, GetSysColorBrush(COLOR_BTNFACE));
        paintParentBackground(child, dc.get());
    }
    brush_.reset(CreatePatternBrush(bitmap_.get()));
    return brush_.get();
}

void BehindBrush::reset() {
    brush_.reset();
    bitmap_.reset();
}

// A null or hidden window is left alone.
void invalidate(HWND hwnd, BOOL erase) {
    if (hwnd && IsWindowVisible(hwnd)) InvalidateRect(hwnd, nullptr, erase);
}

void registerCommonControls() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES |
                                             ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
}

// True for the messages that a parent window receives about one of its child controls.
bool isParentNotice(UINT msg) {
    switch (msg) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX: return true;
    }
    return false;
}

void drawFallback(HDC dc, const RECT& area, const std::string& caption, HFONT font, bool raised, bool hot) {
    RECT r = area;
    // A raised face uses the button colour, or light blue while hot. A flat face is dark blue with
    // white text. The caption is drawn on one centred line, and DT_NOPREFIX shows '&' as it
    // stands.
    COLORREF face = raised ? (hot ? RGB(214, 230, 250) : GetSysColor(COLOR_BTNFACE)) : RGB(62, 112, 170);
    FillRect(dc, &r, Brush(CreateSolidBrush(face)).get());
    if (raised) DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    if (caption.empty()) return;
    Selection selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, raised ? GetSysColor(COLOR_BTNTEXT) : RGB(255, 255, 255));
    std::wstring text = wide(caption);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace ql::win32
