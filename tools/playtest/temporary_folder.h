/*
 * Ties a uniquely named folder on disk to the life of one object, which cannot be copied, so that
 * no second owner removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace playtest {

/// A folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "skitterden-XXXXXX") {
        // Writes the chosen name over the six X in path itself.
        if (!::mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code, since a destructor must not throw; a failed removal
        // goes unreported.
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + '/' + std::string(name); }

private:
    std::string path;
};

}  // namespace playtest
