#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/core/tracked.h"

namespace engine {

/// The player's stored values: prefs.json in the profile folder. A frame's changes are written together at its end,
/// so a crash keeps all of them or none. Until `Open`, the values live in memory only.
class Preferences final : public Tracked {
public:
    using Key = std::array<std::uint8_t, 32>;

    static Preferences& Current() { return Static<Preferences>(); }

    Preferences();
    ~Preferences() override { Save(); }

    /// Reads the folder's file. A damaged one is set aside with a warning, and the previous good one is used.
    void Open(const std::string& folder);
    /// From now on nothing is written.
    void StopSaving() { file.clear(); }

    // A missing key, or a value of another kind, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    /// Stored as 1 or 0.
    void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }

    bool Has(std::string_view key) const { return values.contains(key); }
    void Delete(std::string_view key);

    /// The key for values that are to be stored encrypted. The game stores none.
    void SetCustomKey(const Key& key) { customKey = key; }
    const std::optional<Key>& CustomKey() const { return customKey; }

    std::string ToJson() const;
    /// Writes any changes now. A failure is logged once, and tried again at the end of later frames.
    void Save();

    /// Why progress is not being saved just now, in words for the player; empty while it is.
    const std::string& SaveProblem() const { return saveProblem; }
    /// Changes will be written as soon as they can be: saving has not been stopped.
    bool KeepsTrying() const { return !file.empty(); }
    /// `SaveProblem` has changed.
    Event<> SaveProblemChanged;

private:
    /// Something that this store would not have written, kept as the JSON it came as.
    struct Foreign {
        std::string json;
        bool operator==(const Foreign&) const = default;
    };
    using Value = std::variant<int, float, std::string, Foreign>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Read(const std::string& path);
    void SaveIfDue();
    void SetSaveProblem(std::string problem);

    std::map<std::string, Value, std::less<>> values;
    std::optional<Key> customKey;
    std::string file;
    std::string lastGood;  ///< What the file holds, which becomes the previous file at the next write.
    bool changed = false;
    int framesUntilRetry = 0;
    std::string saveProblem;
};

}  // namespace engine
