#pragma once

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

/// Stores a record that has a `Describe` in the preferences, as one JSON text.
namespace Quorvel::PrefsUtils {

/// Sets the fields that are stored. A text that cannot be read is logged and changes nothing.
template <class T>
void ReadOverwrite(const std::string& key, T& target) {
    const auto& preferences = engine::Preferences::Current();
    if (!preferences.Has(key)) return;
    try {
        T read = target;
        engine::Codec<T>::Read(*engine::Data::Parse(preferences.GetString(key), key), read, nullptr);
        target = std::move(read);
    } catch (const engine::ContentError& error) {
        engine::Log::Warning("{}", error.what());
    }
}

template <class T>
T Read(const std::string& key) {
    T value{};
    ReadOverwrite(key, value);
    return value;
}

template <class T>
void Write(const std::string& key, const T& data) {
    engine::Preferences::Current().SetString(key, engine::ToJson(data));
}

inline void Clear(const std::string& key) {
    engine::Preferences::Current().Delete(key);
}

}  // namespace Quorvel::PrefsUtils
