/*
 * Turns the character's body by the horizontal look input and tilts this object by the vertical
 * one, while the cursor is locked and time is running.
 */
#include "kit/camera_look.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace kit {

using namespace engine;

ENGINE_TYPE(CameraLook);

void CameraLook::Describe(Type<CameraLook>& type) {
    type.Found("character", &CameraLook::character, Where::Parents)
        .Field("sensitivity", &CameraLook::sensitivity)
        .Field("pitchLimit", &CameraLook::pitchLimit);
}

void CameraLook::Update() {
    const Vec2 turn = character->GetInputLook() * sensitivity;
    if (turn == Vec2() || !character->IsCursorLocked() || Time::Delta() == 0) return;
    character->GetTransform().Rotate({0, turn.x, 0});
    // DeltaAngle brings the angle into a signed range, so 350 counts as -10; clamping 350 itself
    // would throw the view to the limit of 80.
    const float pitch = DeltaAngle(0, GetTransform().LocalEulerAngles().x) - turn.y;
    GetTransform().SetLocalEulerAngles({std::clamp(pitch, -pitchLimit, pitchLimit), 0, 0});
}

}  // namespace kit
