#include "engine/storage/settings.h"

#include "engine/core/files.h"
#include "engine/scene/content.h"

namespace engine {

void Settings::Open(const std::string& profileFolder) {
    const std::string path = profileFolder + "/services.json";
    const auto text = ReadFile(path);
    if (!text) return;
    overrides = Data::Parse(*text, path);
    overrides->Members();  // Anything but a map is reported now, not at the first use.
}

const Data& Settings::operator[](std::string_view name) const {
    const Data* own = overrides ? overrides->Find(name) : nullptr;
    return own ? *own : Content::Current().Require("services")[name];
}

}  // namespace engine
