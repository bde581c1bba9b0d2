/*
 * Keeps every open window and control as plain state in memory, built from the WindowData handed
 * to the constructor, and lets a test drive it the way a user would (click, type, drag, press
 * keys, let time pass) while the program's own calls read and write properties. User actions first
 * pass usable(), then change state and queue events through dispatcher_ as fire() builds them.
 * Delivery finds windows again by serial and controls by name, so an event for a window already
 * gone is dropped. Captions written while a handler runs stay dirty until paintPending() copies
 * them to what the screen shows. Destroying the start window ends the program and clears all
 * windows and tray state.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/memory/memory_runtime.h"
#include "platform/tab_order.h"

namespace ql::memory {

// Joins the arguments with bare commas: name "f" with args {"a","b"} gives "f(a,b)", and no args
// gives "f()".
std::string Call::str() const {
    std::string s = name + "(";
    for (size_t i = 0; i < args.size(); ++i) s += (i ? "," : "") + args[i];
    return s + ")";
}

// Live state of one control; ints and texts hold its properties by Prop, seeded by loadWindow, and
// data points into windowData_, which lives as long as this object.
struct MemoryUi::ControlState {
    const ControlData* data;
    std::map<Prop, int> ints;
    std::map<Prop, std::string> texts;
    // Keyed by the control's CurrentItem value at the time writeReal stored the number.
    std::map<int, double> itemValues;
    // One entry per tree item from the data, each 0 or 1.
    std::vector<int> treeTicks;
    // Column-0 text of each list row; the other columns are not kept.
    std::vector<std::string> listItems;
    std::vector<std::string> statusParts;
    std::optional<std::string> statusText;  // browsers: what the page says, if anything
    // Compared with machine_.nowMs by advance(); writeInt on Interval moves or stops it.
    long long due = -1;  // timers: the next tick, -1 = stopped
    // The lower value fires first when two timers share a due time.
    long long order = 0; // ties between timers due at once
    std::string paintedCaption{};  // what the screen shows
    bool dirty = false;          // written, not painted yet
};

// One loaded window; serial tells a reloaded window apart from an earlier one of the same name.
struct MemoryUi::WindowState {
    const WindowData* data;
    // Drawn from nextSerial_ on load and never reused; queued events carry it instead of a
    // pointer.
    long long serial;
    // Name of the owning window, or empty; destroyWindow takes owned windows down with their
    // owner.
    std::string owner;
    bool modal = false;
    int left, top, width, height;
    // Kept as 0 or 1 so readInt can return it as a property value.
    int visible = 0;
    int windowState = 0;
    bool painted = false;
    // Bitmap name last given to setWindowShape; empty until then.
    std::string shape;
    std::vector<ControlState> controls;
};

// The machine is held by reference and must outlive this object; the window data is moved in.
MemoryUi::MemoryUi(Machine& machine, std::vector<WindowData> windows)
    : machine_(machine), windowData_(std::move(windows)) {}
MemoryUi::~MemoryUi() = default;

// Linear search of the static window data by name; the first match wins and nullptr means no such
// window exists at all.
const WindowData* MemoryUi::data(const std::string& window) const {
    for (const auto& w : windowData_)
        if (w.name == window) return &w;
    return nullptr;
}

// Searches only loaded windows, in load order, so a window that is described but not loaded gives
// nullptr.
MemoryUi::WindowState* MemoryUi::find(std::string_view window) const {
    for (const auto& w : windows_)
        if (w->data->name == window) return w.get();
    return nullptr;
}

// Used after calls that may load or destroy windows, to tell whether a window still exists instead
// of trusting an older pointer.
MemoryUi::WindowState* MemoryUi::find(long long serial) const {
    for (const auto& w : windows_)
        if (w->serial == serial) return w.get();
    return nullptr;
}

// A missing window and a missing control both give nullptr.
MemoryUi::ControlState* MemoryUi::find(const Ref& ref) const {
    WindowState* w = find(ref.window);
    if (!w) return nullptr;
    for (auto& c : w->controls)
        if (c.data->name == ref.control) return &c;
    return nullptr;
}

// Like find but throws logic_error naming "window/control" when either part is missing.
MemoryUi::ControlState& MemoryUi::need(const Ref& ref) const {
    ControlState* c = find(ref);
    if (!c) throw std::logic_error("no control " + std::string(ref.window) + "/" + std::string(ref.control));
    return *c;
}

// Only queues the event; nothing is queued without a program, for a null window, or once the
// program has ended. The window travels as its serial and the control as its name, so deliver()
// looks both up again when the event runs.
void MemoryUi::fire(WindowState* w, const ControlState* c, Event event) {
    if (!program_ || !w || ended_) return;
    QueuedEvent e;
    e.what = c ? QueuedEvent::What::Control : QueuedEvent::What::Window;
    e.window = w->serial;
    e.control = c ? c->data->name : "";
    e.event = event;
    dispatcher_.raise(std::move(e));
}

// An event whose window has since been destroyed, or whose control is no longer found, runs no
// handler.
void MemoryUi::deliver(const QueuedEvent& e) {
    WindowState* w = find(e.window);
    if (!w) return;
    switch (e.what) {
        case QueuedEvent::What::Control:
            if (ControlState* c = find(Ref{w->data->name, e.control}))
                dispatcher_.runHandlers(e, c->data->events);  // window data outlives the window
            break;
        case QueuedEvent::What::Window: dispatcher_.runHandlers(e, w->data->events); break;
        case QueuedEvent::What::Tray: dispatcher_.runTrayHandler(e, w->data->trayHandler); break;
        // A queued close request destroys the window by name, owned windows included.
        case QueuedEvent::What::Close: destroyWindow(w->data->name); break;
    }
}

// True only for a known window and control whose due time is set; an unknown name gives false.
bool MemoryUi::timerRuns(long long window, const std::string& timer) {
    WindowState* w = find(window);
    ControlState* c = w ? find(Ref{w->data->name, timer}) : nullptr;
    return c && c->due >= 0;
}

// The message loop's turn: the events that waited run, then, once none is
// left to run, the screen is painted.
void MemoryUi::wake() {
    dispatcher_.drain();
    // Painting waits while any queued event could still run, so the screen shows a caption only
    // after its last handler is done.
    if (dispatcher_.atMessageLoop() && !dispatcher_.anyRunnable()) paintPending();
}

// The message loop paints once no handler runs.
void MemoryUi::paintPending() {
    // Every visible window counts as painted; only dirty captions are copied, so clean ones keep
    // what is shown.
    for (const auto& w : windows_) {
        if (w->visible) w->painted = true;
        for (auto& c : w->controls)
            if (c.dirty) c.paintedCaption = c.texts[Prop::Caption], c.dirty = false;
    }
}

void MemoryUi::fireWindow(WindowState* w, Event event) { fire(w, nullptr, event); }

// The name is kept so that destroying this window later ends the program.
void MemoryUi::loadStartWindow(const std::string& window) {
    startWindow_ = window;
    loadWindow(window, "", false);
}

void MemoryUi::loadWindow(const std::string& window, const std::string& owner, bool modal) {
    // The call is recorded even after the program has ended, when nothing else happens.
    machine_.record("loadWindow", {window, owner, modal ? "modal" : "modeless"});
    if (ended_) return;
    if (WindowState* open = find(window)) {  // an open window is shown, not made twice
        open->visible = 1;
        return;
    }
    const WindowData* d = data(window);
    // Loading a window with no data is a logic error, not a silent no-op.
    if (!d) throw std::logic_error("no window data for " + window);
    auto w = std::make_unique<WindowState>();
    w->data = d;
    w->serial = nextSerial_++;
    w->owner = owner;
    w->modal = modal;
    w->left = d->left, w->top = d->top, w->width = d->width, w->height = d->height;
    for (const auto& cd : d->controls) {
        // Each aggregate field is set here so that a new timer starts stopped (due -1) until its
        // interval is checked below.
        ControlState c{&cd, {}, {}, {}, {}, {}, {}, std::nullopt, -1, 0};
        c.ints[Prop::Left] = cd.left, c.ints[Prop::Top] = cd.top;
        c.ints[Prop::Width] = cd.width, c.ints[Prop::Height] = cd.height;
        c.ints[Prop::Disabled] = cd.disabled ? 1 : 0;
        c.ints[Prop::Visible] = 1;
        c.texts[Prop::Caption] = cd.caption;
        // The data caption counts as painted from the start, so it shows before any paint pass.
        c.paintedCaption = cd.caption;
        if (cd.kind == Kind::Chart) c.texts[Prop::Title] = cd.caption;
        if (cd.kind == Kind::TreeView) c.treeTicks.assign(cd.items.size(), 0);
        if (cd.kind == Kind::TabControl) c.ints[Prop::CurrentTab] = 0;
        if (cd.kind == Kind::Browser) c.texts[Prop::Address] = cd.address;  // shown with no code
        if (cd.kind == Kind::StatusBar) c.statusParts = cd.items;
        if (cd.kind == Kind::Timer) {
            c.ints[Prop::Interval] = cd.interval;
            // Shares the counter with window serials, so a timer loaded later always sorts after
            // earlier ones.
            c.order = nextSerial_++;
            // An interval of zero or less leaves the timer stopped; with nowMs 1000 and interval
            // 250 the first tick is due at 1250.
            if (cd.interval > 0) c.due = machine_.nowMs + cd.interval;
        }
        w->controls.push_back(std::move(c));
    }
    // The pointer and serial are taken before the unique_ptr is moved into windows_.
    WindowState* raw = w.get();
    long long serial = raw->serial;
    windows_.push_back(std::move(w));
    fireWindow(raw, Event::Created);
    // The window is found again by serial rather than through raw, so a window gone by the time
    // Created returns is neither shown nor activated.
    if ((raw = find(serial)) && d->visible) {
        raw->visible = 1;
        // Outside any handler the new window is painted at once; inside one it waits for the
        // message loop.
        if (!dispatcher_.running()) paintPending();
        // A window marked withoutFocus is shown but does not take the focus.
        if (!d->withoutFocus) activate(*raw);
    }
}

// The window becomes the one the user works in: it takes the keyboard focus
// (its default button, else the window itself), so the control that had it
// loses it.
void MemoryUi::activate(WindowState& w) {
    // With a usable default button, setFocus does the focus change and fires LostFocus itself;
    // otherwise the window alone holds the focus and the old control, if it still exists, is told
    // it lost it.
    activeWindow_ = w.data->name;
    if (!w.data->defaultButton.empty() && usable(w.data->name, w.data->defaultButton))
        return setFocus(Ref{w.data->name, w.data->defaultButton});
    std::string oldWindow = focusWindow_, oldControl = focusControl_;
    focusWindow_ = w.data->name, focusControl_.clear();
    if (ControlState* old = oldControl.empty() ? nullptr : find(Ref{oldWindow, oldControl}))
        fire(find(oldWindow), old, Event::LostFocus);
}

void MemoryUi::destroyWindow(const std::string& window) {
    WindowState* w = find(window);
    if (!w) return;
    // Destroying owned windows can itself end the program and clear every window, so the serial is
    // kept to find this window again afterwards.
    long long serial = w->serial;
    // Owned windows go with their owner, as on the real system.
    for (std::string owned; ; ) {
        owned.clear();
        for (const auto& o : windows_)
            if (o->owner == window) owned = o->data->name;
        if (owned.empty()) break;
        destroyWindow(owned);
    }
    if (!(w = find(serial))) return;
    machine_.record("destroyWindow", {window});
    // Destroyed is queued before the window leaves windows_.
    fireWindow(w, Event::Destroyed);
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [&](const auto& p) { return p->serial == serial; }),
                   windows_.end());
    // Focus and activation held by this window do not outlive it.
    if (focusWindow_ == window) focusWindow_.clear(), focusControl_.clear();
    if (activeWindow_ == window) activeWindow_.clear();
    if (openMenu_ && window == startWindow_) openMenu_.reset();
    // Losing the start window ends the program: no more events, every other window dropped, the
    // tray icon and any retry stopped.
    if (window == startWindow_) {
        ended_ = true;
        dispatcher_.end();
        windows_.clear();
        tray_.reset();  // the runtime takes the icon down when the program ends
        trayWanted_.reset();
        scheduleTrayRetry(false);
    }
}

bool MemoryUi::isLoaded(const std::string& window) const { return find(window) != nullptr; }

// Window properties come from WindowState and give 0 for an unknown window or property; an unknown
// control throws through need().
int MemoryUi::readInt(const Ref& ref, Prop prop) {
    if (ref.control.empty()) {
        WindowState* w = find(ref.window);
        if (!w) return 0;
        switch (prop) {
            case Prop::Left: return w->left;
            case Prop::Top: return w->top;
            case Prop::Width: return w->width;
            case Prop::Height: return w->height;
            case Prop::Visible: return w->visible;
            case Prop::WindowState: return w->windowState;
            default: return 0;
        }
    }
    ControlState& c = need(ref);
    auto it = c.ints.find(prop);
    if (it != c.ints.end()) return it->second;
    // A selection never set reads as -1, meaning nothing selected; other unset ints read as 0.
    if (prop == Prop::SelectedIndex || prop == Prop::SelectedItem) return -1;
    return 0;
}

// Writes to an unknown window are ignored, while writes to an unknown control throw.
void MemoryUi::writeInt(const Ref& ref, Prop prop, int value) {
    if (ref.control.empty()) {
        WindowState* w = find(ref.window);
        if (!w) return;
        switch (prop) {
            case Prop::Left: w->left = value; break;
            case Prop::Top: w->top = value; break;
            case Prop::Width: w->width = value; break;
            case Prop::Height: w->height = value; break;
            case Prop::Visible:
                // A window shown by code is painted at once, before the
                // handler goes on (the main window before the tray icon goes).
                if (value && !w->visible) w->painted = true;
                // Hiding clears painted, so showing the window again counts as a fresh paint.
                if (!value) w->painted = false;
                w->visible = value ? 1 : 0;
                break;
            case Prop::WindowState: w->windowState = value; break;
            default: break;
        }
        return;
    }
    ControlState& c = need(ref);
    c.ints[prop] = value;
    // Setting Interval restarts the timer from now: with nowMs 500 and value 100 the next tick is
    // due at 600; 0 or less stops it.
    if (prop == Prop::Interval) c.due = value > 0 ? machine_.nowMs + value : -1;
    // Disabling the focused control drops the focus from it, leaving only the window focused, and
    // fires no LostFocus.
    if (prop == Prop::Disabled && value && focusWindow_ == ref.window && focusControl_ == ref.control)
        focusControl_.clear();
}

std::string MemoryUi::readText(const Ref& ref, Prop prop) {
    // A window's text is its data caption whatever prop is asked, even after writes.
    if (ref.control.empty()) return find(ref.window) ? find(ref.window)->data->caption : "";
    ControlState& c = need(ref);
    if (prop == Prop::StatusText) return c.statusText.value_or("");
    if (prop == Prop::Text) prop = Prop::Caption;  // one text per control
    // operator[] inserts an empty entry for a text never written, so it reads as "".
    return c.texts[prop];
}

void MemoryUi::writeText(const Ref& ref, Prop prop, const std::string& value) {
    ControlState& c = need(ref);
    if (prop == Prop::Text) prop = Prop::Caption;
    c.texts[prop] = value;
    if (prop == Prop::Caption) {
        // A label written by a running handler is painted at once, so that
        // a progress text shows while the slow work runs.
        bool label = c.data->kind == Kind::Label || c.data->kind == Kind::TransparentLabel;
        // Outside a handler the caption shows at once; inside one only labels do, and other
        // controls stay dirty until paintPending().
        if (!dispatcher_.running() || label) c.paintedCaption = value, c.dirty = false;
        else c.dirty = true;
    }
    // Writing Address also records a navigate call with the control name and the new address.
    if (prop == Prop::Address) machine_.record("navigate", {std::string(ref.control), value});
}

void MemoryUi::writeReal(const Ref& ref, Prop prop, double value) {
    ControlState& c = need(ref);
    // Only ItemValue is kept, filed under the current item, which is 0 if CurrentItem was never
    // set; other props are ignored.
    if (prop == Prop::ItemValue) c.itemValues[c.ints[Prop::CurrentItem]] = value;
}

// An item never written reads 0.0 from the map's default.
double MemoryUi::chartValue(const Ref& chart, int item) { return need(chart).itemValues[item]; }

void MemoryUi::messageBox(const std::string& text, const std::string& title) {
    // The box is charged to the innermost window the dispatcher reports, or to "" when there is
    // none.
    WindowState* owner = find(dispatcher_.innermostWindow());
    messageBoxOwners_.push_back(owner ? owner->data->name : "");
    machine_.record("messageBox", {text, title});
    if (!machine_.whileBoxOpen) return;
    // The callback is moved out and cleared before it runs, so a box raised from inside it does
    // not run it again.
    std::function<void()> whileOpen = std::move(machine_.whileBoxOpen);
    machine_.whileBoxOpen = nullptr;
    // The modal loop lasts as long as box, so the callback runs while the box is up.
    EventDispatcher::ModalLoop box(dispatcher_);
    whileOpen();
}

// Ignored for an unknown or disabled control.
void MemoryUi::setFocus(const Ref& control) {
    ControlState* c = find(control);
    if (!c || c->ints[Prop::Disabled]) return;
    std::string oldWindow = focusWindow_, oldControl = focusControl_;
    focusWindow_ = control.window, focusControl_ = control.control;
    // LostFocus fires only when another control held the focus, and only if that control still
    // exists.
    if (oldControl.empty() || (oldWindow == control.window && oldControl == control.control)) return;
    if (ControlState* old = find(Ref{oldWindow, oldControl})) fire(find(oldWindow), old, Event::LostFocus);
}

std::string MemoryUi::focused() const {
    // Gives "window/control", or "" while no control has the focus.
    return focusControl_.empty() ? "" : focusWindow_ + "/" + focusControl_;
}

// Each given value goes through writeInt, so a ref with an empty control moves the window itself.
void MemoryUi::moveAndResize(const Ref& ref, std::optional<int> left, std::optional<int> top,
                             std::optional<int> width, std::optional<int> height) {
    if (left) writeInt(ref, Prop::Left, *left);
    if (top) writeInt(ref, Prop::Top, *top);
    if (width) writeInt(ref, Prop::Width, *width);
    if (height) writeInt(ref, Prop::Height, *height);
}

void MemoryUi::setTrayIcon(const std::string& window, const std::string& tip) {
    machine_.record("setTrayIcon", {window, tip});
    trayWanted_ = TrayIcon{window, tip};
    // The icon is tried at once; trayRetry_ decides from the result whether a retry is scheduled.
    scheduleTrayRetry(trayRetry_.started(tryTrayIcon()));
}

// Puts the wanted icon up; false when the shell refuses it.
bool MemoryUi::tryTrayIcon() {
    // Each pending refusal uses up one attempt: with trayRefusals_ 2 the first two attempts fail
    // and the third puts the icon up.
    if (!trayWanted_) return false;
    if (trayRefusals_ > 0) {
        --trayRefusals_;
        return false;
    }
    tray_ = trayWanted_;
    return true;
}

void MemoryUi::scheduleTrayRetry(bool again) {
    if (!again) trayRetry_.stop();
    // A retry is due one trayRetryIntervalMs from now; -1 means none is scheduled.
    trayRetryDue_ = again ? machine_.nowMs + trayRetryIntervalMs : -1;
}

void MemoryUi::restartShell() {
    // The icon is gone; if one is still wanted it is tried again, with retries as when it was
    // first set.
    tray_.reset();
    if (trayWanted_) scheduleTrayRetry(trayRetry_.started(tryTrayIcon()));
}

void MemoryUi::removeTrayIcon(const std::string& window) {
    machine_.record("removeTrayIcon", {window});
    // Both the wish and the shown icon are matched by window name only.
    if (trayWanted_ && trayWanted_->window == window) trayWanted_.reset(), scheduleTrayRetry(false);
    if (tray_ && tray_->window == window) tray_.reset();
}

void MemoryUi::popupMenu(const std::string& window, const std::string& menu) {
    machine_.record("popupMenu", {window, menu});
    // Only one menu is open at a time; a new popup replaces the last.
    openMenu_ = window + "/" + menu;
}

bool MemoryUi::chooseMenuItem(const std::string& window, const std::string& item) {
    if (!openMenu_) return false;
    ControlState* c = find(Ref{window, item});
    // Fails when no menu is open, the item is not a menu item, or it belongs to a menu other than
    // the open one ("window/parent").
    if (!c || c->data->kind != Kind::MenuItem || *openMenu_ != window + "/" + c->data->parent) return false;
    // The menu closes before Click is queued.
    openMenu_.reset();
    fire(find(window), c, Event::Click);
    return true;
}

int MemoryUi::treeItemChecked(const Ref& tree, int item) {
    ControlState& c = need(tree);
    // Out-of-range items read as unticked.
    return item >= 0 && item < (int)c.treeTicks.size() ? c.treeTicks[item] : 0;
}

void MemoryUi::setTreeItemChecked(const Ref& tree, int item, int checked) {
    ControlState& c = need(tree);
    // The value is stored as 0 or 1; out-of-range items are ignored.
    if (item >= 0 && item < (int)c.treeTicks.size()) c.treeTicks[item] = checked ? 1 : 0;
}

int MemoryUi::listItemCount(const Ref& list) { return (int)need(list).listItems.size(); }

int MemoryUi::addListItem(const Ref& list, const std::string& caption) {
    ControlState& c = need(list);
    c.listItems.push_back(caption);
    // Returns the new row's index, which is always the last one.
    return (int)c.listItems.size() - 1;
}

std::string MemoryUi::listItemText(const Ref& list, int item, int column) {
    ControlState& c = need(list);
    // Only column 0 has text; other columns and rows out of range give "".
    if (column != 0 || item < 0 || item >= (int)c.listItems.size()) return "";
    return c.listItems[item];
}

void MemoryUi::setListItemText(const Ref& list, int item, int column, const std::string& text) {
    ControlState& c = need(list);
    if (column == 0 && item >= 0 && item < (int)c.listItems.size()) c.listItems[item] = text;
}

void MemoryUi::deleteListItem(const Ref& list, int item) {
    ControlState& c = need(list);
    if (item < 0 || item >= (int)c.listItems.size()) return;
    c.listItems.erase(c.listItems.begin() + item);
    // With item 3 selected, deleting row 1 moves the selection to 2, and deleting row 3 clears it
    // to -1.
    auto selected = c.ints.find(Prop::SelectedItem);  // the selection stays on its item
    if (selected != c.ints.end()) {
        if (selected->second == item) selected->second = -1;
        else if (selected->second > item) --selected->second;
    }
}

void MemoryUi::setStatusText(const Ref& statusBar, int part, const std::string& text) {
    ControlState& c = need(statusBar);
    // The number of parts is fixed by the data's items; a part out of range is ignored.
    if (part >= 0 && part < (int)c.statusParts.size()) c.statusParts[part] = text;
}

std::optional<std::string> MemoryUi::statusPart(const Ref& statusBar, int part) const {
    const ControlState& c = need(statusBar);
    // A part out of range gives no value rather than an empty string.
    if (part < 0 || part >= (int)c.statusParts.size()) return std::nullopt;
    return c.statusParts[part];
}

void MemoryUi::setWindowShape(const std::string& window, const std::string& bitmap, unsigned transparent) {
    // Recorded even when the window is not loaded; the transparent colour is only recorded.
    machine_.record("setWindowShape", {window, bitmap, std::to_string(transparent)});
    if (WindowState* w = find(window)) w->shape = bitmap;
}

std::string MemoryUi::shapeOf(const std::string& window) const {
    WindowState* w = find(window);
    return w ? w->shape : "";
}

// Runs due timer ticks and tray retries in time order, moving the clock to each; with timers A
// (100) and B (150) loaded in that order, advance(300) fires A@100, B@150, A@200, A@300 and then
// B@300.
void MemoryUi::advance(long long ms) {
    const long long target = machine_.nowMs + ms;
    while (!ended_) {
        WindowState* bestWindow = nullptr;
        ControlState* best = nullptr;
        for (const auto& w : windows_)
            for (auto& c : w->controls)
                if (c.due >= 0 && c.due <= target &&
                    (!best || c.due < best->due || (c.due == best->due && c.order < best->order)))
                    best = &c, bestWindow = w.get();
        // A tray retry runs before a timer due at the same moment.
        if (trayRetryDue_ >= 0 && trayRetryDue_ <= target && (!best || trayRetryDue_ <= best->due)) {
            machine_.nowMs = trayRetryDue_;
            scheduleTrayRetry(trayRetry_.retried(tryTrayIcon()));
            continue;
        }
        if (!best) break;
        machine_.nowMs = best->due;
        // The timer is rescheduled before Tick is queued, so a handler that changes Interval
        // overrides this.
        best->due += best->ints[Prop::Interval];
        fire(bestWindow, best, Event::Tick);
    }
    // A test that let time pass inside a box may already stand later.
    machine_.nowMs = std::max(machine_.nowMs, target);
}

bool MemoryUi::usable(const std::string& window, const std::string& control) {
    WindowState* w = find(window);
    // A hidden window, or any window once the program has ended, cannot be used.
    if (!w || !w->visible || ended_) return false;
    for (const auto& o : windows_)  // a modal window shuts out its owner
        if (o->modal && o->owner == window) return false;
    if (dispatcher_.modalOver(w->serial)) return false;  // and so does a box raised over it
    if (control.empty()) return true;
    ControlState* c = find(Ref{window, control});
    // A missing, disabled or hidden control cannot be used.
    if (!c || c->ints[Prop::Disabled] || !c->ints[Prop::Visible]) return false;
    // A control on a tab page can be used only while that page is shown.
    for (const ControlData* d = c->data; !d->parent.empty();) {
        ControlState* parent = find(Ref{window, d->parent});
        // A disabled container blocks every control inside it.
        if (!parent || parent->ints[Prop::Disabled]) return false;
        if (parent->data->kind == Kind::TabControl && d->page >= 0 && parent->ints[Prop::CurrentTab] != d->page)
            return false;
        d = parent->data;
    }
    return true;
}

bool MemoryUi::click(const std::string& window, const std::string& control) {
    if (!usable(window, control)) return false;
    if (!find(window)->data->toolStrip) activeWindow_ = window;  // a tool strip is never made active
    ControlState& c = need(Ref{window, control});
    // A check box flips before it takes the focus and before Click is queued.
    if (c.data->kind == Kind::CheckBox) c.ints[Prop::Ticked] = c.ints[Prop::Ticked] ? 0 : 1;
    if (c.data->kind == Kind::Edit || c.data->kind == Kind::PasswordEdit || c.data->kind == Kind::Button ||
        c.data->kind == Kind::CheckBox || c.data->kind == Kind::ComboBox)
        setFocus(Ref{window, control});
    // The control is looked up again after the focus change; if it is gone, the click still counts
    // as done but no Click is queued.
    if (!find(Ref{window, control})) return true;
    fire(find(window), &need(Ref{window, control}), Event::Click);
    return true;
}

bool MemoryUi::focus(const std::string& window, const std::string& control) {
    if (!usable(window, control)) return false;
    // Gives the window the user's attention and puts the focus on the control.
    activeWindow_ = window;
    setFocus(Ref{window, control});
    return true;
}

bool MemoryUi::type(const std::string& window, const std::string& control, const std::string& text) {
    if (!focus(window, control)) return false;
    // Replaces the whole text and queues no event.
    need(Ref{window, control}).texts[Prop::Caption] = text;
    return true;
}

bool MemoryUi::select(const std::string& window, const std::string& combo, int index) {
    if (!usable(window, combo)) return false;
    ControlState& c = need(Ref{window, combo});
    // The index is checked against the items in the data, not against any runtime list.
    if (index < 0 || index >= (int)c.data->items.size()) return false;
    setFocus(Ref{window, combo});
    need(Ref{window, combo}).ints[Prop::SelectedIndex] = index;
    fire(find(window), &need(Ref{window, combo}), Event::SelectionChanged);
    return true;
}

bool MemoryUi::selectTab(const std::string& window, const std::string& tab, int index) {
    if (!usable(window, tab)) return false;
    ControlState& c = need(Ref{window, tab});
    if (index < 0 || index >= (int)c.data->items.size()) return false;
    // Controls on other pages become unusable at once; the tab control does not take the focus.
    c.ints[Prop::CurrentTab] = index;
    fire(find(window), &c, Event::TabChanged);
    return true;
}

bool MemoryUi::tickTreeItem(const std::string& window, const std::string& tree, int item, bool ticked) {
    if (!usable(window, tree)) return false;
    ControlState& c = need(Ref{window, tree});
    if (item < 0 || item >= (int)c.treeTicks.size()) return false;
    // Ticking by the user queues no event.
    c.treeTicks[item] = ticked ? 1 : 0;
    return true;
}

bool MemoryUi::selectListItem(const std::string& window, const std::string& list, int item) {
    if (!usable(window, list)) return false;
    ControlState& c = need(Ref{window, list});
    if (item < 0 || item >= (int)c.listItems.size()) return false;
    // Selecting a row queues no event.
    c.ints[Prop::SelectedItem] = item;
    return true;
}

void MemoryUi::trayEvent(const std::string& window, int code) {
    WindowState* w = find(window);
    // Only a window with a tray handler gets tray events; the code travels to that handler.
    if (!w || !program_ || !w->data->trayHandler || ended_) return;
    QueuedEvent e;
    e.what = QueuedEvent::What::Tray;
    e.window = w->serial;
    e.code = code;
    dispatcher_.raise(std::move(e));
}

void MemoryUi::mouseMoved(const std::string& window) {
    // Queued whether or not the window is usable.
    if (WindowState* w = find(window)) fireWindow(w, Event::MouseMoved);
}

bool MemoryUi::resize(const std::string& window, int width, int height) {
    if (!usable(window, "")) return false;
    WindowState* w = find(window);
    // Width and height are taken as given, without limits.
    if (w->data->frame != Frame::Sizable) return false;  // only a sizing frame can be dragged
    w->width = width, w->height = height;
    fireWindow(w, Event::Resized);
    return true;
}

bool MemoryUi::browse(const std::string& window, const std::string& browser, const std::string& address) {
    if (!usable(window, browser)) return false;
    ControlState& c = need(Ref{window, browser});
    if (c.data->kind != Kind::Browser) return false;
    // Unlike writeText, a user's browse records no navigate call.
    c.texts[Prop::Address] = address;
    return true;
}

bool MemoryUi::changeStatusText(const std::string& window, const std::string& browser,
                                const std::optional<std::string>& text) {
    ControlState* c = find(Ref{window, browser});
    if (!c || c->data->kind != Kind::Browser) return false;
    // No value means the page says nothing; the browser need not be usable for this.
    c->statusText = text;
    fire(find(window), c, Event::StatusTextChanged);
    return true;
}

void MemoryUi::raise(const std::string& window, const std::string& control, Event event) {
    WindowState* w = find(window);
    if (!w) return;
    // An unknown window is ignored, but an unknown control throws through need().
    if (control.empty()) return fireWindow(w, event);
    fire(w, &need(Ref{window, control}), event);
}

// Without a set work area, the whole screen counts, from (0, 0).
ScreenArea MemoryUi::workArea() { return workArea_.value_or(ScreenArea{0, 0, screenWidth_, screenHeight_}); }

int MemoryUi::textWidth(const Ref& control, const std::string& text) {
    ControlState* c = find(control);
    // Height 12 is used when the control is unknown or has no font height.
    int height = c && c->data->font.height > 0 ? c->data->font.height : 12;
    int width = 0;
    for (unsigned char b : text) {
        // An ASCII byte adds half the height and a UTF-8 lead byte the full height; continuation
        // bytes 0x80–0xBF add nothing, so "a" plus one three-byte character at 12 measures 6 + 12
        // = 18.
        if (b < 0x80) width += height / 2;
        else if (b >= 0xC0) width += height;  // the lead byte of a wide character
    }
    return width;
}

bool MemoryUi::press(Key key) {
    WindowState* w = find(activeWindow_);
    if (!w || !usable(activeWindow_, "")) return false;
    const std::string& window = w->data->name;
    // Focus held in another window counts as no current control here.
    std::string current = focusWindow_ == window ? focusControl_ : "";
    switch (key) {
        case Key::Tab:
        case Key::ShiftTab: {
            std::vector<std::string> order = tabOrder(*w->data);
            // Reversing the order makes the same forward search step backwards.
            if (key == Key::ShiftTab) std::reverse(order.begin(), order.end());
            auto at = std::find(order.begin(), order.end(), current);
            // The search starts just after the current control, or at the start when none is
            // current; with order {a,b,c} and b current it tries c, a, then b.
            size_t start = at == order.end() ? 0 : static_cast<size_t>(at - order.begin()) + 1;
            for (size_t i = 0; i < order.size(); ++i) {
                const std::string& next = order[(start + i) % order.size()];
                if (usable(window, next)) {
                    setFocus(Ref{window, next});
                    return true;
                }
            }
            return false;
        }
        case Key::Enter:
        case Key::Escape: {
            ControlState* c = current.empty() ? nullptr : find(Ref{window, current});
            // buttonForKey picks the button from the window data and the focused control; nothing
            // happens unless that button is usable.
            std::string button = buttonForKey(key == Key::Enter ? DialogKey::Enter : DialogKey::Escape, *w->data,
                                              c ? c->data : nullptr);
            if (button.empty() || !usable(window, button)) return false;
            fire(w, &need(Ref{window, button}), Event::Click);
            return true;
        }
    }
    return false;
}

void MemoryUi::changeDisplay(int width, int height) {
    setScreen(width, height);
    // Serials are taken first because handlers may load or destroy windows while the loop runs.
    std::vector<long long> serials;
    for (const auto& w : windows_) serials.push_back(w->serial);
    for (long long serial : serials)
        if (WindowState* w = find(serial)) fireWindow(w, Event::DisplayChanged);
}

bool MemoryUi::close(const std::string& window) {
    WindowState* w = find(window);
    if (!w || !usable(window, "")) return false;
    // When the data names a control for close requests, closing means clicking it, and that
    // control must be usable.
    const std::string& control = closeRequestControl(*w->data);
    if (!control.empty()) {
        if (!usable(window, control)) return false;
        fire(w, &need(Ref{window, control}), Event::Click);
        return true;
    }
    // A window without a frame has no way to be closed by the user; any other is destroyed at
    // once.
    if (w->data->frame == Frame::None) return false;
    destroyWindow(window);
    return true;
}

namespace {
// Labels are the only kinds a mouse press passes through.
bool letsPressThrough(Kind kind) { return kind == Kind::Label || kind == Kind::TransparentLabel; }
}  // namespace

bool MemoryUi::drag(const std::string& window, const std::string& control, int dx, int dy) {
    if (!usable(window, control)) return false;
    WindowState* w = find(window);
    // The press lands on the control, or passes through a label to what lies
    // under it; a control that works with the mouse keeps it.
    for (const ControlState* c = &need(Ref{window, control}); c;) {
        const ControlData* d = c->data;
        if (d->dragsWindow) {
            w->left += dx, w->top += dy;
            return true;
        }
        if (!letsPressThrough(d->kind)) return false;
        if (d->parent.empty()) {
            // A label straight on the window: the window's background under
            // the label's middle.
            int y = c->ints.at(Prop::Top) + c->ints.at(Prop::Height) / 2;
            // With Top 4 and Height 10 the middle is at y 9, so the window moves only when
            // titleBand is above 9.
            if (y < 0 || y >= w->data->titleBand) return false;
            w->left += dx, w->top += dy;
            return true;
        }
        // A label inside a container passes the press to that container.
        c = find(Ref{window, d->parent});
    }
    return false;
}

std::optional<std::string> MemoryUi::controlAt(const std::string& window, int x, int y) const {
    WindowState* w = find(window);
    // A point outside the window gives no value; "" means the point is on the window's own
    // background.
    if (!w || x < 0 || y < 0 || x >= w->width || y >= w->height) return std::nullopt;
    // Controls lie on top of one another in the order of the window data
    // (where each parent comes before its controls): the topmost shown one
    // under the point that takes the mouse.
    for (auto at = w->controls.rbegin(); at != w->controls.rend(); ++at) {
        const ControlState* c = &*at;
        Kind kind = c->data->kind;
        // Timers, menus, menu items and labels never take the mouse here.
        if (kind == Kind::Timer || kind == Kind::Menu || kind == Kind::MenuItem || letsPressThrough(kind)) continue;
        int left = 0, top = 0;
        bool shown = true;
        // Offsets add up along the parent chain: a button at (5,5) on a tab at (10,20) covers from
        // (15,25); it is hidden if any link is hidden or sits on a tab page not shown.
        for (const ControlState* o = c; o && shown;) {
            shown = o->ints.at(Prop::Visible) != 0;
            left += o->ints.at(Prop::Left), top += o->ints.at(Prop::Top);
            const ControlState* parent = o->data->parent.empty() ? nullptr : find(Ref{window, o->data->parent});
            if (parent && parent->data->kind == Kind::TabControl && o->data->page >= 0 &&
                parent->ints.at(Prop::CurrentTab) != o->data->page)
                shown = false;
            o = parent;
        }
        if (shown && x >= left && y >= top && x < left + c->ints.at(Prop::Width) && y < top + c->ints.at(Prop::Height))
            return c->data->name;
    }
    return std::string();
}

bool MemoryUi::dragAt(const std::string& window, int x, int y, int dx, int dy) {
    if (!usable(window, "")) return false;
    std::optional<std::string> control = controlAt(window, x, y);
    if (!control) return false;
    // A press on a control is handled as a drag of that control.
    if (!control->empty()) return drag(window, *control, dx, dy);
    WindowState* w = find(window);
    // The background moves the window only inside the title band.
    if (y >= w->data->titleBand) return false;
    w->left += dx, w->top += dy;
    return true;
}

std::string MemoryUi::paintedCaption(const Ref& control) const { return need(control).paintedCaption; }

bool MemoryUi::painted(const std::string& window) const {
    WindowState* w = find(window);
    // A hidden window never counts as painted, even if painted is still set.
    return w && w->visible && w->painted;
}

bool MemoryUi::isTopmost(const std::string& window) const {
    WindowState* w = find(window);
    // A window shown without focus counts as topmost, like one kept in front.
    return w && (w->data->inFront || w->data->withoutFocus);
}

std::vector<std::string> MemoryUi::loadedWindows() const {
    std::vector<std::string> names;
    // Names come in load order.
    for (const auto& w : windows_) names.push_back(w->data->name);
    return names;
}

std::string MemoryUi::ownerOf(const std::string& window) const {
    WindowState* w = find(window);
    return w ? w->owner : "";
}

bool MemoryUi::isModal(const std::string& window) const {
    WindowState* w = find(window);
    return w && w->modal;
}

}  // namespace ql::memory
