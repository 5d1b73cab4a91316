#pragma once

#include <string>

#include "engine/scene/object.h"

class Player;

namespace playtest {

/// By its id, or the first of that name. Throws when there is none.
engine::Object& ObjectNamed(const std::string& name);
/// The hero, dead or alive, and not the backpack's model; null outside a level.
Player* FindPlayer();

}  // namespace playtest
