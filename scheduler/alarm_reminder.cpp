// AlarmReminderWindow: the pop-up of a firing alarm. It rises from below the
// bottom right corner of the screen and lives 60 seconds; its buttons only
// silence and hide it, so the alarm that raised it cannot fire again in its
// minute.
#include "scheduler/names.h"
#include "scheduler/scheduler.h"

namespace ql {

using namespace names::alarmReminder;

WindowData alarmReminderWindow() {
    return {window,
            210,
            175,
            Frame::None,
            "",
            true,
            "reminderBackground",
            {
                control(Kind::TransparentLabel, messageLabel.control, "", 16, 48, 184, 72, "闹钟提醒："),
                control(Kind::Button, gotItButton.control, "", 76, 136, 64, 24, "知道了").on(Event::Click, onGotItButtonClick),
                control(Kind::PictureButton, closeButton.control, "", 184, 6, 17, 17)
                    .withPictures({"reminderCloseButton", "reminderCloseButtonHot"})
                    .on(Event::Click, dismissReminder),
                control(Kind::Timer, slideTimer.control, "", 0, 0, 0, 0).withInterval(10).on(Event::Tick, stepReminderSlide),
                control(Kind::Timer, closeTimer.control, "", 0, 0, 0, 0).withInterval(60000).on(Event::Tick, closeReminder),
            },
            {{Event::Created, initializeReminder}, {Event::Destroyed, clearReminderOpen}},
            nullptr};
}

std::string reminderText(const std::string& dateTime) { return "闹钟提醒：\r\n\r\n    现在时间：" + dateTime; }

void initializeReminder(Program& p) {
    p.ui.writeText(messageLabel, Prop::Caption, reminderText(p.system.dateTimeText(p.system.now())));
    p.ui.moveAndResize(self, p.ui.screenWidth() - p.ui.readInt(self, Prop::Width), p.ui.screenHeight());
}

void stepReminderSlide(Program& p) {
    int restingTop = p.ui.screenHeight() - p.ui.readInt(self, Prop::Height);
    int top = p.ui.readInt(self, Prop::Top);
    if (top > restingTop) p.ui.moveAndResize(self, std::nullopt, top - 2);
    else p.ui.writeInt(slideTimer, Prop::Interval, 0);
}

void dismissReminder(Program& p) {
    p.system.stopMusic();
    p.ui.writeInt(self, Prop::Visible, 0);
}

void onGotItButtonClick(Program& p) { dismissReminder(p); }

void closeReminder(Program& p) {
    p.system.stopMusic();
    p.ui.destroyWindow(window);
}

void clearReminderOpen(Program& p) { p.values.reminderOpen = 0; }

}  // namespace ql
