/*
 * Keeps the one analytics instance that the game shares, makes a default when it is first needed,
 * and offers helpers for event names.
 */
#include "sdk/analytics/analytics.h"

#include <regex>

#include "engine/core/statics.h"
#include "engine/scene/object.h"
#include "sdk/analytics/analytics_default.h"

namespace Quorvel::Analytics {
namespace {

struct Current {
    engine::Ref<IAnalytics> instance;
};

}  // namespace

IAnalytics& Instance() {
    if (IAnalytics* instance = engine::Static<Current>().instance) return *instance;
    // `AnalyticsDefault` registers itself in `OnCreate`, which is how later calls find it instead
    // of making another.
    return engine::Object::Create("AnalyticsDefault").Add<AnalyticsDefault>();
}

void SetInstance(engine::Ref<IAnalytics> analytics) {
    engine::Static<Current>().instance = analytics;
}

IAnalyticsRevenue* Revenue() {
    return dynamic_cast<IAnalyticsRevenue*>(&Instance());
}

bool IsValidEventName(std::string_view name) {
    constexpr std::size_t kLongest = 40;
    // `level_1` passes, while `_level` and `level-1` fail.
    return name.size() <= kLongest && !name.starts_with('_') &&
           std::regex_match(name.begin(), name.end(), std::regex("^[a-zA-Z0-9_]*$"));
}

std::string ReplaceBlanks(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return name;
}

}  // namespace Quorvel::Analytics
