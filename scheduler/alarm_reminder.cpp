// AlarmReminderWindow: the pop-up of a firing alarm. It rises at the bottom
// right of the work area (above the taskbar, wherever that lies) and lives 60
// seconds; its buttons only silence and hide it, so the alarm that raised it
// cannot fire again in its minute.
#include <cstdio>
#include <vector>

#include "assets/asset_names.h"
#include "scheduler/names.h"
#include "scheduler/scheduler.h"

namespace ql {

using namespace names::alarmReminder;

WindowData alarmReminderWindow() {
    return windowData(window, 210, 175, Frame::None)
        .withBackground(asset::reminderBackground)
        .withControls({
            control(Kind::TransparentLabel, messageLabel.control, "", 16, 48, 184, 72, "闹钟提醒："),
            control(Kind::Button, gotItButton.control, "", 76, 136, 64, 24, "知道了").on(Event::Click, onGotItButtonClick),
            control(Kind::PictureButton, closeButton.control, "", 184, 6, 17, 17)
                .withPictures(asset::reminderCloseButtonStates)
                .on(Event::Click, dismissReminder),
            control(Kind::Timer, slideTimer.control, "", 0, 0, 0, 0).withInterval(10).on(Event::Tick, stepReminderSlide),
            control(Kind::Timer, closeTimer.control, "", 0, 0, 0, 0).withInterval(60000).on(Event::Tick, closeReminder),
        })
        .on(Event::Created, initializeReminder)
        .on(Event::Destroyed, clearReminderOpen)
        // It appears by itself: the user keeps typing where they were.
        .showWithoutFocus()
        // Its blue head with the bell and "闹钟提醒" moves it (the close button
        // on it keeps its click).
        .withTitleBand(34)
        // Alt+F4 does what its close button does.
        .withCloseControl(closeButton.control);
}

namespace {
const char timeLinePrefix[] = "    现在时间：";
}

std::string reminderText(const std::string& dateTime) { return std::string("闹钟提醒：\r\n\r\n") + timeLinePrefix + dateTime; }

// The date and time of the reminder, in the most detailed form whose line
// fits the label without wrapping: the system's long format can break in the
// middle of a number on the narrow label.
std::string reminderDateTime(Program& p, const DateTime& when) {
    auto format = [&](const char* pattern, auto... parts) {
        char text[64];
        std::snprintf(text, sizeof text, pattern, parts...);
        return std::string(text);
    };
    const std::vector<std::string> forms = {
        p.system.dateTimeText(when),
        format("%04d-%02d-%02d %02d:%02d:%02d", when.year, when.month, when.day, when.hour, when.minute, when.second),
        format("%04d-%02d-%02d %02d:%02d", when.year, when.month, when.day, when.hour, when.minute),
        format("%02d-%02d %02d:%02d", when.month, when.day, when.hour, when.minute),
    };
    int room = p.ui.readInt(messageLabel, Prop::Width);
    for (const std::string& form : forms)
        if (p.ui.textWidth(messageLabel, timeLinePrefix + form) <= room) return form;
    return forms.back();
}

void initializeReminder(Program& p) {
    p.ui.writeText(messageLabel, Prop::Caption, reminderText(reminderDateTime(p, p.system.now())));
    // Just below the bottom of the work area, at its right edge.
    ScreenArea work = p.ui.workArea();
    p.ui.moveAndResize(self, work.right - p.ui.readInt(self, Prop::Width), work.bottom);
}

void stepReminderSlide(Program& p) {
    int restingTop = p.ui.workArea().bottom - p.ui.readInt(self, Prop::Height);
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

void clearReminderOpen(Program& p) { p.values.reminderOpen = false; }

}  // namespace ql
