#pragma once

#include "engine/services/wall_clock.h"

namespace engine {

/// A kind of reminder, which the player can switch off as a whole.
struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 0;
};

/// A reminder that the device shows by itself, with the game closed.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime;
    std::chrono::seconds repeatInterval{};
    bool autoCancel = false;  ///< It goes when it is tapped.
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// The operating system's reminders.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual int ApiLevel() const = 0;
    virtual NotificationStatus Status(int id) const = 0;
    virtual void Send(int id, const LocalNotification& notification, std::string_view channelId) = 0;
    virtual void UpdateScheduled(int id, const LocalNotification& notification, std::string_view channelId) = 0;
    virtual void Cancel(int id) = 0;
};

}  // namespace engine
