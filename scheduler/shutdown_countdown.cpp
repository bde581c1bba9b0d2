// ShutdownCountdownWindow: announces the timed shutdown, counts 60 seconds
// down and then asks the system for a forced shutdown.
#include <string>

#include "scheduler/names.h"
#include "scheduler/scheduler.h"

namespace ql {

using namespace names::shutdownCountdown;

WindowData shutdownCountdownWindow() {
    return windowData(window, 374, 160, Frame::Fixed)
        .withCaption("Quorlin电脑助手-提醒你")
        .withControls({
            control(Kind::Label, messageLabel.control, "", -1, -1, 368, 89,
                    "\r\n   你在Quorlin电脑助手中设置的自动关机任务已执行，系统将在1分钟后关闭计算机！"),
            control(Kind::TransparentLabel, countdownLabel.control, "", 16, 96, 120, 24, "提示"),
            control(Kind::Button, shutDownNowButton.control, "", 152, 96, 72, 24, "立即关机").on(Event::Click, shutDownNow),
            control(Kind::Button, cancelButton.control, "", 240, 96, 72, 24, "取消关机").on(Event::Click, cancelShutdown),
            control(Kind::Timer, countdownTimer.control, "", 0, 0, 0, 0).withInterval(1000).on(Event::Tick, countDownToShutdown),
        })
        .on(Event::Created, startShutdownCountdown)
        // A warning before something that cannot be undone: in front of the
        // window the user works in (a tray program's window may otherwise open
        // behind it, and this one has no taskbar button), and a reflexive Enter
        // or Esc cancels.
        .showInFront()
        .withDefaultButton(cancelButton.control)
        .withCancelButton(cancelButton.control);
}

std::string countdownText(int secondsLeft) { return "剩余时间：" + std::to_string(secondsLeft) + "秒"; }

void startShutdownCountdown(Program& p) {
    p.values.shutdownSecondsLeft = 60;
    p.ui.writeText(countdownLabel, Prop::Caption, countdownText(p.values.shutdownSecondsLeft));
}

void countDownToShutdown(Program& p) {
    // Once the count has reached 0 and the request is made, the window stays
    // at 0 seconds: no negative count, no second request.
    if (p.values.shutdownSecondsLeft <= 0) return;
    p.values.shutdownSecondsLeft -= 1;
    p.ui.writeText(countdownLabel, Prop::Caption, countdownText(p.values.shutdownSecondsLeft));
    if (p.values.shutdownSecondsLeft == 0) p.system.shutdownSystem(ShutdownMode::PowerOff, true);
}

void shutDownNow(Program& p) { p.system.shutdownSystem(ShutdownMode::PowerOff, true); }

void cancelShutdown(Program& p) { p.ui.destroyWindow(window); }

}  // namespace ql
