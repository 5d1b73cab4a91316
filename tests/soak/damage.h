#pragma once

#include <string>

#include "engine/core/random.h"

namespace test {

/// A file with something wrong in it.
struct Damage {
    std::string text;
    std::string summary;  ///< What was changed, for a failure's message.
};

/// Cuts the text short, or changes, drops or repeats a few of its bytes.
Damage DamageBytes(std::string text, engine::RandomGenerator& dice);
/// Leaves the JSON well formed, but `changes` of its values missing, of the wrong kind, extreme, or taken from
/// elsewhere in the file.
Damage DamageValues(const std::string& json, int changes, engine::RandomGenerator& dice);

}  // namespace test
