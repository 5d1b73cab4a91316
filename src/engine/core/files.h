#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The checkout that this program was built from.
const char* ProjectFolder();

/// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file so that a crash at any moment leaves either the old or the new content. Throws
/// `std::system_error` when it cannot, leaving the old.
void WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace engine
