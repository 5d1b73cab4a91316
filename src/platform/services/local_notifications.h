#pragma once

#include <map>

#include "engine/services/notification_service.h"
#include "platform/services/profile_file.h"

namespace platform {

/// Keeps the pending reminders in the profile's notifications.json. One counts as delivered once its time has come.
class LocalNotifications final : public engine::INotificationService {
public:
    explicit LocalNotifications(const std::string& folder);

    int ApiLevel() const override { return 33; }
    engine::NotificationStatus Status(int id) const override;
    void Send(int id, const engine::LocalNotification& notification, std::string_view channelId) override;
    void UpdateScheduled(int id, const engine::LocalNotification& notification, std::string_view channelId) override;
    void Cancel(int id) override;

private:
    struct Pending {
        engine::LocalNotification notification;
        std::string channelId;
    };
    using ById = std::map<int, Pending>;

    static ById ReadPending(const engine::Data& data);
    void Save() const;

    ProfileFile file;
    ById pending;
};

}  // namespace platform
