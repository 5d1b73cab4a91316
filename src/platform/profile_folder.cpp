/*
 * Finds, creates and locks the folder for a player's files. The lock belongs to the open
 * descriptor, so the claim lasts as long as the object does.
 */
#include "platform/profile_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"

namespace platform {

std::string ProfileFolder::DefaultPath() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "skitterden"), SDL_free);
    if (!path) throw std::runtime_error("there is no folder for the user's data: name one with --profile");
    return path.get();
}

ProfileFolder::ProfileFolder(std::string folder) : path(std::move(folder)) {
    std::error_code error;
    // The error is not looked at here: if the folder is missing after this, the open below fails
    // and reports it.
    std::filesystem::create_directories(path, error);
    descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        engine::Log::Error("The profile folder {} cannot be opened, so progress will not be saved", path);
    } else if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        // The destructor does not run when a constructor throws, so the descriptor has to be
        // closed before this.
        throw std::runtime_error(engine::Format("another copy of the game is using {}", path));
    }
}

ProfileFolder::~ProfileFolder() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace platform
