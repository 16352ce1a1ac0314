#pragma once

#include "Engine/Core/DateTime.h"
#include "Framework/Core/Singleton.h"

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
};

struct Notification {
    int Id = 0;  // given by the centre
    std::string Channel;
    std::string Title;
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    Engine::DateTime FireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// The local-notification service: a schedule in "reminders.json", whose entries count as delivered once they are due.
class NotificationCenter : public Singleton<NotificationCenter> {
public:
    /// Raised for one that falls due while the app runs.
    Signal<const Notification&> OnReceived;

    NotificationCenter();

    void RegisterChannel(NotificationChannel channel);
    /// Replaces a pending one of the same channel and fire time. Returns the id, or 0 for an unknown channel.
    int Send(Notification notification);
    NotificationStatus StatusOf(int id) const;
    void Cancel(int id);

private:
    Engine::Routine AnnounceDueOnes();
    void Save() const;

    std::map<std::string, NotificationChannel> m_channels;
    std::vector<Notification> m_schedule;
    int m_lastId = 0;
};
