#pragma once

#include <memory>
#include <string>

#include "engine/core/data.h"
#include "engine/core/statics.h"

namespace engine {

/// The build's keys and service set-up: the flat map in content/services.json, overridden key by key by a
/// services.json in the profile folder. Some of the values are secrets; never log one.
class Settings {
public:
    static Settings& Current() { return Static<Settings>(); }

    /// Throws `ContentError` when the profile's file is malformed.
    void Open(const std::string& profileFolder);

    /// Throws `ContentError` for a setting that neither file has.
    const Data& operator[](std::string_view name) const;

private:
    std::unique_ptr<const Data> overrides;
};

}  // namespace engine
