/*
 * Schedules two daily reminders and renews them when the app is paused or resumed. The table ties
 * each reminder to the field that keeps its notification id, and `OnAppPause` asks the
 * notification center about that id to decide whether a new one is due. The channel is registered
 * on the first frame, under the name that `Schedule` sends with.
 */
#include "Services/Platform/DailyPush.h"

#include "Framework/Core/GameLog.h"
#include "Framework/Core/UILocalization.h"
#include "Services/Sdk/NotificationCenter.h"

REGISTER_COMPONENT(DailyPush);

namespace {

struct Reminder {
    // A pointer to member, so that the loop can write the new id back into the component, where
    // the next pause finds it.
    int DailyPush::*Id;
    int Hour;
    const char* TitleKey;
    const char* BodyKey;
};

constexpr Reminder kReminders[] = {
    {&DailyPush::UniversalPushID, 12, "pushtitle1", "pushcontent1"},
    {&DailyPush::MusicPushID, 19, "pushtitle2", "pushcontent2"},
};
constexpr const char* kChannel = "default_channel";
constexpr int kDefaultImportance = 3;

int Schedule(const Reminder& reminder) {
    const auto now = Engine::DateTime::Now();
    // At 11:59 on the 14th the noon reminder is set for that day, and from 12:00 on for the 15th.
    const int day = now.Day() + (now.Hour() >= reminder.Hour ? 1 : 0);
    return NotificationCenter::Instance().Send({
        .Channel = kChannel,
        .Title = UILocalization::Name(reminder.TitleKey),
        .Body = UILocalization::Name(reminder.BodyKey),
        .SmallIcon = "notify_icon_small",
        .LargeIcon = "bigicon",
        .FireTime = {now.Year(), now.Month(), day, reminder.Hour},
    });
}

}  // namespace

void DailyPush::OnFirstFrame() {
    Self().KeepAcrossScenes();
    NotificationCenter& center = NotificationCenter::Instance();
    center.RegisterChannel({kChannel, "Default Channel", "For Generic notifications", kDefaultImportance});
    center.OnReceived.Add(this, [](const Notification& received) {
        GameLog::Debug("Notification received: {} {} {} {}", received.Id, received.Title, received.Body,
                       received.Channel);
    });
    GameLog::Debug("The app was not opened from a notification");  // the desktop has no way to
}

void DailyPush::OnAppPause(bool) {
    NotificationCenter& center = NotificationCenter::Instance();
    for (const Reminder& reminder : kReminders) {
        int& id = this->*reminder.Id;
        GameLog::Debug("Reminder {}: {}", id, Engine::EnumName(center.StatusOf(id)));
        if (center.StatusOf(id) == NotificationStatus::Delivered)
            center.Cancel(id);
        // The status is asked for again, so a reminder whose id became unknown through the
        // cancelling above is renewed in the same pass.
        if (center.StatusOf(id) == NotificationStatus::Unknown)
            id = Schedule(reminder);
    }
}
