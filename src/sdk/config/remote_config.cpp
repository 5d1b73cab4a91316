/*
 * Reads remote values by key, with the caller's fallback behind them. Each getter asks Consult,
 * which records the fallback as a default while no service app is set, and afterwards returns the
 * service if it knows the key. Setting the app starts a fetch, which activates the values on
 * success and raises the event either way.
 */
#include "sdk/config/remote_config.h"

#include <charconv>
#include <cmath>

#include "engine/services/service.h"

namespace Quorvel {
namespace {

using engine::IRemoteValues;

template <class T>
T ParseOr(const std::string& text, T fallback) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be a finite number that fits the type. For an int, "12" gives 12, while
    // "3.5" stops at the point and gives the fallback, as does an empty text.
    return error == std::errc() && end == last && std::isfinite(value) ? value : fallback;
}

}  // namespace

bool RemoteConfig::GetBoolConfig(std::string_view key, bool fallback) {
    const IRemoteValues* service = Consult(key, fallback);
    return service ? service->GetBool(key) : fallback;
}

int RemoteConfig::GetIntConfig(std::string_view key, int fallback) {
    const IRemoteValues* service = Consult(key, fallback);
    return service ? ParseOr(service->GetString(key), fallback) : fallback;
}

float RemoteConfig::GetFloatConfig(std::string_view key, float fallback) {
    const IRemoteValues* service = Consult(key, fallback);
    return service ? ParseOr(service->GetString(key), fallback) : fallback;
}

std::string RemoteConfig::GetStringConfig(std::string_view key, std::string fallback) {
    // Consult gets a copy, so the fallback is still whole for the return below.
    const IRemoteValues* service = Consult(key, fallback);
    return service ? service->GetString(key) : fallback;
}

const IRemoteValues* RemoteConfig::Consult(std::string_view key, engine::RemoteValue fallback) {
    if (!IsInit()) {
        AddRemoteConfigDefault(key, std::move(fallback));
        return nullptr;
    }
    const IRemoteValues& service = engine::Service<IRemoteValues>();
    // Asking for the key first tells an unknown one from one whose value happens to be false or
    // empty.
    return service.Keys().contains(key) ? &service : nullptr;
}

void RemoteConfig::AddRemoteConfigDefault(std::string_view key, engine::RemoteValue value) {
    // Reads repeated before the services are up do not send the same default again.
    if (const auto known = defaults.find(key); known != defaults.end() && known->second == value) return;
    defaults[std::string(key)] = std::move(value);
    SendDefaults();
}

void RemoteConfig::AddRemoteConfigDefaults(const engine::RemoteTable& values) {
    for (const auto& [key, value] : values) defaults[key] = value;
    SendDefaults();
}

void RemoteConfig::SendDefaults() const {
    // Without a service the defaults just stay in the table; the next send passes on all of it.
    if (auto* service = engine::FindService<IRemoteValues>()) service->SetDefaults(defaults);
}

void RemoteConfig::SetServiceApp(engine::ServiceApp app) {
    // Must be set before the fetch, which returns at once without it.
    serviceApp = std::move(app);
    FetchRemoteConfig();
}

void RemoteConfig::FetchRemoteConfig(engine::Owner owner, std::function<void()> onActivated) {
    if (!IsInit()) return;
    IRemoteValues& service = engine::Service<IRemoteValues>();
    service.Fetch(this, std::chrono::seconds(0), [=, this, &service] {
        dataAvailable = true;
        if (service.LastFetchStatus() == engine::FetchStatus::Success) {
            service.Activate(this, [=] {
                if (onActivated && !owner.WasDestroyed()) onActivated();
            });
        }
        DataAvailabled.Raise();
    });
}

}  // namespace Quorvel
