// The controls of the runtime's windows: one class per kind, made by
// makeControl, and what they share for drawing (pictures, what lies behind a
// control, the flat fallback face).
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/win32/api.h"
#include "platform/win32/handles.h"
#include "platform/window.h"

namespace ql::win32 {

class Win32Ui;
struct WindowRec;

// A picture loaded from an asset (BMP or PNG). It owns
// its bitmap, which goes with it; it moves and never copies.
class Picture {
public:
    Picture() = default;
    Picture(Bitmap bitmap, int width, int height) : bitmap_(std::move(bitmap)), width_(width), height_(height) {}
    Picture(Picture&&) = default;
    Picture& operator=(Picture&&) = default;
    ~Picture() = default;

    HBITMAP bitmap() const { return bitmap_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Bitmap bitmap_;
    int width_ = 0, height_ = 0;
};
Picture loadPicture(const std::string& bytes);
// A PNG picture (8-bit RGB or indexed, as the assets are stored).
Picture loadPng(const std::string& bytes);
// Draws the picture at the top left of `area`; false when there is none.
bool drawPicture(HDC dc, const Picture& picture, const RECT& area);
// Paints what lies behind a child window (its parent's picture or face) into `dc`.
void paintParentBackground(HWND child, HDC dc);
// A brush of what lies behind a child window, for its WM_CTLCOLOR* answer.
class BehindBrush {
public:
    HBRUSH get(HWND child);
    void reset();

private:
    Bitmap bitmap_;
    Brush brush_;
};
// Asks for a control to be repainted. A window that does not show now is
// painted whole when it shows, so it is left alone: under Wine each request
// is a round trip to the server, and hidden panels are refreshed all the time.
void invalidate(HWND hwnd, BOOL erase = FALSE);
// Registers the common control classes the runtime's windows use (the
// manifest asks for version 6); doing it again does no harm.
void registerCommonControls();
// What a child control tells its parent (commands, notifications, paint and
// colour requests). A control that holds others passes these on to the
// window, where the controls are looked up.
bool isParentNotice(UINT msg);
// The flat fallback for a missing picture: a face colour and the caption.
void drawFallback(HDC dc, const RECT& area, const std::string& caption, HFONT font, bool raised, bool hot);

// One control of a window. Each kind is a subclass; the runtime does geometry,
// visibility, enabled state and plain texts, and asks the kind for the rest.
class Control {
public:
    Control(Win32Ui& ui, WindowRec& window, const ControlData& data, int id);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Makes the control's window (if it has one) in `host` at its place.
    virtual void create() = 0;
    // True when its children are real child windows of it (picture box, tab
    // control); otherwise children lie beside it, offset by its position.
    virtual bool holdsChildren() const { return false; }
    // True when a child on `page` shows (tab controls show the current page only).
    virtual bool showsPage(int page) const { (void)page; return true; }

    // Properties; each returns false when the kind leaves it to the runtime.
    virtual bool readInt(Prop prop, int& value);
    virtual bool writeInt(Prop prop, int value);
    virtual bool readText(Prop prop, std::string& value);
    virtual bool writeText(Prop prop, const std::string& value);
    virtual bool writeReal(Prop prop, double value);

    // Notifications from its window (WM_COMMAND code, WM_NOTIFY, WM_TIMER).
    virtual void command(int code) { (void)code; }
    virtual LRESULT notify(NMHDR* header) { (void)header; return 0; }
    virtual void timer() {}
    // Height to give the window for `height` (a combo box adds its drop-down).
    virtual int windowHeight(int height) const { return height; }
    // The pop-up menu of a Menu control.
    virtual HMENU menu() const { return nullptr; }
    // The brush for WM_CTLCOLOR*: null for the system's default. Check boxes
    // and group boxes take what lies behind them, so they sit on any page.
    virtual HBRUSH backgroundBrush() { return nullptr; }
    // The control moved or its page changed: forget what was behind it.
    virtual void moved() {}
    // True when the control places itself along its window's edge (a status
    // bar): the runtime tells it of each size change instead of placing it.
    virtual bool docked() const { return false; }

    // Makes a child window of `cls` in the host at the control's place, with
    // the control's font and command id; remembers it in `hwnd`.
    HWND createWindow(const wchar_t* cls, const std::string& text, DWORD style, DWORD exStyle = 0);
    // Raises an event of this control (queued; run after the current handler).
    void raise(Event event);
    HFONT font() const;
    const Picture& picture(size_t index) const;  // the control's `pictures`
    bool hasEvent(Event event) const;

    Win32Ui& ui;
    WindowRec& window;
    const ControlData& data;
    const int id;  // command id (and timer id)
    HWND hwnd = nullptr;
    HWND host = nullptr;        // the Win32 parent window
    int offsetX = 0, offsetY = 0;  // where its data parent's origin lies in the host
    int left, top, width, height;  // relative to the data parent
    bool shown = true;             // its own visible flag
    bool disabled;                 // its own disabled flag
};

// What a few kinds do beyond a control's own; the runtime asks a control for
// them by dynamic_cast, and a control of another kind does nothing.
// The report list's items (column 0).
class ItemList {
public:
    virtual int itemCount() = 0;
    virtual int addItem(const std::string& caption) = 0;
    virtual std::string itemText(int item, int column) = 0;
    virtual void setItemText(int item, int column, const std::string& text) = 0;
    virtual void deleteItem(int item) = 0;

protected:
    ~ItemList() = default;
};
// The tree view's tick boxes, one per item.
class TickBoxes {
public:
    virtual int ticked(int item) = 0;
    virtual void setTicked(int item, int checked) = 0;

protected:
    ~TickBoxes() = default;
};
// The status bar's parts.
class BarParts {
public:
    virtual void setPartText(int part, const std::string& text) = 0;

protected:
    ~BarParts() = default;
};

// The factory: one function per kind, chosen by makeControl.
using ControlMaker = std::unique_ptr<Control> (*)(Win32Ui&, WindowRec&, const ControlData&, int id);
std::unique_ptr<Control> makeControl(Win32Ui& ui, WindowRec& window, const ControlData& data, int id);
std::unique_ptr<Control> makePictureBox(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeLabel(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeTransparentLabel(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makePictureButton(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeButton(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeTabControl(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeCheckBox(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeEdit(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeGroupBox(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeTimer(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeComboBox(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeReportList(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeStatusBar(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeRule(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeMenu(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeMenuItem(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeTreeView(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeChart(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeUsageBar(Win32Ui&, WindowRec&, const ControlData&, int);
std::unique_ptr<Control> makeBrowser(Win32Ui&, WindowRec&, const ControlData&, int);
// A framed, empty static: what a kind shows until it is built.
std::unique_ptr<Control> makePlaceholder(Win32Ui&, WindowRec&, const ControlData&, int);

}  // namespace ql::win32
