/*
 * Drives simple per-frame motion: a scrolling texture, a turning object and one that copies the
 * main camera's direction. The first two keep a running value, add speed times the frame's delta
 * in Update and write it out.
 */
#include "sdk/behaviours/prop_motion.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace Quorvel {

ENGINE_TYPE(AutoScrollUV);
ENGINE_TYPE(Spinner);
ENGINE_TYPE(LookAtCamera);

void AutoScrollUV::Describe(engine::Type<AutoScrollUV>& type) {
    type.Field("targetMaterialSlot", &AutoScrollUV::targetMaterialSlot)
        .Field("propertyName", &AutoScrollUV::propertyName)
        .Field("scrollSpeed", &AutoScrollUV::scrollSpeed);
}

void AutoScrollUV::Start() {
    renderer = Get<engine::MeshRenderer>();
    // Scrolling goes on from the material's own offset instead of jumping to zero.
    offset = Target().TextureOffset(propertyName);
}

void AutoScrollUV::Update() {
    offset += scrollSpeed * engine::Time::Delta();
    Target().SetTextureOffset(propertyName, offset);
}

engine::Material& AutoScrollUV::Target() const {
    return *renderer->Materials().at(targetMaterialSlot);
}

void Spinner::Describe(engine::Type<Spinner>& type) {
    type.Field("rotationSpeed", &Spinner::rotationSpeed);
}

void Spinner::Update() {
    // Summed in the field, not read back from the transform, since one rotation has several Euler
    // forms. At 120 degrees a second, a frame of 0.05 s adds 6.
    angles += rotationSpeed * engine::Time::Delta();
    GetTransform().SetEulerAngles(angles);
}

void LookAtCamera::Start() {
    if (const engine::Camera* main = engine::Camera::Main()) {
        camera = main->GetTransform();
    } else {
        SetEnabled(false);
    }
}

void LookAtCamera::Update() {
    if (camera) GetTransform().SetForward(camera->Forward());
}

}  // namespace Quorvel
