#pragma once

#include "engine/core/roster.h"
#include "engine/scene/object.h"

namespace engine {

/// Marks a touch target that the game is played on, such as the look pad. While a finger could reach it the mouse is
/// captured; while something covers it the mouse is free and keys drive no actions.
class PlayArea final : public Component, public Roster<PlayArea> {
private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace engine
