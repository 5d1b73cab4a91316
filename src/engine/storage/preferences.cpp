/*
 * Keeps the player's values in a map and writes them as JSON, with the last good text in a second
 * file. Open fills the map through Read, the setters mark it as changed, and SaveIfDue calls Save
 * in the save phase of a frame. After a failed write the change stays marked, so a later frame
 * tries again.
 */
#include "engine/storage/preferences.h"

#include <filesystem>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/codec.h"

namespace engine {

namespace {

constexpr int kFramesBetweenRetries = 60;

std::string PreviousFile(const std::string& file) {
    return file + ".previous";
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// Moves a damaged file to a name that nothing has yet. False when it has to stay where it is.
bool SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // A rename can replace an existing file, so a free name is looked for first: `.damaged`, then
    // `.damaged-2`, then `.damaged-3`.
    for (int number = 2; Exists(aside); ++number) aside = Format("{}.damaged-{}", path, number);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (!error) Log::Warning("The damaged file is kept as {}", aside);
    return !error;
}

/// What keeps a file from being written, as a player would say it.
std::string Describe(std::error_code error) {
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large) return "the disk is full";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        return "the profile folder cannot be written to";
    }
    return "the profile folder cannot be used";
}

}  // namespace

Preferences::Preferences() {
    During(Phase::Save).Add(this, &Preferences::SaveIfDue);
}

// The newest file is tried first, and the first one that can be read ends the search. When neither
// exists the store starts empty, and the first saved change creates the file.
void Preferences::Open(const std::string& folder) {
    const std::string newest = folder + "/prefs.json";
    file = newest;
    for (const std::string& path : {newest, PreviousFile(newest)}) {
        if (!Exists(path)) continue;
        if (Read(path)) {
            // Values from the previous file count as a change, so that the next save writes the
            // newest file anew.
            changed = path != newest;
            if (changed) Log::Warning("Going on from the previous saved values");
            return;
        }
        if (SetAside(path)) continue;
        // A save would replace the damaged file, so saving stops. The loop still goes on to the
        // previous file, whose values can be used in this run.
        Log::Error("{} cannot be moved out of the way, so progress will not be saved", path);
        SetSaveProblem("a damaged file is in the way");
        StopSaving();
    }
}

bool Preferences::Read(const std::string& path) try {
    const auto text = ReadFile(path);
    if (!text) throw ContentError(path + " cannot be read");
    const auto data = Data::Parse(*text, path);
    for (const Data& member : data->Members()) {
        // Stays raw JSON unless one of the kinds below fits. 2.5 becomes a float, while 1e300 is
        // too large for one and is written back as it came.
        Value value = Foreign{member.Json()};
        if (member.IsInt()) {
            value = member.Int();
        } else if (member.Is(Data::Kind::Text)) {
            value = member.Text();
        } else if (member.Is(Data::Kind::Number) && member.Json().find_first_of(".eE") != std::string::npos &&
                   std::abs(member.Double()) <= std::numeric_limits<float>::max()) {
            value = member.Float();
        }
        values.insert_or_assign(member.Key(), std::move(value));
    }
    lastGood = *text;
    return true;
} catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    return false;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    // A missing key and a value of another kind both give null, which sends the getters to their
    // fallback.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    // Other tools write 2.0 as 2.
    const int* whole = Find<int>(key);
    return value ? *value : whole ? static_cast<float>(*whole) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN, so these are refused before anything changes.
    if (!std::isfinite(value)) throw std::invalid_argument(Format("{} cannot be stored as \"{}\"", value, key));
    Set(key, value);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // An equal value causes no write. The kind counts too: putting the float 1 in place of the int
    // 1 is a change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::Delete(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

std::string Preferences::ToJson() const {
    const auto write = []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, Foreign>) {
            return value.json;
        } else {
            // Qualified because the member of the same name hides the free function.
            return engine::ToJson(value);
        }
    };
    std::string members;
    for (const auto& [key, value] : values) {
        members += Format("{}{}: {}", members.empty() ? "" : ", ", Data::Quote(key), std::visit(write, value));
    }
    return '{' + members + '}';
}

void Preferences::Save() {
    if (!changed || file.empty()) return;
    try {
        std::string json = ToJson() + '\n';
        // The last good text goes to the previous file first, so if the next write fails there is
        // still a complete copy. `lastGood` and `changed` are touched only after both writes.
        if (!lastGood.empty()) WriteFileAtomically(PreviousFile(file), lastGood);
        WriteFileAtomically(file, json);
        lastGood = std::move(json);
        changed = false;
        if (!saveProblem.empty()) Log::Info("Progress is being saved again");
        SetSaveProblem({});
    } catch (const std::system_error& error) {
        if (saveProblem.empty()) Log::Error("Progress is not saved, and will be tried again: {}", error.what());
        SetSaveProblem(Describe(error.code()));
        framesUntilRetry = kFramesBetweenRetries;
    }
}

void Preferences::SetSaveProblem(std::string problem) {
    // `exchange` hands back the old text, which is compared with the new one, so a repeated
    // failure of the same kind raises nothing.
    if (std::exchange(saveProblem, std::move(problem)) != saveProblem) SaveProblemChanged.Raise();
}

void Preferences::SaveIfDue() {
    // A failure sets the count to 60, so the 60th call after it tries again. At 0 each frame calls
    // Save, which returns at once when nothing has changed.
    if (framesUntilRetry > 0) --framesUntilRetry;
    if (framesUntilRetry == 0) Save();
}

}  // namespace engine
