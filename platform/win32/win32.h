// The Win32 runtime's own declarations: the window runtime (Win32Ui), its
// controls (one class per kind, made by makeControl), and the system services
// (Win32System). The only header that includes <windows.h>; text is UTF-8 in
// the program and UTF-16 at the API, converted here.
#pragma once

#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef WINVER
#define WINVER 0x0601
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/system.h"
#include "platform/window.h"

namespace ql::win32 {

std::wstring wide(const std::string& utf8);
std::string narrow(const std::wstring& text);
std::string narrow(const wchar_t* text, int length);
std::string windowText(HWND hwnd);

// A function of a library loaded at run time; null when it is not there.
template <class F>
F procAddress(HMODULE module, const char* name) {
    return module ? reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}

// Messages of our own.
const UINT trayCallbackMessage = WM_APP + 1;
const UINT drainEventsMessage = WM_APP + 2;

class Win32Ui;
struct WindowRec;

// A picture loaded from an asset (BMP, or PNG/JPEG/GIF through WIC).
struct Picture {
    HBITMAP bitmap = nullptr;
    int width = 0, height = 0;
};
Picture loadPicture(const std::string& bytes);
// A compressed picture (PNG and the other formats the system reads).
Picture loadThroughWic(const std::string& bytes);
// Draws the picture at the top left of `area`; false when there is none.
bool drawPicture(HDC dc, const Picture& picture, const RECT& area);
// Paints what lies behind a child window (its parent's picture or face) into `dc`.
void paintParentBackground(HWND child, HDC dc);
// A brush of what lies behind a child window, for its WM_CTLCOLOR* answer.
class BehindBrush {
public:
    BehindBrush() = default;
    ~BehindBrush() { reset(); }
    BehindBrush(const BehindBrush&) = delete;
    BehindBrush& operator=(const BehindBrush&) = delete;
    HBRUSH get(HWND child);
    void reset();

private:
    HBITMAP bitmap_ = nullptr;
    HBRUSH brush_ = nullptr;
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

    // Tree view and report list operations; kinds without them do nothing.
    virtual int treeItemChecked(int item) { (void)item; return 0; }
    virtual void setTreeItemChecked(int item, int checked) { (void)item, (void)checked; }
    virtual int listItemCount() { return 0; }
    virtual int addListItem(const std::string& caption) { (void)caption; return -1; }
    virtual std::string listItemText(int item, int column) { (void)item, (void)column; return ""; }
    virtual void setListItemText(int item, int column, const std::string& text) { (void)item, (void)column, (void)text; }
    virtual void deleteListItem(int item) { (void)item; }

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

// The factory: one function per kind, dispatched in control_factory.cpp.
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

// A loaded window.
struct WindowRec {
    Win32Ui* ui = nullptr;
    const WindowData* data = nullptr;
    long long serial = 0;
    HWND hwnd = nullptr;
    std::string owner;
    bool modal = false;
    std::vector<std::unique_ptr<Control>> controls;
    std::map<std::string, Picture> pictures;  // by asset name, freed with the window
    bool trayUp = false;
    HICON trayIcon = nullptr;
    std::wstring trayTip;
    HMENU openMenu = nullptr;

    Control* find(const std::string& name) const;
    Control* byId(int id) const;
    const Picture& picture(Win32Ui& ui, const std::string& name);
};

class Win32Ui : public Ui {
public:
    Win32Ui(HINSTANCE instance, std::vector<WindowData> windows, Assets& assets);
    ~Win32Ui() override;
    void attach(Program& program) { program_ = &program; }
    // Runs until the start window is destroyed; gives the exit code.
    int runMessageLoop();

    // --- Ui ---
    void loadStartWindow(const std::string& window) override;
    void loadWindow(const std::string& window, const std::string& owner, bool modal) override;
    void destroyWindow(const std::string& window) override;
    bool isLoaded(const std::string& window) const override;
    int readInt(const Ref& ref, Prop prop) override;
    void writeInt(const Ref& ref, Prop prop, int value) override;
    std::string readText(const Ref& ref, Prop prop) override;
    void writeText(const Ref& ref, Prop prop, const std::string& value) override;
    void writeReal(const Ref& ref, Prop prop, double value) override;
    void messageBox(const std::string& text, int flags, const std::string& title) override;
    void setFocus(const Ref& control) override;
    void moveAndResize(const Ref& ref, std::optional<int> left, std::optional<int> top,
                       std::optional<int> width, std::optional<int> height) override;
    int screenWidth() override;
    int screenHeight() override;
    int pointerX() override;
    void setTrayIcon(const std::string& window, const std::string& icon, const std::string& tip) override;
    void setTrayIcon(const std::string& window) override;
    void popupMenu(const std::string& window, const std::string& menu) override;
    int treeItemChecked(const Ref& tree, int item) override;
    void setTreeItemChecked(const Ref& tree, int item, int checked) override;
    int listItemCount(const Ref& list) override;
    int addListItem(const Ref& list, const std::string& caption) override;
    std::string listItemText(const Ref& list, int item, int column) override;
    void setListItemText(const Ref& list, int item, int column, const std::string& text) override;
    void deleteListItem(const Ref& list, int item) override;
    void setWindowShape(const std::string& window, const std::string& bitmap, unsigned transparent) override;

