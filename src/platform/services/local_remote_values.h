#pragma once

#include "engine/services/remote_values.h"
#include "platform/services/profile_file.h"

namespace platform {

/// Fetches from the profile's remote-config.json, a flat object. A missing or malformed one holds no values.
class LocalRemoteValues final : public engine::Tracked, public engine::IRemoteValues {
public:
    explicit LocalRemoteValues(const std::string& folder);

    void SetDefaults(const engine::RemoteTable& table) override;
    void Fetch(engine::Owner owner, std::chrono::seconds cacheExpiry, std::function<void()> done) override;
    engine::FetchStatus LastFetchStatus() const override { return status; }
    void Activate(engine::Owner owner, std::function<void()> done) override;

    const std::set<std::string, std::less<>>& Keys() const override { return keys; }
    std::string GetString(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

private:
    /// The service knows only texts.
    using Values = std::map<std::string, std::string, std::less<>>;

    static Values ReadValues(const engine::Data& data);
    void ListKeys();

    ProfileFile source;
    ProfileFile cache;  ///< The active values, for the next run.
    Values defaults;
    Values fetched;
    Values active;
    std::set<std::string, std::less<>> keys;
    engine::FetchStatus status = engine::FetchStatus::Pending;
};

}  // namespace platform
