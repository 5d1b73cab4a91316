/*
 * Turns analytics and attribution calls into JSON lines in one file. The public methods each build
 * a parameter object, and Append adds the time, service and name, rotates the file when it is
 * full, and writes. Collection gates the analytics calls and StartAdRevenue gates the revenue
 * reports, while SendEvent is written regardless of either.
 */
#include "platform/services/event_journal.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/services/wall_clock.h"

namespace platform {

using Json = nlohmann::ordered_json;

void EventJournal::CheckDependencies(engine::Owner owner, std::function<void(engine::DependencyStatus)> done) {
    engine::Post(owner, [done = std::move(done)] { done(engine::DependencyStatus::Available); });
}

void EventJournal::LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) {
    if (!collecting) return;
    Json object = Json::object();
    for (const engine::AnalyticsParameter& parameter : parameters) {
        // The visit stores each value with its own JSON type. If a name comes twice, the later
        // value wins.
        std::visit([&](const auto& value) { object[std::string(parameter.name)] = value; }, parameter.value);
    }
    const std::string json = object.dump();
    Append("analytics", name, json);
    EventLogged.Raise(name, json);
}

void EventJournal::SetUserProperty(std::string_view name, std::string_view value) {
    if (collecting) Append("user-property", name, Json{{"value", value}}.dump());
}

void EventJournal::ReportAdRevenue(const engine::AdRevenue& revenue) {
    if (!reportsRevenue) return;
    Json object = {{"monetising_network", revenue.monetisingNetwork},
                   {"mediation_network", revenue.mediationNetwork},
                   {"amount", revenue.amount},
                   {"currency", revenue.currency}};
    // A detail with the same key as one of the four above replaces it.
    object.update(Json(revenue.details));
    Append("attribution", "ad_revenue", object.dump());
}

void EventJournal::SendEvent(std::string_view name, const engine::TextMap& values) {
    Append("attribution", name, Json(values).dump());
}

// `parametersJson` goes into the line as it is, so it must already be valid JSON; the name is
// quoted here.
void EventJournal::Append(std::string_view service, std::string_view name, std::string_view parametersJson) {
    const std::string line =
        engine::Format(R"({{"time":"{}","service":"{}","name":{},"params":{}}})",
                       engine::FormatDateTime(engine::LocalNow()), service, engine::Data::Quote(name), parametersJson);
    const std::string path = folder + "/events.jsonl";
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    // A missing file sets `error`, which skips the rename. With a limit of 262144 bytes, a file of
    // 262000 and a line of 144 is moved aside first, and the line starts a new file.
    if (!error && size + line.size() >= kMostBytes) std::filesystem::rename(path, folder + "/events.old.jsonl", error);

    // The flush in std::endl makes a full disk show up in the stream's state here, before the file
    // is closed.
    const bool failed = !(std::ofstream(path, std::ios::app) << line << std::endl);
    if (failed && !failing) engine::Log::Warning("Cannot write {}", path);
    // Only the first of a run of failures is logged; a write that succeeds arms the warning again.
    failing = failed;
}

}  // namespace platform
