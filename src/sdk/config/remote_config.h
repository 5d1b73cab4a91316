#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/services/analytics_service.h"
#include "engine/services/remote_values.h"

namespace Quorvel {

/// Typed remote values, each read with a default. Until the services are up, a read registers its default with the
/// service and returns it.
class RemoteConfig final : public engine::Tracked {
public:
    static RemoteConfig& Instance() { return engine::Static<RemoteConfig>(); }

    // An unknown key, or a number that does not parse, gives the default.
    bool GetBoolConfig(std::string_view key, bool fallback);
    int GetIntConfig(std::string_view key, int fallback);
    float GetFloatConfig(std::string_view key, float fallback);
    std::string GetStringConfig(std::string_view key, std::string fallback);

    void AddRemoteConfigDefault(std::string_view key, engine::RemoteValue value);
    void AddRemoteConfigDefaults(const engine::RemoteTable& values);

    /// Starts a fetch.
    void SetServiceApp(engine::ServiceApp app);
    bool IsInit() const { return serviceApp.has_value(); }
    /// `onActivated` runs once the fetched values count, and never after a failed fetch.
    void FetchRemoteConfig(engine::Owner owner = nullptr, std::function<void()> onActivated = {});
    /// A fetch has ended, well or not.
    bool IsDataAvailable() const { return dataAvailable; }

    /// After every fetch, and before its values are activated: a read in a handler still gives the earlier ones.
    engine::Event<> DataAvailabled;

private:
    /// The service, if it is up and knows the key.
    const engine::IRemoteValues* Consult(std::string_view key, engine::RemoteValue fallback);
    void SendDefaults() const;

    engine::RemoteTable defaults;
    std::optional<engine::ServiceApp> serviceApp;
    bool dataAvailable = false;
};

}  // namespace Quorvel
