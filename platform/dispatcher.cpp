#include "platform/dispatcher.h"

#include <algorithm>

namespace ql {

// One handler on the stack of running ones, for the life of the object (a
// handler that throws still leaves the stack as it found it).
struct EventDispatcher::Running {
    Running(EventDispatcher& d, const QueuedEvent& event) : dispatcher(d) {
        dispatcher.frames_.push_back({event, dispatcher.nextFrame_++});
    }
    ~Running() { dispatcher.frames_.pop_back(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    EventDispatcher& dispatcher;
};

QueuedEvent eventOf(long long window, const std::string& control, Event event) {
    QueuedEvent e;
    e.what = control.empty() ? QueuedEvent::What::Window : QueuedEvent::What::Control;
    e.window = window;
    e.control = control;
    e.event = event;
    return e;
}

bool EventDispatcher::sameTarget(const QueuedEvent& a, const QueuedEvent& b) {
    return a.what == b.what && a.window == b.window && a.control == b.control && a.event == b.event;
}

bool EventDispatcher::atMessageLoop() const { return frames_.empty() || frames_.back().inModalLoop; }

// An event waits while the handler whose code raised it runs, and while a
// handler for its own target runs (one waiting in a box is not entered again;
// a timer's tick does not run inside the handler of its last tick).
bool EventDispatcher::runnable(const QueuedEvent& event) const {
    for (const Frame& f : frames_)
        if (f.id == event.raisedIn || sameTarget(f.event, event)) return false;
    return true;
}

bool EventDispatcher::anyRunnable() const {
    return std::any_of(pending_.begin(), pending_.end(), [this](const QueuedEvent& e) { return runnable(e); });
}

bool EventDispatcher::modalOver(long long window) const {
    return std::any_of(frames_.begin(), frames_.end(),
                       [window](const Frame& f) { return f.inModalLoop && f.event.window == window; });
}

// An event raised by a handler's own code belongs to it; one that comes from
// the message loop (no handler runs, or the innermost waits in a box) to none.
void EventDispatcher::stamp(QueuedEvent& event) const {
    event.raisedIn = atMessageLoop() ? 0 : frames_.back().id;
}

void EventDispatcher::raise(QueuedEvent event) {
    if (ended_) return;
    if (event.what == QueuedEvent::What::Window && (event.event == Event::Created || event.event == Event::Destroyed))
        return sink_.deliver(event);
    stamp(event);
    if (atMessageLoop() && runnable(event) && !anyRunnable()) return sink_.deliver(event);
    queue(std::move(event));
}

void EventDispatcher::post(QueuedEvent event) {
    if (ended_) return;
    stamp(event);
    queue(std::move(event));
}

void EventDispatcher::queue(QueuedEvent event) {
    // A tick, a move or a resize already waiting stands for this one too: a
    // slow handler is not followed by a burst of them. So does any event for
    // a handler still running: it is entered once more at most, after it returns.
    bool merges = event.event == Event::Tick || event.event == Event::MouseMoved || event.event == Event::Resized ||
                  std::any_of(frames_.begin(), frames_.end(), [&](const Frame& f) { return sameTarget(f.event, event); });
    if (merges && (event.what == QueuedEvent::What::Control || event.what == QueuedEvent::What::Window))
        for (const QueuedEvent& p : pending_)
            if (sameTarget(p, event)) return;
    pending_.push_back(std::move(event));
    sink_.wake();
}

void EventDispatcher::drain() {
    // A drain inside a handler that a drain at the same depth runs leaves the
    // rest to that one, which goes on in order once the handler returns.
    if (!drainDepths_.empty() && drainDepths_.back() == frames_.size()) return;
    drainDepths_.push_back(frames_.size());
    while (!ended_ && atMessageLoop()) {
        auto next = std::find_if(pending_.begin(), pending_.end(), [this](const QueuedEvent& e) { return runnable(e); });
        if (next == pending_.end()) break;
        QueuedEvent event = std::move(*next);
        pending_.erase(next);
        // A tick that waited while its timer was stopped is not run.
        if (event.what == QueuedEvent::What::Control && event.event == Event::Tick &&
            !sink_.timerRuns(event.window, event.control))
            continue;
        sink_.deliver(event);
    }
    drainDepths_.pop_back();
}

void EventDispatcher::end() {
    ended_ = true;
    pending_.clear();
}

void EventDispatcher::runHandlers(const QueuedEvent& event, const std::vector<Binding>& bindings) {
    if (!program_) return;
    for (const Binding& b : bindings) {
        if (b.event != event.event) continue;
        Running frame(*this, event);
        b.handler(*program_);
    }
    if (atMessageLoop()) sink_.wake();
}

void EventDispatcher::runTrayHandler(const QueuedEvent& event, TrayHandler handler) {
    if (!program_ || !handler) return;
    {
        Running frame(*this, event);
        handler(*program_, static_cast<TrayCode>(event.code));
    }
    if (atMessageLoop()) sink_.wake();
}

EventDispatcher::ModalLoop::ModalLoop(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {
    if (dispatcher_.frames_.empty() || dispatcher_.frames_.back().inModalLoop) return;
    dispatcher_.frames_.back().inModalLoop = marked_ = true;
    // The loop starts by running what waits for it.
    dispatcher_.sink_.wake();
}

EventDispatcher::ModalLoop::~ModalLoop() {
    if (marked_ && !dispatcher_.frames_.empty()) dispatcher_.frames_.back().inModalLoop = false;
}

std::string buttonForKey(DialogKey key, const WindowData& window, const ControlData* focused) {
    if (key == DialogKey::Escape) return window.cancelButton;
    if (focused && (focused->kind == Kind::Button || focused->kind == Kind::PictureButton)) return focused->name;
    return window.defaultButton;
}

bool TrayRetry::started(bool added) {
    attemptsLeft_ = added ? 0 : trayRetryAttempts;
    return retrying();
}

bool TrayRetry::retried(bool added) {
    if (added) attemptsLeft_ = 0;
    else if (attemptsLeft_ > 0) --attemptsLeft_;
    return retrying();
}

}  // namespace ql
