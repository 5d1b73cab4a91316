#pragma once

#include <sys/inotify.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>

namespace test {

/// Tells what any process does to the files in a folder and below it.
class FolderWatch {
public:
    /// `deeds` is a mask of inotify's, such as `IN_OPEN`.
    FolderWatch(const std::filesystem::path& folder, std::uint32_t deeds);
    FolderWatch(const FolderWatch&) = delete;
    ~FolderWatch();

    /// The file that was touched next, or nothing if none is within `patience`.
    std::optional<std::filesystem::path> Next(std::chrono::milliseconds patience = {});

private:
    int descriptor = inotify_init1(IN_CLOEXEC);
    std::map<int, std::filesystem::path> folders;
    std::deque<std::filesystem::path> unread;
};

}  // namespace test
