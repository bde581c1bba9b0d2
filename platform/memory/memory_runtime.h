// The in-memory runtime: windows and controls as plain data, a virtual clock
// whose advance() fires due timer ticks in time order, user actions raised as
// events, and every system call recorded in order. Used by the tests.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dispatcher.h"
#include "platform/system.h"
#include "platform/window.h"

namespace ql::memory {

struct Call {
    std::string name;
    std::vector<std::string> args;
    std::string str() const;  // name(arg,arg)
};

// What both halves of the runtime share: virtual time and the call record.
struct Machine {
    long long nowMs = 0;
    DateTime base{2026, 1, 1, 12, 0, 0};
    // The file name the program runs under.
    std::string exeName = "quorlin.exe";
    std::vector<Call> calls;
    // Told of each call as it is recorded, so that a test can look at the
    // program's state at that moment (say, a label's text before a job).
    std::function<void(const Call&)> onRecord;
    // Run once, while the next message box is open. Boxes return at once;
    // inside this the box is open, its owner takes no input, and the events
    // the test causes (advance the clock, click another window) run as a
    // Win32 modal loop runs them.
    std::function<void()> whileBoxOpen;
    void record(std::string name, std::vector<std::string> args = {}) {
        calls.push_back({std::move(name), std::move(args)});
        if (onRecord) onRecord(calls.back());
    }
    DateTime localNow() const;
};

class MemoryUi : public Ui, private EventSink {
public:
    MemoryUi(Machine& machine, std::vector<WindowData> windows);
    ~MemoryUi() override;
    void attach(Program& program) { program_ = &program, dispatcher_.attach(program); }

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
    int screenWidth() override { return screenWidth_; }
    int screenHeight() override { return screenHeight_; }
    ScreenArea workArea() override;
    // Each character in the control's font (12 pixels unless the data says
    // otherwise): a Chinese one as wide as the font is high, a Latin one half.
    int textWidth(const Ref& control, const std::string& text) override;
    int pointerX() override { return pointerX_; }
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

    // --- the test's side: time ---
    void advance(long long ms);  // fires due ticks in time order
    bool ended() const { return ended_; }

    // --- the test's side: user actions (each false when the user could not do it) ---
    bool click(const std::string& window, const std::string& control);
    bool focus(const std::string& window, const std::string& control);  // lostFocus to the old one
    bool type(const std::string& window, const std::string& control, const std::string& text);
    bool select(const std::string& window, const std::string& combo, int index);  // selectionChanged
    bool selectTab(const std::string& window, const std::string& tab, int index);  // tabChanged
    bool tickTreeItem(const std::string& window, const std::string& tree, int item, bool ticked);
    bool selectListItem(const std::string& window, const std::string& list, int item);
    void trayEvent(const std::string& window, int code);  // the code as the system sends it
    bool chooseMenuItem(const std::string& window, const std::string& item);  // from the open menu
    void mouseMoved(const std::string& window);
    // The user gives the window a new size (dragging its frame); resized follows.
    bool resize(const std::string& window, int width, int height);
    // The user follows a link inside a browser: its address changes, no event.
    bool browse(const std::string& window, const std::string& browser, const std::string& address);
    // The browser's status text changes (nullopt: it has none); statusTextChanged follows.
    bool changeStatusText(const std::string& window, const std::string& browser,
                          const std::optional<std::string>& text);
    // A key pressed in the active window (the one the user works in).
    enum class Key { Tab, ShiftTab, Enter, Escape };  // Enter and Escape as buttonForKey says
    bool press(Key key);
    // A close request (Alt+F4, the system's close command) on the window:
    // what its close control does, else a framed window closes. True when
    // something was done.
    bool close(const std::string& window);
    // Drags a control with the mouse by (dx, dy); true when the window moved.
    bool drag(const std::string& window, const std::string& control, int dx, int dy);
    // Drags from a point of the window's client area by (dx, dy); the press
    // lands where controlAt says. True when the window moved.
    bool dragAt(const std::string& window, int x, int y, int dx, int dy);
    void raise(const std::string& window, const std::string& control, Event event);