    // --- for the controls ---
    HINSTANCE instance() const { return instance_; }
    Assets& assets() { return assets_; }
    HFONT font(const Font& font);
    // Queues a user event; handlers run one at a time, after the current one.
    void raise(const WindowRec& window, const std::string& control, Event event);
    void raiseTray(const WindowRec& window, int code);
    // A timer's tick (from WM_TIMER of its window).
    void tick(WindowRec& window, const std::string& timer);
    // Runs the queued events (from the message loop, never inside a handler).
    void drainQueued();
    // The user closes a window through its system frame.
    void raiseClose(const WindowRec& window);
    // True while the program itself is changing windows or controls: the
    // notifications Win32 sends for such changes raise no event.
    bool codeIsWriting() const { return codeWriting_ > 0; }
    // Shows and enables every control of the window as its flags, its data
    // parents and the current tab pages say.
    void applyStates(WindowRec& window);
    // Puts every control of the window at its place (after a container moved).
    void placeControls(WindowRec& window);

    LRESULT windowMessage(WindowRec& window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Pending {
        enum What { ControlEvent, WindowEvent, Tray, Close } what;
        long long serial;
        std::string control;
        Event event;
        int code;
    };
    struct Writing;  // marks a change made by the program's code

    WindowRec* find(const std::string& window) const;
    WindowRec* find(long long serial) const;
    Control* find(const Ref& ref) const;
    const WindowData* data(const std::string& window) const;
    void fireNow(WindowRec* window, const std::string& control, Event event);
    void queue(Pending event);
    void removeTray(WindowRec& window);
    void addTray(WindowRec& window, DWORD message);
    void endProgram();
    bool effectiveShown(const WindowRec& window, const Control& control) const;
    bool effectiveEnabled(const WindowRec& window, const Control& control) const;
    void place(Control& control);
    void layout(WindowRec& window, Control& control);

    HINSTANCE instance_;
    std::vector<WindowData> windowData_;
    Assets& assets_;
    Program* program_ = nullptr;
    std::vector<std::unique_ptr<WindowRec>> windows_;
    long long nextSerial_ = 1;
    std::string startWindow_;
    bool ended_ = false;
    HWND dispatcher_ = nullptr;  // a message-only window that runs queued events
    std::deque<Pending> pending_;
    bool drainPosted_ = false;
    int running_ = 0;  // a handler is running
    int codeWriting_ = 0;
    UINT taskbarCreated_ = 0;
    std::map<std::string, HFONT> fonts_;
    std::map<std::wstring, bool> faceInstalled_;
};

class Win32System : public System {
public:
    Win32System();
    ~Win32System() override;

    // Clock
    DateTime now() override;
    std::string dateTimeText(const DateTime& when) override;
    // Files
    std::string runDirectory() override;
    std::string exeFileName() override;
    std::string findFile(const std::string& pattern, FileMask mask, int flags, int& state) override;
    void endFileSearch(int& state) override;
    bool deleteFile(const std::string& path) override;
    std::string GetWindowsDirectoryA() override;
    // Registry
    std::string readRegistryText(RegistryRoot root, const std::string& path) override;
    bool registryValueExists(RegistryRoot root, const std::string& path) override;
    // Sound
    void playMidi(const std::string& midiFile) override;
    void stopMusic() override;
    // Services
    void enableVisualStyles(int on) override;
    void dialConnection(const std::string& connection, const std::string& user, const std::string& password) override;
    void addAutostartEntry(const std::string& name, const std::string& command) override;
    void removeAutostartEntry(const std::string& name) override;
    std::string protectSecret(const std::string& plain) override;
    std::string unprotectSecret(const std::string& protectedText) override;
    void openControlPanelPage(ControlPanelPage page) override;
    void deleteJunkFiles(JunkArea area) override;
    void clearHistory(HistoryTrace trace) override;
    void cpuInfo(CpuInfoRecord& record) override;
    void diskInfo(DiskInfoRecord& record) override;
    int physicalMemoryMb(MemoryFigure which) override;
    int cpuUsagePercent() override;
    void openUrl(const std::string& address) override;
    void shutdownSystem(ShutdownMode mode, bool forced) override;
    void runProgram(const std::string& program, bool wait) override;
    // Assets: RCDATA resources by name.
    std::string assetBytes(const std::string& name) override;

    // State of a family of services, made by that family's file when it
    // first needs it and freed by the deleter it gives.
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;
    struct ToolsState;
    struct SchedulerState;
    Owned<ToolsState> tools{nullptr, nullptr};
    Owned<SchedulerState> scheduler{nullptr, nullptr};
};

}  // namespace ql::win32
