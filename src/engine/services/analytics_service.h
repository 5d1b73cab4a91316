#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

struct AnalyticsParameter {
    std::string_view name;
    std::variant<int, double, std::string> value;
};

/// Stands for the started platform that analytics and remote values share.
struct ServiceApp {
    std::string name;
};

enum class DependencyStatus { Available, Unavailable };

/// Collects events about how the game is played.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Checks what the platform needs, and fixes what it can.
    virtual void CheckDependencies(Owner owner, std::function<void(DependencyStatus)> done) = 0;
    virtual ServiceApp DefaultApp() const = 0;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
};

}  // namespace engine
