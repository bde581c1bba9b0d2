// The window runtime: windows and controls built from window data, their
// properties and events, timers, message boxes, the tray icon and menus.
// Both runtimes (Win32 and in-memory) implement `Ui` from the same data.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ql {

struct Program;

// What the user did to a window's tray icon; the system may send other codes.
enum class TrayCode : int {
    LeftClick = 1,
    RightClick = 3,
};

using Handler = void (*)(Program&);
using TrayHandler = void (*)(Program&, TrayCode code);

enum class Event {
    Created,
    Destroyed,
    Resized,
    MouseMoved,
    Click,
    Tick,
    LostFocus,
    SelectionChanged,
    TabChanged,
    StatusTextChanged,
    DisplayChanged,  // the screen's size changed; raised to every loaded window
};

enum class Kind {
    PictureBox,        // a skin picture; may hold other controls
    Label,             // static text, opaque
    TransparentLabel,  // static text drawn over its parent's picture
    PictureButton,     // a button drawn from its pictures (normal, pointer over it[, pressed])
    Button,            // a push button with a caption
    TabControl,        // `items` are the page captions
    CheckBox,
    Edit,              // single-line edit box
    PasswordEdit,      // single-line edit box that shows "*"
    MultiLineEdit,     // read-only multi-line text with a vertical scroll bar
    GroupBox,          // holds other controls
    Timer,             // not shown; `interval` in ms, 0 = stopped
    ComboBox,          // drop-down list; `items`
    TreeView,          // one level of items with tick boxes; `items`
    ReportList,        // one column, headed by `caption`
    Chart,             // two items; `caption` is the title, `items` the legends
    UsageBar,          // graphical bar, range 0..100
    Browser,           // embedded web browser
    StatusBar,
    Rule,              // a thin line
    Menu,              // pop-up menu; its items are MenuItem controls
    MenuItem,          // `caption`; parent is the Menu
};

enum class Frame { None, Fixed, Sizable };

struct Binding {
    Event event;
    Handler handler;
};

struct Font {
    std::string face;   // empty = the runtime's default UI font
    int height = 0;     // character height in pixels, 0 = default
    bool bold = false;
};

struct ControlData {
    std::string name;
    Kind kind = Kind::Label;
    std::string parent;  // a control of the same window; empty = the window
    int page = -1;       // when the parent is a tab control: the page index
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;             // caption, text, title or list heading
    std::vector<std::string> items;  // combo, tab, tree and chart items
    int interval = 0;                // timers
    bool disabled = false;
    Font font;
    std::vector<std::string> pictures;  // skin asset names (normal, pointer over it[, pressed])
    std::string address;                // browsers: the page shown at creation
    std::vector<int> partWidths;        // status bars: each part's width, -1 = the rest
    std::vector<Binding> events;

    ControlData& on(Event event, Handler handler) { events.push_back({event, handler}); return *this; }
    ControlData& onPage(int index) { page = index; return *this; }
    ControlData& withItems(std::vector<std::string> list) { items = std::move(list); return *this; }
    ControlData& withInterval(int ms) { interval = ms; return *this; }
    ControlData& withFont(std::string face, int pixelHeight = 0, bool isBold = false) {
        font = {std::move(face), pixelHeight, isBold};
        return *this;
    }
    ControlData& withPictures(std::vector<std::string> names) { pictures = std::move(names); return *this; }
    template <std::size_t N>
    ControlData& withPictures(const char* const (&names)[N]) {
        pictures.assign(std::begin(names), std::end(names));
        return *this;
    }
    ControlData& startDisabled() { disabled = true; return *this; }
    ControlData& withAddress(std::string page) { address = std::move(page); return *this; }
    // Status bars: the parts from left to right, each its width (-1 = the
    // rest of the bar) and its first text.
    ControlData& withParts(std::vector<std::pair<int, std::string>> parts) {
        partWidths.clear(), items.clear();
        for (auto& part : parts) partWidths.push_back(part.first), items.push_back(std::move(part.second));
        return *this;
    }
    // Dragging the control with the mouse moves its whole window (the title
    // strip of a window without a system frame).
    ControlData& movesWindow() { dragsWindow = true; return *this; }
    bool dragsWindow = false;
};

inline ControlData control(Kind kind, std::string_view name, std::string_view parent, int left, int top, int width,
                           int height, std::string caption = {}) {
    ControlData c;
    c.kind = kind;
    c.name = name;
    c.parent = parent;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.caption = std::move(caption);
    return c;
}

struct WindowData {
    std::string name;
    int width = 0, height = 0;
    Frame frame = Frame::None;
    std::string caption;
    bool visible = true;
    std::string background;  // skin asset name, may be empty
    std::vector<ControlData> controls;
    std::vector<Binding> events;
    TrayHandler trayHandler = nullptr;
    int left = 50, top = 50;

    // How the window meets the desktop.
    // A warning: shown above all other windows and brought to the front,
    // centred on the work area.
    bool inFront = false;
    // A notice that appears by itself: shown above other windows without
    // taking the keyboard focus from the window the user is typing in.
    bool withoutFocus = false;
    // A tool strip besides: no taskbar button, and a click on it does not
    // make it the active window either.
    bool toolStrip = false;
    // The button Enter presses (it has the focus when the window opens) and
    // the one Esc presses; empty: none.
    std::string defaultButton{};
    std::string cancelButton{};
    // The control a close request (Alt+F4, the system's close command)
    // presses; empty: the cancel button. A window with neither closes when
    // it has a system frame and stays when it has none.
    std::string closeControl{};
    // A window without a system frame: the top band of its own background,
    // this many pixels high, is its title bar. Dragging it moves the window;
    // the controls on it keep their own clicks, and labels let the press
    // through to it. 0: none.
    int titleBand = 0;

