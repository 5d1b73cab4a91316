#pragma once

// Small, endless motions for props and effects, on scaled time.

#include "engine/render/mesh_renderer.h"

namespace Quorvel {

/// Slides a texture of its object's renderer.
class AutoScrollUV : public engine::Component {
public:
    static void Describe(engine::Type<AutoScrollUV>& type);

protected:
    int targetMaterialSlot = 0;
    std::string propertyName = "_MainTex";
    engine::Vec2 scrollSpeed;  ///< Repeats of the texture a second.

private:
    void Start() override;
    void Update() override;

    engine::Material& Target() const;

    engine::Ref<engine::MeshRenderer> renderer;
    engine::Vec2 offset;
};

/// Turns its object, by its Euler angles in the world.
class Spinner final : public engine::Component {
public:
    static void Describe(engine::Type<Spinner>& type);

private:
    void OnEnable() override { angles = GetTransform().EulerAngles(); }
    void Update() override;

    engine::Vec3 rotationSpeed{0, 120, 0};  ///< Degrees a second.
    engine::Vec3 angles;
};

/// Points its object the way the main camera looks. It switches itself off when there is none.
class LookAtCamera final : public engine::Component {
private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> camera;
};

}  // namespace Quorvel
