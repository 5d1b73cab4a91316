#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

using RemoteValue = std::variant<bool, int, float, std::string>;
using RemoteTable = std::map<std::string, RemoteValue, std::less<>>;

enum class FetchStatus { Pending, Success, Failure };

/// Values that can be changed without a new build. Fetched ones count once they are activated, and then in later
/// runs too; a key without one has its default.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    virtual void SetDefaults(const RemoteTable& defaults) = 0;
    /// What was fetched less than `cacheExpiry` ago may be used again. `done` comes whether or not it succeeds.
    virtual void Fetch(Owner owner, std::chrono::seconds cacheExpiry, std::function<void()> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual void Activate(Owner owner, std::function<void()> done) = 0;

    virtual const std::set<std::string, std::less<>>& Keys() const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace engine
