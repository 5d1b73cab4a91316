#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/services/notification_service.h"

namespace Quorvel {

/// A reminder to come back. Its id is fixed, so sending it again replaces the one that is pending.
class Notification : public engine::Asset {
public:
    struct Data {
        static void Describe(engine::Type<Data>& type);

        std::string title;
        std::vector<std::string> contents;
    };

    struct FireTime {
        static void Describe(engine::Type<FireTime>& type);

        engine::LocalTime GetTime() const;

        bool useFixedDate = false;  ///< The hours and minutes count from the coming midnight instead of from now.
        int hour = 24;
        int minute = 0;
    };

    static void Describe(engine::Type<Notification>& type);

    /// With one of its titles, and one of that title's texts.
    virtual void SendNotification();

private:
    void Schedule(const engine::LocalNotification& notification) const;

    int id = 10000;
    std::string channelId;
    std::string channelName;
    std::vector<Data> data;
    FireTime fireTime;

    engine::NotificationChannel channel;
};

/// Sends its reminders at every start.
class NotificationManager final : public engine::Component {
public:
    static void Describe(engine::Type<NotificationManager>& type);

private:
    void Start() override;

    std::vector<engine::Ref<Notification>> notifications;
};

}  // namespace Quorvel
