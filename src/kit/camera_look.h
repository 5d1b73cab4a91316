#pragma once

#include "kit/character_behaviour.h"

namespace kit {

/// Turns a character by its look input: the whole body left and right, and this object up and down.
class CameraLook final : public engine::Component {
public:
    static void Describe(engine::Type<CameraLook>& type);

    /// Degrees of turn to one unit of input.
    float Sensitivity() const { return sensitivity; }

private:
    void Update() override;

    engine::Ref<CharacterBehaviour> character;
    float sensitivity = 70;
    float pitchLimit = 80;  ///< Degrees either way.
};

}  // namespace kit
