#pragma once

#include "engine/core/event.h"
#include "engine/services/analytics_service.h"
#include "engine/services/attribution_service.h"

namespace platform {

/// Stands in for the analytics and the attribution service: each thing they are told is a line of events.jsonl.
class EventJournal final : public engine::IAnalyticsService, public engine::IAttributionService {
public:
    /// A file that would grow past this becomes events.old.jsonl, in place of the one before.
    static constexpr std::size_t kMostBytes = 256 * 1024;

    explicit EventJournal(std::string folder) : folder(std::move(folder)) {}

    void CheckDependencies(engine::Owner owner, std::function<void(engine::DependencyStatus)> done) override;
    engine::ServiceApp DefaultApp() const override { return {"local"}; }
    void LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeout(std::chrono::seconds) override {}  // The lines have times, not sessions.

    void StartAdRevenue() override { reportsRevenue = true; }
    void ReportAdRevenue(const engine::AdRevenue& revenue) override;
    void SendEvent(std::string_view name, const engine::TextMap& values) override;

    /// An analytics event's name, and its parameters as a JSON object.
    engine::Event<std::string_view, std::string_view> EventLogged;

private:
    void Append(std::string_view service, std::string_view name, std::string_view parametersJson);

    std::string folder;
    bool collecting = true;
    bool reportsRevenue = false;
    bool failing = false;
};

}  // namespace platform
