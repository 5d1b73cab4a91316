#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

class IReadOnlyPosition {
public:
    virtual ~IReadOnlyPosition() = default;
    virtual engine::Vec3 Position() const = 0;
};

/// Anything that can be shot or struck.
class ITarget : public IReadOnlyPosition {
public:
    struct HitArgument {
        float damage = 0;  ///< Negative for a heal or a bonus.
        engine::Vec3 position;
        std::optional<engine::Vec3> normal;
        std::optional<engine::Vec3> direction;  ///< The way the blow travels.
        engine::Ref<engine::Collider> collider;
        std::optional<float> radius;  ///< Of an area hit.
        std::optional<float> impulse;
        engine::Ref<engine::Object> source;
    };

    virtual engine::Transform& TargetTransform() const = 0;
    virtual engine::Object& TargetObject() const = 0;
    /// What attackers aim at.
    virtual engine::Transform& AimedTransform() const = 0;
    virtual void Hit(const HitArgument& hitArgument) = 0;
};

using HitArgument = ITarget::HitArgument;

/// A component that is a target where its object is; only `Hit` is left to write.
class TargetComponent : public engine::Component, public ITarget {
public:
    engine::Transform& TargetTransform() const override { return GetTransform(); }
    engine::Object& TargetObject() const override { return GetObject(); }
    engine::Transform& AimedTransform() const override { return GetTransform(); }
    engine::Vec3 Position() const override { return GetTransform().Position(); }
};