    // --- the test's side: looking ---
    std::vector<std::string> loadedWindows() const;  // in load order
    std::string ownerOf(const std::string& window) const;
    bool isModal(const std::string& window) const;
    double chartValue(const Ref& chart, int item);
    std::string focused() const;  // "window/control"
    // The control a mouse press at a point of the window's client area lands
    // on: the topmost shown one there, labels letting the press through to
    // what lies under them; empty: the window's own background; nullopt:
    // outside the window.
    std::optional<std::string> controlAt(const std::string& window, int x, int y) const;
    std::string activeWindow() const { return activeWindow_; }
    // What the screen shows: a control's caption as last painted, and
    // whether a shown window has been painted. The runtime paints when no
    // handler runs; a label written by a running handler, and a window shown
    // by one, are painted at once.
    std::string paintedCaption(const Ref& control) const;
    bool painted(const std::string& window) const;
    // The window each message box was raised over (the one whose handler ran).
    const std::vector<std::string>& messageBoxOwners() const { return messageBoxOwners_; }
    // The shell refuses the next `count` tries to put the tray icon up.
    void refuseTrayIcon(int count) { trayRefusals_ = count; }
    // The shell restarted (TaskbarCreated): its icons are gone.
    void restartShell();
    // Whether a window is kept above other windows.
    bool isTopmost(const std::string& window) const;
    std::string shapeOf(const std::string& window) const;
    // The text of one part of a status bar; nullopt when there is no such part.
    std::optional<std::string> statusPart(const Ref& statusBar, int part) const;
    struct TrayIcon {
        std::string window, tip;
    };
    std::optional<TrayIcon> trayIcon() const { return tray_; }
    std::optional<std::string> openMenu() const { return openMenu_; }
    void setScreen(int width, int height) { screenWidth_ = width, screenHeight_ = height; }
    // The display changes to a new size (a resolution change, a projector):
    // displayChanged follows for every loaded window.
    void changeDisplay(int width, int height);
    // The screen less the taskbar; by default the whole screen (no taskbar).
    void setWorkArea(ScreenArea area) { workArea_ = area; }
    void setPointerX(int x) { pointerX_ = x; }

private:
    struct ControlState;
    struct WindowState;
    WindowState* find(std::string_view window) const;
    WindowState* find(long long serial) const;
    ControlState* find(const Ref& ref) const;
    ControlState& need(const Ref& ref) const;
    const WindowData* data(const std::string& window) const;
    // Hands an event to the dispatcher, which runs it at once or queues it.
    void fire(WindowState* w, const ControlState* c, Event event);
    void fireWindow(WindowState* w, Event event);
    // --- EventSink ---
    void deliver(const QueuedEvent& event) override;
    bool timerRuns(long long window, const std::string& timer) override;
    void wake() override;
    bool usable(const std::string& window, const std::string& control);
    void paintPending();
    void activate(WindowState& w);
    bool tryTrayIcon();
    void scheduleTrayRetry(bool again);

    Machine& machine_;
    std::vector<WindowData> windowData_;
    Program* program_ = nullptr;
    EventDispatcher dispatcher_{*this};
    std::vector<std::unique_ptr<WindowState>> windows_;
    long long nextSerial_ = 1;
    std::string startWindow_;
    bool ended_ = false;
    std::optional<TrayIcon> tray_;
    std::optional<std::string> openMenu_;
    std::string focusWindow_, focusControl_;
    std::string activeWindow_;
    int screenWidth_ = 1024, screenHeight_ = 768, pointerX_ = 0;
    std::optional<ScreenArea> workArea_;
    std::vector<std::string> messageBoxOwners_;
    // The tray icon asked for but refused by the shell, and its retries.
    std::optional<TrayIcon> trayWanted_;
    int trayRefusals_ = 0;
    TrayRetry trayRetry_;
    long long trayRetryDue_ = -1;
};

class MemorySystem : public System {
public:
    // `assetNames`: the assets the program carries; any other name is refused.
    MemorySystem(Machine& machine, std::vector<std::string> assetNames)
        : machine_(machine), assetNames_(std::move(assetNames)) {}

    // Clock
    DateTime now() override { return machine_.localNow(); }
    std::string dateTimeText(const DateTime& when) override;
    // Files (real files; "\" maps to "/")
    std::string runDirectory() override { return runDirectory_; }
    std::string exeFileName() override { return machine_.exeName; }
    bool folderWritable(const std::string& folder) override;
    std::string localAppDataDirectory() override {
        ++appDataLookups_;
        return localAppData_;
    }
    bool makeFolder(const std::string& folder) override;
    // Records "findFiles(pattern,mask)", then "nextFile(N)" for each name
    // asked for and "endFileSearch(N)" when the search goes; N counts the
    // searches from 1.
    std::unique_ptr<FileSearch> findFiles(const std::string& pattern, FileMask mask) override;
    bool deleteFile(const std::string& path) override;
    std::string windowsFolder() override { return windowsFolder_; }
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
    // Assets: stand-ins "<asset:name>"; nothing for a name the program does
    // not carry, as the real runtime gives nothing for a missing resource.
    std::string assetBytes(const std::string& name) override;

    // What the test sets.
    std::string runDirectory_;
    std::string localAppData_;                   // empty: the system gives none
    std::vector<std::string> unwritableFolders_;  // as for a user without write rights there
    std::string windowsFolder_;
    // A registry value (a path's last part names the value, an empty one the
    // key's default value); reads and presence tests are recorded.
    void setRegistryText(RegistryRoot root, const std::string& path, const std::string& value);
    std::map<std::string, std::string> registry_;  // "root|path" in lower case -> value
    CpuInfoRecord cpu_;
    DiskInfoRecord disk_;
    int totalMemoryMb_ = 0, availableMemoryMb_ = 0, cpuUsage_ = 0;
    std::map<std::string, std::string> autostart_;  // the entries as the system holds them
    int secretOwner_ = 1;        // whose secrets protectSecret makes and unprotectSecret opens
    bool protectFails_ = false;  // protectSecret gives nothing, as when the system refuses

    // What the test reads: how often the memory and CPU figures were asked,
    // and the user's application-data folder.
    int factReads_ = 0;
    int appDataLookups_ = 0;

private:
    static std::string registryKey(RegistryRoot root, const std::string& path);
    Machine& machine_;
    std::vector<std::string> assetNames_;
    int searchesMade_ = 0;
};

// Maps a Windows-style path ("\" separators) to the native file system.
std::string nativePath(const std::string& path);

}  // namespace ql::memory
