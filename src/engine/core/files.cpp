/*
 * Reads whole files and replaces them by way of a temporary one. The new content is forced to disk
 * before the rename, and the folder after it, so the name never points to half-written data.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool WriteAndSync(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    // The order matters: `fsync` sees only what `fflush` has already handed to the system.
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
}

/// A rename survives a loss of power only once its folder has been written.
void SyncFolderOf(const std::string& path) {
    // Made absolute because a bare "save.json" has an empty parent path, which cannot be opened.
    const int folder = ::open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string content;
    char block[16384];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) content.append(block, size);
    // `fread` returns 0 both at the end and on an error; only this tells them apart.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, content) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, since `unlink` may overwrite `errno`.
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path);
    }
    SyncFolderOf(path);
}

}  // namespace engine
