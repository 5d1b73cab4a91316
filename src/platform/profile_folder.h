#pragma once

#include <string>

namespace platform {

/// The folder that holds one player's files, claimed for this process so that two games never write over each other.
class ProfileFolder {
public:
    /// In the user's data folder.
    static std::string DefaultPath();

    /// Makes the folder if it is not there. Throws `std::runtime_error` when another game has it. One that cannot be
    /// made is only logged: the game can be played without saving.
    explicit ProfileFolder(std::string path);
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;
    ~ProfileFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
    int descriptor = -1;
};

}  // namespace platform
