#pragma once

#include "engine/core/roster.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/channel.h"
#include "engine/scene/object.h"

namespace engine {

/// What a camera does to the picture so far before it draws.
enum class ClearMode {
    Sky,    ///< Covers it with the lighting's sky.
    Color,  ///< Covers it with `background`.
    Depth,  ///< Keeps it, and draws in front of all of it.
};

/// Draws the models on its layers, looking along its transform's +z. The enabled cameras draw by rising `depth`.
class Camera final : public Component, public Roster<Camera> {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera tagged "MainCamera", the deepest if there are several; else null.
    static Camera* Main();

    /// Degrees across the longer side of its picture.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float Depth() const { return depth; }
    LayerMask Layers() const { return layers; }
    ClearMode Clear() const { return clear; }
    Color Background() const { return background; }
    /// It draws only where a widget shows it, not over the whole screen.
    bool IsInset() const { return inset; }

    /// For a picture of `size` pixels.
    Mat4 WorldToClip(Vec2 size) const;

    // Screen points are pixels from the bottom left, and viewport points run from 0 to 1. The z of either is the
    // distance ahead of the camera, which is negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    /// Half the picture's width and height, one metre ahead.
    Vec2 HalfExtent(Vec2 size) const;

    float fieldOfView = 90;
    float nearClip = 0.1f;
    float farClip = 200;
    float depth = 0;
    LayerMask layers = kAllLayers;
    ClearMode clear = ClearMode::Sky;
    Color background = kBlack;
    bool inset = false;
};

class CameraEvent final : public Channel<Ref<Camera>> {};

}  // namespace engine
