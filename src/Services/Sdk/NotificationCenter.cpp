/*
 * Keeps a schedule of local notifications in memory and writes it to a JSON file whenever Send or
 * Cancel changes it. The constructor loads that file and starts a routine that compares fire times
 * with the clock and raises OnReceived for those that have just passed. Nothing marks an entry as
 * delivered: its fire time against the current time decides that. Channels are not stored, so they
 * must be registered on each launch before Send accepts anything.
 */
#include "Services/Sdk/NotificationCenter.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Host/Device.h"

using Engine::DateTime;
using Engine::Json;

namespace {

constexpr float kPollSeconds = 1;

std::filesystem::path ScheduleFile() {
    return Engine::Device::DataFolder() / "reminders.json";
}

}  // namespace

NotificationCenter::NotificationCenter() {
    const Json stored = Json::Parse(Engine::Files::Read(ScheduleFile()).value_or("")).value_or(nullptr);
    for (const Json& entry : stored.Items()) {
        const auto fireTime = DateTime::Parse(entry["fire_time"].AsString());
        if (!fireTime)
            continue;
        // Ids are not in the file, so entries are numbered afresh from 1, and an id is good for
        // one launch only.
        m_schedule.push_back({++m_lastId, entry["channel"].AsString(), entry["title"].AsString(),
                              entry["body"].AsString(), entry["small_icon"].AsString(), entry["large_icon"].AsString(),
                              *fireTime});
    }
    Engine::Launch(this, AnnounceDueOnes());
}

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
    m_channels[channel.Id] = channel;
}

int NotificationCenter::Send(Notification notification) {
    if (!m_channels.contains(notification.Channel))
        return 0;
    // A new notification also sweeps away the delivered ones of its channel, so that the file stays small.
    std::erase_if(m_schedule, [&, now = DateTime::Now()](const Notification& other) {
        // With now at 12:00, a new one for 18:00 removes those of its channel due at 11:00 and
        // 18:00, but keeps the one for 20:00.
        return other.Channel == notification.Channel &&
               (other.FireTime == notification.FireTime || other.FireTime <= now);
    });
    notification.Id = ++m_lastId;
    m_schedule.push_back(std::move(notification));
    Save();
    return m_lastId;
}

NotificationStatus NotificationCenter::StatusOf(int id) const {
    const auto found = std::ranges::find(m_schedule, id, &Notification::Id);
    if (found == m_schedule.end())
        return NotificationStatus::Unknown;
    return found->FireTime <= DateTime::Now() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void NotificationCenter::Cancel(int id) {
    std::erase_if(m_schedule, [id](const Notification& notification) { return notification.Id == id; });
    Save();
}

Engine::Routine NotificationCenter::AnnounceDueOnes() {
    for (DateTime checked = DateTime::Now();;) {
        co_await Engine::RealSeconds(kPollSeconds);
        // Each window starts where the last one ended, so a late poll skips nothing.
        const DateTime since = std::exchange(checked, DateTime::Now());
        // The loop runs over a copy because a handler may call Send or Cancel, which change the
        // schedule.
        for (const Notification& notification : std::vector(m_schedule)) {
            if (since < notification.FireTime && notification.FireTime <= checked)
                OnReceived(notification);
        }
    }
}

void NotificationCenter::Save() const {
    Json entries = Json::Array();
    for (const Notification& notification : m_schedule) {
        entries.Add(Json::Object{
            {"channel", notification.Channel},
            {"fire_time", notification.FireTime.Format("%Y-%m-%d %H:%M:%S")},
            {"title", notification.Title},
            {"body", notification.Body},
            {"small_icon", notification.SmallIcon},
            {"large_icon", notification.LargeIcon},
        });
    }
    if (!Engine::Files::Write(ScheduleFile(), entries.Dump()))
        Engine::Log::Warning("{} cannot be written", ScheduleFile().string());
}
