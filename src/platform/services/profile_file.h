#pragma once

#include <memory>
#include <string>

#include "engine/core/data.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace platform {

/// A JSON file that a local service keeps in the profile. Trouble with it is logged, and never stops the game.
class ProfileFile {
public:
    ProfileFile(const std::string& folder, const std::string& name) : path(folder + '/' + name) {}

    /// What `read` makes of the file; nothing when it is missing or malformed.
    template <class F>
    auto Read(F read) const -> std::optional<std::invoke_result_t<F, const engine::Data&>> {
        try {
            if (const auto text = engine::ReadFile(path)) return read(*engine::Data::Parse(*text, path));
        } catch (const engine::ContentError& error) {
            engine::Log::Warning("Ignoring a malformed file: {}", error.what());
        }
        return std::nullopt;
    }

    void Write(std::string_view json) const {
        try {
            engine::WriteFileAtomically(path, json);
        } catch (const std::exception& error) {
            engine::Log::Warning("Cannot write {}: {}", path, error.what());
        }
    }

private:
    std::string path;
};

}  // namespace platform
