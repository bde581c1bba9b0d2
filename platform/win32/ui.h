// The window runtime over Win32: the loaded windows, their properties and
// the user events, queued while a handler runs and run after it returns.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/dispatcher.h"
#include "platform/win32/api.h"
#include "platform/win32/controls.h"
#include "platform/win32/handles.h"
#include "platform/window.h"

namespace ql::win32 {

// The message the tray icon sends to its window.
const UINT trayCallbackMessage = WM_APP + 1;
// The timer of a window whose tray icon the shell refused (control timers
// use their command ids, see control_id.h).
const UINT_PTR trayRetryTimer = 1;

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
    Icon trayIcon;
    bool trayVersion4 = false;  // the shell sends version-4 notifications
    TrayRetry trayRetry;        // of an icon the shell refused
    std::wstring trayTip;
    HMENU openMenu = nullptr;
    HHOOK boxHook = nullptr;  // while a message box it raised has not shown yet
    int showCommand = SW_SHOW;  // how loadWindow shows it (its created event may ask for maximised)

    Control* find(std::string_view name) const;
    Control* byId(int id) const;
    const Picture& picture(Win32Ui& ui, const std::string& name);
};

class Win32Ui : public Ui, private EventSink {
public:
    Win32Ui(HINSTANCE instance, std::vector<WindowData> windows, Assets& assets);
    ~Win32Ui() override;
    void attach(Program& program) { program_ = &program, dispatcher_.attach(program); }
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
    void messageBox(const std::string& text, const std::string& title) override;
    void setFocus(const Ref& control) override;
    void moveAndResize(const Ref& ref, std::optional<int> left, std::optional<int> top,
                       std::optional<int> width, std::optional<int> height) override;
    int screenWidth() override;
    int screenHeight() override;
    ScreenArea workArea() override;
    int textWidth(const Ref& control, const std::string& text) override;
    int pointerX() override;
    void setTrayIcon(const std::string& window, const std::string& tip) override;
    void removeTrayIcon(const std::string& window) override;
    void popupMenu(const std::string& window, const std::string& menu) override;
    int treeItemChecked(const Ref& tree, int item) override;
    void setTreeItemChecked(const Ref& tree, int item, int checked) override;
    int listItemCount(const Ref& list) override;
    int addListItem(const Ref& list, const std::string& caption) override;
    std::string listItemText(const Ref& list, int item, int column) override;
    void setListItemText(const Ref& list, int item, int column, const std::string& text) override;
    void deleteListItem(const Ref& list, int item) override;
    void setStatusText(const Ref& statusBar, int part, const std::string& text) override;
    void setWindowShape(const std::string& window, const std::string& bitmap, unsigned transparent) override;

    // --- for the controls ---
    HINSTANCE instance() const { return instance_; }
    Assets& assets() { return assets_; }
    HFONT font(const Font& font);
    // Queues a user event; handlers run one at a time, after the current one.
    void raise(const WindowRec& window, const std::string& control, Event event);
    // A tray icon event; `anchor` is where the shell says its menu belongs.
    void raiseTray(const WindowRec& window, int code, std::optional<POINT> anchor);
    // A timer's tick (from WM_TIMER of its window).
    void tick(WindowRec& window, const std::string& timer);
    // Runs the queued events that may run now (from the message posted to
    // the dispatcher window).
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
    // Tab and Shift+Tab in one of our windows: the focus moves to the next
    // control in reading order. False when the key is not ours to handle.
    bool tabKey(const MSG& msg);

private:
    struct Writing;   // marks a change made by the program's code
    struct Messages;  // one handler per window message (window_messages.cpp)

    WindowRec* find(std::string_view window) const;
    WindowRec* find(long long serial) const;
    Control* find(const Ref& ref) const;
    const WindowData* data(const std::string& window) const;
    // --- EventSink ---
    void deliver(const QueuedEvent& event) override;
    bool timerRuns(long long window, const std::string& timer) override;
    void wake() override;
    // loadWindow's steps.
    void showAgain(WindowRec& window);
    bool createFrame(WindowRec& window, HWND owner);
    void createControls(WindowRec& window);
    void showLoaded(WindowRec& window);
    void removeTray(WindowRec& window);
    bool addTray(WindowRec& window, DWORD message);
    // addTray; when the shell refuses, retryTray tries again every little while.
    void addTrayOrRetry(WindowRec& window, DWORD message);
    void retryTray(WindowRec& window);
    // The control of `window` whose window is `hwnd` or holds it.
    Control* controlHolding(WindowRec& window, HWND hwnd) const;
    // Clicks a button of the window from the keyboard (Enter, Esc).
    void pressButton(WindowRec& window, const std::string& button);
    void endProgram();
    bool effectiveShown(const WindowRec& window, const Control& control) const;
    bool effectiveEnabled(const WindowRec& window, const Control& control) const;
    void place(Control& control);
    void layout(WindowRec& window, Control& control);
    SIZE screenSize();

    HINSTANCE instance_;
    std::vector<WindowData> windowData_;
    Assets& assets_;
    Program* program_ = nullptr;
    std::vector<std::unique_ptr<WindowRec>> windows_;
    long long nextSerial_ = 1;
    std::string startWindow_;
    bool ended_ = false;
    EventDispatcher dispatcher_{*this};
    HWND dispatcherWindow_ = nullptr;  // a message-only window that drains the queue
    bool drainPosted_ = false;
    int codeWriting_ = 0;
    UINT taskbarCreated_ = 0;
    UINT showRequest_ = 0;  // a second start asks for the main window
    std::optional<POINT> menuAnchor_;  // while a tray event's handler runs
    // Fonts made for the controls; an empty one stands for the stock GUI
    // font, which is never deleted.
    std::map<std::string, GdiFont> fonts_;
    std::map<std::wstring, bool> faceInstalled_;
    std::optional<SIZE> screen_;  // the screen's size in pixels, until the display changes
};

}  // namespace ql::win32
