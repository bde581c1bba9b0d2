// AlarmReminderWindow: the pop-up of a firing alarm. It rises from below the
// bottom right corner of the screen and lives 60 seconds; its buttons only
// silence and hide it, so the alarm that raised it cannot fire again in its
// minute.
#include "scheduler/scheduler.h"

namespace ql {

namespace {
const char* const window = "AlarmReminderWindow";
const Ref self{window, ""};
}  // namespace

WindowData alarmReminderWindow() {
    return {window,
            210,
            175,
            Frame::None,
            "",
            true,
            "reminderBackground",
            {
                control(Kind::TransparentLabel, "提示标签", "", 16, 48, 184, 72, "闹钟提醒："),
                control(Kind::Button, "知道按钮", "", 76, 136, 64, 24, "知道了").on(Event::Click, onGotItButtonClick),
                control(Kind::PictureButton, "关闭图形按钮", "", 184, 6, 17, 17)
                    .withPictures({"reminderCloseButton", "reminderCloseButtonHot"})
                    .on(Event::Click, dismissReminder),
                control(Kind::Timer, "移动窗口时钟", "", 0, 0, 0, 0).withInterval(10).on(Event::Tick, stepReminderSlide),
                control(Kind::Timer, "时钟1", "", 0, 0, 0, 0).withInterval(60000).on(Event::Tick, closeReminder),
            },
            {{Event::Created, initializeReminder}, {Event::Destroyed, clearReminderOpen}},
            nullptr};
}

std::string reminderText(const std::string& dateTime) { return "闹钟提醒：\r\n\r\n    现在时间：" + dateTime; }

void initializeReminder(Program& p) {
    p.ui.writeText({window, "提示标签"}, Prop::Caption, reminderText(p.system.dateTimeText(p.system.now())));
    p.ui.moveAndResize(self, p.ui.screenWidth() - p.ui.readInt(self, Prop::Width), p.ui.screenHeight());
}

void stepReminderSlide(Program& p) {
    int restingTop = p.ui.screenHeight() - p.ui.readInt(self, Prop::Height);
    int top = p.ui.readInt(self, Prop::Top);
    if (top > restingTop) p.ui.moveAndResize(self, std::nullopt, top - 2);
    else p.ui.writeInt({window, "移动窗口时钟"}, Prop::Interval, 0);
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
