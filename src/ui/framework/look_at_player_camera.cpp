/*
 * Copies the forward direction of the player's camera onto this object in each update, so it stays
 * parallel to the view instead of aiming at the camera's position. Updates stay off until a
 * character that is a `Player` is announced.
 */
#include "ui/framework/look_at_player_camera.h"

#include "engine/scene/describe.h"

namespace Quorvel {

ENGINE_TYPE(LookAtPlayerCamera);

void LookAtPlayerCamera::Describe(engine::Type<LookAtPlayerCamera>& type) {
    type.Required("playerReference", &LookAtPlayerCamera::playerReference);
}

void LookAtPlayerCamera::OnCreate() {
    // Comes before registering, so that a callback made during registration would not have its
    // enabling undone.
    SetEnabled(false);
    playerReference->Register(this, &LookAtPlayerCamera::OnPlayer);
}

void LookAtPlayerCamera::Update() {
    if (camera) GetTransform().SetForward(camera->Forward());
}

void LookAtPlayerCamera::OnPlayer(engine::Ref<Tidewrack::Character> character) {
    player = character.As<Player>();
    if (!player) return;
    camera = player->GetCameraDepth()->GetTransform();
    SetEnabled(true);
}

}  // namespace Quorvel
