#pragma once

#include <span>
#include <string_view>

/// Names for computer-controlled players.
namespace Quorvel::NameGenerator {

std::span<const std::string_view> Names();
/// The first word of a random one.
std::string_view GetName();

}  // namespace Quorvel::NameGenerator
