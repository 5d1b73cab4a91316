/*
 * Turns inotify's events into paths of files. Since a watch does not reach into subfolders, the
 * constructor adds one for each directory and remembers which path belongs to which id.
 * Directories made later are not watched.
 */
#include "soak/folder_watch.h"

#include <poll.h>
#include <unistd.h>

namespace test {

FolderWatch::FolderWatch(const std::filesystem::path& folder, std::uint32_t deeds) {
    const auto watch = [&](const std::filesystem::path& path) {
        const int id = inotify_add_watch(descriptor, path.c_str(), deeds);
        if (id < 0) throw std::system_error(errno, std::generic_category(), "cannot watch " + path.string());
        folders[id] = path;
    };
    watch(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) watch(entry.path());
    }
}

FolderWatch::~FolderWatch() {
    close(descriptor);
}

std::optional<std::filesystem::path> FolderWatch::Next(std::chrono::milliseconds patience) {
    pollfd request{descriptor, POLLIN};
    while (unread.empty()) {
        // The patience starts again after a block that held only events about directories. A
        // timeout and an error both give nothing.
        if (poll(&request, 1, static_cast<int>(patience.count())) <= 0) return std::nullopt;
        alignas(inotify_event) char block[4096];
        const ssize_t size = read(descriptor, block, sizeof block);
        for (ssize_t offset = 0; offset < size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(block + offset);
            if (event.len > 0 && !(event.mask & IN_ISDIR)) unread.push_back(folders[event.wd] / event.name);
            // Records vary in length: `len` counts the name with its padding, and is 0 for an
            // event on the watched folder itself.
            offset += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    const std::filesystem::path file = unread.front();
    unread.pop_front();
    return file;
}

}  // namespace test
