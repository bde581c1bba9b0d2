// The rules of events, written once for both runtimes: which handler runs
// when, what waits, what merges, which window a message box belongs to, and
// how long a refused tray icon is tried again. A runtime turns what the user
// and the system do into events and hands them here; it keeps only what is
// truly its own (how it wakes the dispatcher up, how it finds a handler).
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window.h"

namespace ql {

inline constexpr int trayRetryIntervalMs = 2000;
inline constexpr int trayRetryAttempts = 150;  // five minutes

// One event for one window or one of its controls.
struct QueuedEvent {
    enum class What { Control, Window, Tray, Close };
    What what = What::Control;
    long long window = 0;  // the window's serial: a window closed and loaded again is another one
    std::string control;   // of a control event
    Event event = Event::Click;
    int code = 0;          // of a tray event: the code the system sent
    std::optional<std::pair<int, int>> anchor{};  // of a tray event: where its menu belongs, if said
    long long raisedIn = 0;  // the handler whose own code raised it; 0: the message loop
};

// An event of a window (control empty) or of one of its controls.
QueuedEvent eventOf(long long window, const std::string& control, Event event);

// What a runtime does for its dispatcher.
class EventSink {
public:
    virtual ~EventSink() = default;
    // Runs the event: the handlers bound to it, through
    // EventDispatcher::runHandlers. A window or control gone meanwhile: nothing.
    virtual void deliver(const QueuedEvent& event) = 0;
    // Whether the timer still runs (a tick that waited while it was stopped is dropped).
    virtual bool timerRuns(long long window, const std::string& timer) = 0;
    // The message loop has its turn: an event came to the queue, or a
    // handler returned to the loop. When events wait, the runtime calls
    // drain() soon (at once, or from its message loop).
    virtual void wake() = 0;
};

class EventDispatcher {
public:
    explicit EventDispatcher(EventSink& sink) : sink_(sink) {}
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void attach(Program& program) { program_ = &program; }

    // An event happens. `created` and `destroyed` run at once, inside the
    // call that causes them, as the system sends them. Another event runs at
    // once when it may (no handler's own code is running, nothing waits
    // ahead of it); otherwise it waits in the queue.
    void raise(QueuedEvent event);
    // An event happens that always goes through the queue (the Win32 runtime
    // raises them from inside window procedures, where no handler may run).
    void post(QueuedEvent event);
    // Runs the waiting events that may run now, in the order they came.
    void drain();
    // The program ended: nothing waits and nothing more is taken.
    void end();

    // Calls the handlers bound to the event on behalf of the event's window and target. While it
    // runs, the events its own code raises wait until it returns.
    void runHandlers(const QueuedEvent& event, const std::vector<Binding>& bindings);
    void runTrayHandler(const QueuedEvent& event, TrayHandler handler);

    // While one lives, the innermost running handler waits in a modal loop
    // (a message box, a pop-up menu): the loop goes on dispatching, so the
    // waiting events and new ones run, as in any Win32 modal loop, except
    // those for a handler that is still running (it is never entered again)
    // and those its own code raised (they wait until it returns).
    class ModalLoop {
    public:
        explicit ModalLoop(EventDispatcher& dispatcher);
        ~ModalLoop();
        ModalLoop(const ModalLoop&) = delete;
        ModalLoop& operator=(const ModalLoop&) = delete;

    private:
        EventDispatcher& dispatcher_;
        bool marked_ = false;
    };

    bool running() const { return !frames_.empty(); }
    // True when no handler's own code runs: none runs, or the innermost one
    // waits in a modal loop. Events run only then.
    bool atMessageLoop() const;
    // True when an event waits that could run now.
    bool anyRunnable() const;
    // The window whose handler runs innermost (a message box belongs to
    // it); 0 when none runs.
    long long innermostWindow() const { return frames_.empty() ? 0 : frames_.back().event.window; }
    // True while a box or menu opened by a handler of the window is open:
    // the window takes no input then (its timers still tick).
    bool modalOver(long long window) const;

private:
    struct Frame {
        QueuedEvent event;  // what it runs for
        long long id;
        bool inModalLoop = false;
    };
    struct Running;  // one frame on the stack for the life of the object

    static bool sameTarget(const QueuedEvent& a, const QueuedEvent& b);
    bool runnable(const QueuedEvent& event) const;
    void stamp(QueuedEvent& event) const;
    void queue(QueuedEvent event);

    EventSink& sink_;
    Program* program_ = nullptr;
    std::deque<QueuedEvent> pending_;
    std::vector<Frame> frames_;       // handlers running, innermost last
    std::vector<size_t> drainDepths_;  // the stack depth of each drain in progress
    long long nextFrame_ = 1;
    bool ended_ = false;
};

// The keys a dialog manager gives a window's buttons.
enum class DialogKey { Enter, Escape };

// The button a key presses: Enter the focused control when it is a button,
// else the window's default button; Esc the window's cancel button. Empty:
// none. Whether that button can be pressed now is the runtime's to say.
std::string buttonForKey(DialogKey key, const WindowData& window, const ControlData* focused);

// The tries to put up a tray icon that the shell refused (at log-on the shell
// may be busy or not started yet): again every trayRetryIntervalMs, at most
// trayRetryAttempts times, then no more until the shell announces itself
// again (TaskbarCreated), which starts the tries afresh.
class TrayRetry {
public:
    // The first try, when the icon is put up or the shell announced itself;
    // true when the runtime is to try again after the interval.
    bool started(bool added);
    // A retry; true when another is to follow after the interval.
    bool retried(bool added);
    // The icon is no longer wanted.
    void stop() { attemptsLeft_ = 0; }
    bool retrying() const { return attemptsLeft_ > 0; }

private:
    int attemptsLeft_ = 0;
};

}  // namespace ql
