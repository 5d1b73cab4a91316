/*
 * Turns the camera's pose and field of view into a clip matrix for drawing, and into conversions
 * between world, viewport and screen points. Both rest on `HalfExtent`, so they agree on what the
 * picture covers. The matrix takes any picture size, while the point conversions measure against
 * the device's whole screen.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/device.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Camera);
ENGINE_TYPE(CameraEvent);

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("inset", &Camera::inset);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // At equal depth the one met first stays.
        if (camera->GetObject().HasTag("MainCamera") && (!main || camera->depth > main->depth)) main = camera;
    }
    return main;
}

Vec2 Camera::HalfExtent(Vec2 size) const {
    // At 90 degrees and 1920 by 1080 pixels the tangent is 1, which gives (1, 0.5625).
    return size * (std::tan(Radians(fieldOfView / 2)) / std::max(size.x, size.y));
}

Mat4 Camera::WorldToClip(Vec2 size) const {
    const Vec2 half = HalfExtent(size) * nearClip;
    // The view undoes the turn and the position but not the transform's scale, so scaling the
    // camera's object leaves the picture as it is.
    const Quat unturn = Inverse(GetTransform().Rotation());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
           Compose(unturn * -GetTransform().Position(), unturn, Vec3(1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    constexpr float kLeastDistance = 1e-5f;
    const Vec3 seen = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    // Keeps the division finite for a point level with the camera; the z returned is still the
    // true one.
    const float distance = std::abs(seen.z) < kLeastDistance ? kLeastDistance : seen.z;
    return {Vec2(seen) / (HalfExtent(Device::Current().ScreenSize()) * 2.0f * distance) + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return viewport * Vec3(Device::Current().ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 size = Device::Current().ScreenSize();
    // Undoes `WorldToScreenPoint`: with a half extent of (1, 0.5625), pixel x 1440 of 1920 becomes
    // 0.5, and at z = 2 it lies 1 to the right. The z is depth along the view, not length along
    // the ray.
    const Vec3 seen = Vec3((Vec2(screen) / size * 2.0f - 1.0f) * HalfExtent(size), 1) * screen.z;
    return GetTransform().Position() + GetTransform().TransformDirection(seen);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen, nearClip}),
            Normalized(ScreenToWorldPoint({screen, 1}) - GetTransform().Position())};
}

}  // namespace engine