    WindowData& withCaption(std::string text) { caption = std::move(text); return *this; }
    WindowData& startHidden() { visible = false; return *this; }
    WindowData& withBackground(std::string picture) { background = std::move(picture); return *this; }
    WindowData& withControls(std::vector<ControlData> list) { controls = std::move(list); return *this; }
    WindowData& on(Event event, Handler handler) { events.push_back({event, handler}); return *this; }
    WindowData& onTray(TrayHandler handler) { trayHandler = handler; return *this; }
    WindowData& showInFront() { inFront = true; return *this; }
    WindowData& showWithoutFocus() { withoutFocus = true; return *this; }
    WindowData& asToolStrip() { toolStrip = true; return *this; }
    WindowData& withDefaultButton(std::string_view button) { defaultButton = button; return *this; }
    WindowData& withCancelButton(std::string_view button) { cancelButton = button; return *this; }
    WindowData& withCloseControl(std::string_view control) { closeControl = control; return *this; }
    WindowData& withTitleBand(int pixels) { titleBand = pixels; return *this; }
};

// A window of the given size and frame: shown when loaded, no caption, no
// picture, no controls; the setters above add the rest.
inline WindowData windowData(std::string name, int width, int height, Frame frame) {
    WindowData w;
    w.name = std::move(name);
    w.width = width;
    w.height = height;
    w.frame = frame;
    return w;
}

// The control a close request on the window presses; empty: none.
inline const std::string& closeRequestControl(const WindowData& w) {
    return w.closeControl.empty() ? w.cancelButton : w.closeControl;
}

// A rectangle of the screen, in pixels; right and bottom lie just outside.
struct ScreenArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A window, or one of its controls when `control` is not empty. It names
// them without holding the names: the names are constants of the program, or
// texts that outlive the call the Ref is made for, so the program's named
// controls are constant data (no code runs at start to build them).
struct Ref {
    std::string_view window;
    std::string_view control;
};

enum class Prop {
    Left, Top, Width, Height,
    Visible, Disabled,
    Caption, Text, Ticked,
    SelectedIndex, CurrentTab, SelectedItem,
    Address, Interval,
    Title, CurrentItem, ItemValue, BarPosition,
    WindowState,  // a window's: 0 normal, 1 minimised, 4 maximised
    StatusText,   // a browser's status text, read; empty when it has none
};

class Ui {
public:
    virtual ~Ui() = default;

    // Creates the start window as loadWindow does. Destroying it ends the
    // program (the Win32 runtime's message loop, run by its entry, returns).
    virtual void loadStartWindow(const std::string& window) = 0;

    virtual void loadWindow(const std::string& window, const std::string& owner, bool modal) = 0;
    virtual void destroyWindow(const std::string& window) = 0;
    virtual bool isLoaded(const std::string& window) const = 0;

    virtual int readInt(const Ref& ref, Prop prop) = 0;
    virtual void writeInt(const Ref& ref, Prop prop, int value) = 0;
    virtual std::string readText(const Ref& ref, Prop prop) = 0;
    virtual void writeText(const Ref& ref, Prop prop, const std::string& value) = 0;
    virtual void writeReal(const Ref& ref, Prop prop, double value) = 0;

    virtual void messageBox(const std::string& text, const std::string& title) = 0;
    virtual void setFocus(const Ref& control) = 0;
    virtual void moveAndResize(const Ref& ref, std::optional<int> left, std::optional<int> top,
                               std::optional<int> width = std::nullopt,
                               std::optional<int> height = std::nullopt) = 0;
    virtual int screenWidth() = 0;
    virtual int screenHeight() = 0;
    // The screen less the taskbar (on whichever edge it lies).
    virtual ScreenArea workArea() = 0;
    // The width in pixels the text takes on one line in the control's font.
    virtual int textWidth(const Ref& control, const std::string& text) = 0;
    virtual int pointerX() = 0;

    // Puts up the window's tray icon, the program's own icon, with its tip.
    virtual void setTrayIcon(const std::string& window, const std::string& tip) = 0;
    // Takes the window's tray icon down; nothing if none is up.
    virtual void removeTrayIcon(const std::string& window) = 0;
    virtual void popupMenu(const std::string& window, const std::string& menu) = 0;

    // Tree view with tick boxes.
    virtual int treeItemChecked(const Ref& tree, int item) = 0;
    virtual void setTreeItemChecked(const Ref& tree, int item, int checked) = 0;

    // Report list (column 0 only).
    virtual int listItemCount(const Ref& list) = 0;
    virtual int addListItem(const Ref& list, const std::string& caption = "") = 0;
    virtual std::string listItemText(const Ref& list, int item, int column) = 0;
    virtual void setListItemText(const Ref& list, int item, int column, const std::string& text) = 0;
    virtual void deleteListItem(const Ref& list, int item) = 0;

    // Status bar: replaces the text of one part (counted from 0).
    virtual void setStatusText(const Ref& statusBar, int part, const std::string& text) = 0;

    // The window takes the bitmap's outline; pixels of `transparent` are cut out.
    virtual void setWindowShape(const std::string& window, const std::string& bitmap,
                                unsigned transparent) = 0;
};

}  // namespace ql
