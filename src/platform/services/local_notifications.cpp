/*
 * Keeps reminders in a map by id and mirrors it to a JSON file, which the constructor reads back
 * on the next run. Each change rewrites the whole file. Nothing is fired from here: whether a
 * reminder is delivered is worked out from the clock whenever Status is asked.
 */
#include "platform/services/local_notifications.h"

#include <nlohmann/json.hpp>

namespace platform {

using engine::LocalNotification;
using engine::NotificationStatus;

// The file has to be declared before the map in the class, since members are built in that order
// and the map is read through it.
LocalNotifications::LocalNotifications(const std::string& folder)
    : file(folder, "notifications.json"), pending(file.Read(ReadPending).value_or(ById())) {}

NotificationStatus LocalNotifications::Status(int id) const {
    const auto found = pending.find(id);
    if (found == pending.end()) return NotificationStatus::Unknown;
    // A reminder due at this very moment already counts as delivered. It stays in the map until it
    // is cancelled or replaced.
    const bool due = found->second.notification.fireTime <= engine::LocalNow();
    return due ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::Send(int id, const LocalNotification& notification, std::string_view channelId) {
    // An id already in use has its reminder replaced, delivered or not.
    pending[id] = {notification, std::string(channelId)};
    Save();
}

void LocalNotifications::UpdateScheduled(int id, const LocalNotification& notification, std::string_view channelId) {
    // A reminder that is unknown or already due is left as it is.
    if (Status(id) == NotificationStatus::Scheduled) Send(id, notification, channelId);
}

void LocalNotifications::Cancel(int id) {
    // Erasing an unknown id yields 0, and the file is not written.
    if (pending.erase(id)) Save();
}

LocalNotifications::ById LocalNotifications::ReadPending(const engine::Data& data) {
    ById read;
    for (const engine::Data& item : data.Items()) {
        const auto fireTime = engine::ParseDateTime(item["fireTime"].Text());
        // The dereference further down relies on Fail not returning.
        if (!fireTime) item["fireTime"].Fail("expected a date and time");
        read[item["id"].Int()] = {{.title = item["title"].Text(),
                                   .text = item["text"].Text(),
                                   .smallIcon = item["smallIcon"].Text(),
                                   .largeIcon = item["largeIcon"].Text(),
                                   .fireTime = *fireTime,
                                   .repeatInterval = std::chrono::seconds(item["repeatSeconds"].Int()),
                                   .autoCancel = item["autoCancel"].Bool()},
                                  item["channel"].Text()};
    }
    return read;
}

// The keys have to match those in ReadPending, which asks for each of them.
void LocalNotifications::Save() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& [id, entry] : pending) {
        const LocalNotification& notification = entry.notification;
        list.push_back({{"id", id},
                        {"channel", entry.channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon},
                        {"fireTime", engine::FormatDateTime(notification.fireTime)},
                        {"repeatSeconds", notification.repeatInterval.count()},
                        {"autoCancel", notification.autoCancel}});
    }
    file.Write(list.dump(4) + '\n');
}

}  // namespace platform
