/*
 * Serves settings as texts from two layers, the active values over the defaults. Values move in
 * steps: Fetch reads the source file into a waiting set, and Activate makes that set the active
 * one and caches it for the next run. Until Activate has run, the getters and the key list do not
 * see what was fetched.
 */
#include "platform/services/local_remote_values.h"

#include "engine/core/frame.h"
#include "engine/services/reachability.h"
#include "engine/services/service.h"

namespace platform {

using engine::Data;

LocalRemoteValues::LocalRemoteValues(const std::string& folder)
    : source(folder, "remote-config.json"), cache(folder, "remote-config.active.json") {
    // Taking the file away, or breaking it, brings the defaults back in this very run.
    if (source.Read(ReadValues)) active = cache.Read(ReadValues).value_or(Values());
    ListKeys();
}

LocalRemoteValues::Values LocalRemoteValues::ReadValues(const Data& data) {
    Values values;
    for (const Data& member : data.Members()) {
        values[member.Key()] = member.Is(Data::Kind::Bool)     ? engine::Format("{}", member.Bool())
                               : member.Is(Data::Kind::Number) ? engine::Format("{}", member.Double())
                                                               : member.Text();
    }
    return values;
}

void LocalRemoteValues::SetDefaults(const engine::RemoteTable& table) {
    defaults.clear();
    for (const auto& [key, value] : table) {
        defaults[key] = std::visit([](const auto& plain) { return engine::Format("{}", plain); }, value);
    }
    ListKeys();
}

void LocalRemoteValues::Fetch(engine::Owner owner, std::chrono::seconds, std::function<void()> done) {
    engine::Post(this, [this] {
        const bool online = engine::Service<engine::IReachability>().IsOnline();
        status = online ? engine::FetchStatus::Success : engine::FetchStatus::Failure;
        // Offline, the values of an earlier fetch are kept. Online, a missing source still counts
        // as a success and leaves none.
        if (online) fetched = source.Read(ReadValues).value_or(Values());
    });
    // Posted second, so that the callback finds the new status and values in place.
    engine::Post(owner, std::move(done));
}

void LocalRemoteValues::Activate(engine::Owner owner, std::function<void()> done) {
    engine::Post(this, [this] {
        active = fetched;
        ListKeys();
        std::string members;
        for (const auto& [key, value] : active) {
            // Everything is written as a quoted text, so true comes back from the cache as the
            // text "true".
            members += engine::Format("{}{}: {}", members.empty() ? "" : ", ", Data::Quote(key), Data::Quote(value));
        }
        cache.Write('{' + members + "}\n");
    });
    engine::Post(owner, std::move(done));
}

void LocalRemoteValues::ListKeys() {
    keys.clear();
    for (const Values* values : {&defaults, &active}) {
        for (const auto& [key, value] : *values) keys.insert(key);
    }
}

std::string LocalRemoteValues::GetString(std::string_view key) const {
    for (const Values* values : {&active, &defaults}) {
        // An active value wins even when it is empty; the default is used only if the key is
        // absent.
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

bool LocalRemoteValues::GetBool(std::string_view key) const {
    const std::string value = GetString(key);
    // The match is exact, so "True" and "yes" are false, as is an unknown key.
    return value == "true" || value == "1";
}

}  // namespace platform
