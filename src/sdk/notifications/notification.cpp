/*
 * Sends local reminders. At Start the manager goes through its list; each notification draws a
 * title, then one of its texts, and works out its time. Schedule then updates, replaces or newly
 * sends it, depending on what the system reports for its id.
 */
#include "sdk/notifications/notification.h"

#include "engine/scene/describe.h"
#include "engine/services/service.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel {
namespace {

using QuorvelExtensions::GetRandom;

constexpr int kDefaultImportance = 3;
constexpr std::chrono::days kRepeatInterval(3);
/// Older systems cannot tell a notification's status.
constexpr int kStatusApiLevel = 23;

}  // namespace

ENGINE_TYPE(Notification);
ENGINE_TYPE(NotificationManager);

void Notification::Data::Describe(engine::Type<Data>& type) {
    type.Field("title", &Data::title).Field("contents", &Data::contents);
}

void Notification::FireTime::Describe(engine::Type<FireTime>& type) {
    type.Field("useFixedDate", &FireTime::useFixedDate)
        .Field("hour", &FireTime::hour)
        .Field("minute", &FireTime::minute);
}

engine::LocalTime Notification::FireTime::GetTime() const {
    const engine::LocalTime now = engine::LocalNow();
    // On Monday at 15:00, an hour of 9 gives Tuesday 00:00 when counted from now, but Tuesday
    // 09:00 with the fixed date. The default of 24 gives Tuesday 15:00 or Wednesday 00:00.
    const engine::LocalTime from = useFixedDate ? engine::Midnight(now) + std::chrono::days(1) : now;
    return from + std::chrono::hours(hour) + std::chrono::minutes(minute);
}

void Notification::Describe(engine::Type<Notification>& type) {
    type.Field("id", &Notification::id)
        .Field("channelId", &Notification::channelId)
        .Field("channelName", &Notification::channelName)
        .Field("data", &Notification::data)
        .Field("fireTime", &Notification::fireTime);
}

void Notification::SendNotification() {
    // Filled before Schedule, which takes the channel's id from it.
    channel = {channelId, channelName, kDefaultImportance};
    const Data entry = GetRandom(data);
    // Checked before a text is drawn from the list below.
    if (entry.contents.empty()) {
        engine::Log::Warning("{}: a notification without a text is skipped", Path());
        return;
    }
    Schedule({.title = entry.title,
              .text = GetRandom(entry.contents),
              .smallIcon = "icon_small",
              .largeIcon = "icon_large",
              .fireTime = fireTime.GetTime(),
              .repeatInterval = kRepeatInterval,
              .autoCancel = true});
}

void Notification::Schedule(const engine::LocalNotification& notification) const {
    using Status = engine::NotificationStatus;
    auto& system = engine::Service<engine::INotificationService>();
    // Below level 23 the status is not asked for, and Unknown leads to a plain send under the same
    // id.
    const Status status = system.ApiLevel() < kStatusApiLevel ? Status::Unknown : system.Status(id);
    if (status == Status::Scheduled) {
        system.UpdateScheduled(id, notification, channel.id);
        return;
    }
    // The delivered notice is taken back before its successor goes out.
    if (status == Status::Delivered) system.Cancel(id);
    system.Send(id, notification, channel.id);
}

void NotificationManager::Describe(engine::Type<NotificationManager>& type) {
    type.Field("notifications", &NotificationManager::notifications);
}

void NotificationManager::Start() {
    // Times are worked out anew at each start, so a pending reminder moves back: by default to 24
    // hours after the latest one.
    for (const engine::Ref<Notification>& notification : notifications) notification->SendNotification();
}

}  // namespace Quorvel
